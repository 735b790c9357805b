# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every way into the viewer's editor and the decimal field keeps their bounds: edits by an
accessibility client, drags from another running Bitrava, a rich clipboard too long to read,
and a screen with too few colours to paint on.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402
from windows import MainWindow, Viewer, expected_state  # noqa: E402

DESKTOP = None
# BITRAVA_E2E_DISPLAY=N pins this module's desktops to displays N + 6 and N + 7.
PINNED_DISPLAY = int(os.environ["BITRAVA_E2E_DISPLAY"]) + 6 if os.environ.get(
    "BITRAVA_E2E_DISPLAY") else None
REFUSAL = ("Der Text ist zu lang und wurde nicht eingefügt. Der Editor fasst "
           "höchstens 100.000 Zeilen und 2.000.000 Zeichen, eine Zeile höchstens "
           "1.000 Zeichen.")
# 32 MB of markup around a million letters.
HUGE_PAGE = '<span style="color:red">a</span>' * 1_000_000
MEGABYTE = 1024 * 1024


def setUpModule():
    global DESKTOP
    DESKTOP = desktop.start_for_module(display_number=PINNED_DISPLAY, window_manager=True)


def memory(program, field):
    """A figure of /proc/PID/status (VmRSS, VmHWM) in bytes."""
    with open(f"/proc/{program.process.pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    raise LookupError(field)


class BoundsTestCase(unittest.TestCase):
    def setUp(self):
        self.program = self.start()

    def start(self):
        program = bitrava.start_for(self, DESKTOP)
        self.wait_until("the main window's controls", lambda: MainWindow(program))
        return program

    def wait_until(self, what, probe, timeout=10.0):
        try:
            return bitrava.wait_for(what, probe, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; screen: {self.keep_picture()}") from None

    def keep_picture(self):
        return bitrava.keep_picture(self.program, self)

    def open_viewer(self, program):
        main = MainWindow(program)
        program.click_on(main.show_source_button())
        viewer = self.wait_until("the viewer", lambda: Viewer(program))
        self.wait_until("the viewer to be active", lambda: program.is_active(viewer.node))
        return viewer

    def length(self, editor):
        return editor.queryText().characterCount

    def dismiss_refusal(self, program):
        message = self.wait_until("the refusal", lambda: program.window_with_text(REFUSAL),
                                  timeout=30)
        self.assertEqual("Bitrava", message.name)
        program.click_on(program.find(message, program.atspi.ROLE_PUSH_BUTTON, "OK"))
        self.wait_until("the refusal to go", lambda: not program.window_with_text(REFUSAL))


class AccessibleEdits(BoundsTestCase):
    def test_an_insertion_past_the_bound_is_refused_and_the_program_answers(self):
        viewer = self.open_viewer(self.program)
        editor = viewer.editor()
        listing = self.program.text(editor)
        insertions = (("2.5 million characters", "Q" * 2_500_000),
                      ("700 000 short lines", "zeile\n" * 700_000))
        for what, text in insertions:
            with self.subTest(what):
                editor.queryEditableText().insertText(0, text, len(text))
                self.dismiss_refusal(self.program)
                self.assertEqual(len(listing), self.length(editor))
        # It still answers, and takes what fits.
        editor.queryEditableText().insertText(0, "x\n", 2)
        self.wait_until("the text that fits", lambda: self.program.text(editor) ==
                        "x\n" + listing)

    def test_the_whole_text_past_the_bound_is_refused(self):
        editor = self.open_viewer(self.program).editor()
        listing = self.program.text(editor)
        editor.queryEditableText().setTextContents("Q" * 2_000_001)
        self.dismiss_refusal(self.program)
        self.assertEqual(listing, self.program.text(editor))

    def test_an_insertion_of_lines_into_the_field_leaves_one_line(self):
        main = MainWindow(self.program)
        field = main.field()
        field.queryEditableText().setTextContents("")
        field.queryEditableText().insertText(0, "1\n299", 5)
        self.wait_until("the first line", lambda: main.field_text() == "1")
        self.program.click_on(field)
        self.program.focus(main.node)
        self.program.key("End", "Return")
        self.wait_until("the value 1", lambda: main.state() == expected_state(1))


class DragsBetweenPrograms(BoundsTestCase):
    """A second Bitrava beside the first, each window where the other covers none."""

    def setUp(self):
        super().setUp()
        self.place(self.program, MainWindow(self.program).node, 60, 400)
        self.target = self.start()
        self.place(self.target, MainWindow(self.target).node, 640, 400)
        self.source_viewer = self.open_viewer(self.program)
        self.place(self.program, self.source_viewer.node, 0, 0, (500, 330))
        self.target_viewer = self.open_viewer(self.target)
        self.place(self.target, self.target_viewer.node, 520, 0, (500, 330))

    def place(self, program, node, x, y, size=None):
        window = program.x_window_of(node)
        if size:
            program.xdotool("windowsize", "--sync", window, *size)
        program.xdotool("windowmove", "--sync", window, x, y)
        self.wait_until("the window in its place",
                        lambda: abs(program.extents(node)[0] - x) < 20 and
                        (not size or program.extents(node)[2] == size[0]))

    def drag(self, start, end):
        """A drag by hand: pressed, moved in steps at a hand's pace, released."""
        program = self.program
        program.xdotool("mousemove", "--sync", *start, "mousedown", "1")
        steps = 12
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            program.xdotool("mousemove", "--sync", x, y, "sleep", "0.05")
        for wiggle in (2, 0, 2, 0):
            program.xdotool("mousemove", "--sync", end[0] + wiggle, end[1], "sleep", "0.1")
        program.xdotool("mouseup", "1")

    def select_all(self, editor):
        text = editor.queryText()
        text.setSelection(0, 0, text.characterCount)

    def inside(self, program, node):
        x, y, _, _ = program.extents(node)
        return (x + 30, y + 30)

    def test_a_refused_drag_leaves_the_source_its_text(self):
        source = self.source_viewer.editor()
        target = self.target_viewer.editor()
        # Together more lines than the editor holds.
        lines = "zeile\n" * 60_000
        for editor in (source, target):
            editor.queryEditableText().insertText(0, lines, len(lines))
        self.wait_until("the lines to go in", lambda: self.length(source) > len(lines))
        source_length = self.length(source)
        target_length = self.length(target)
        self.select_all(source)
        self.drag(self.inside(self.program, source), self.inside(self.target, target))
        self.dismiss_refusal(self.target)
        self.assertEqual(target_length, self.length(target))
        self.assertEqual(source_length, self.length(source))

    def test_two_lines_dragged_onto_the_field_stay_at_the_source(self):
        source = self.source_viewer.editor()
        source.queryEditableText().setTextContents("42\nmehr Text")
        self.wait_until("the two lines", lambda: self.program.text(source) == "42\nmehr Text")
        self.select_all(source)
        main = MainWindow(self.target)
        field = main.field()
        field.queryEditableText().setTextContents("")
        self.wait_until("the field to be empty", lambda: main.field_text() == "")
        start = self.program.character_box(source, 0)
        x, y, width, height = self.target.extents(field)
        self.drag((start[0] + 2, start[1] + start[3] // 2), (x + width // 2, y + height // 2))
        self.wait_until("the first line in the field", lambda: main.field_text() == "42")
        self.assertEqual("42\nmehr Text", self.program.text(source))


class RichClipboard(BoundsTestCase):
    def offer(self, data, target):
        """Puts data on the X clipboard through xclip, which serves it until the test ends."""
        owner = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i"],
            env=DESKTOP.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        owner.stdin.write(data)
        owner.stdin.close()
        self.addCleanup(owner.wait, 5)
        self.addCleanup(owner.terminate)
        self.wait_until("xclip to own the clipboard",
                        lambda: target in self.program.clipboard_targets())

    def test_a_huge_page_is_refused_unread_and_memory_stays_low(self):
        viewer = self.open_viewer(self.program)
        editor = viewer.editor()
        listing = self.program.text(editor)
        self.offer(HUGE_PAGE.encode(), "text/html")
        self.program.focus(viewer.node)
        self.program.key("ctrl+v")
        self.dismiss_refusal(self.program)
        self.assertEqual(listing, self.program.text(editor))
        # Reading it whole takes over a gigabyte.
        self.assertLess(memory(self.program, "VmHWM"), 400 * MEGABYTE)


class ColourDepth(unittest.TestCase):
    def test_too_few_colours_are_refused_at_start(self):
        pinned = PINNED_DISPLAY + 1 if PINNED_DISPLAY is not None else None
        with desktop.Desktop(display_number=pinned, depth=8) as screen:
            env = screen.env
            env["QT_QPA_PLATFORM"] = "xcb"
            run = subprocess.run([bitrava.program_path()], env=env, stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, timeout=60)
        self.assertEqual(1, run.returncode, run.stderr)
        self.assertIn("mindestens 16 Bit", run.stderr)


if __name__ == "__main__":
    unittest.main()
