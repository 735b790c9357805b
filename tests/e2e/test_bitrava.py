# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava on a real X display: real clicks and keys in, the accessibility
interface, the X clipboard and the screen's pixels out.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402
import screen  # noqa: E402
from windows import (  # noqa: E402
    COPY_ALL, COPY_SELECTION, FindDialog, MainWindow, Viewer, expected_state)

DESKTOP = None
# BITRAVA_E2E_DISPLAY=N pins the display numbers N and N + 1; without it Xvfb
# picks free ones.
PINNED_DISPLAY = int(os.environ["BITRAVA_E2E_DISPLAY"]) if os.environ.get(
    "BITRAVA_E2E_DISPLAY") else None
LISTING = os.path.join(bitrava.REPOSITORY, "resources", "listing", "unit1.pas")


def listing_lines():
    with open(LISTING, newline="") as listing:
        return listing.read().splitlines()


def setUpModule():
    global DESKTOP
    DESKTOP = desktop.start_for_module(display_number=PINNED_DISPLAY)


class ProgramTestCase(unittest.TestCase):
    """Each test gets a freshly started Bitrava on the shared desktop."""

    def setUp(self):
        self.program = bitrava.start_for(self, DESKTOP)

    def wait_until(self, what, probe, timeout=10.0):
        """bitrava.wait_for, keeping a picture of the screen when it times out."""
        try:
            return bitrava.wait_for(what, probe, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; screen: {self.keep_picture()}") from None

    def wait_equal(self, expected, read, what, timeout=10.0):
        """Waits until read() == expected; on time-out fails showing both."""
        seen = []

        def probe():
            seen[:] = [read()]
            return seen[0] == expected

        try:
            bitrava.wait_for(what, probe, timeout)
        except AssertionError:
            actual = seen[0] if seen else "(could not be read)"
            self.assertEqual(expected, actual, f"{what}; screen: {self.keep_picture()}")

    def keep_picture(self):
        return bitrava.keep_picture(self.program, self)


class MainWindowTestCase(ProgramTestCase):
    def setUp(self):
        super().setUp()
        self.main = self.wait_until("the main window's controls", lambda: MainWindow(self.program))

    def expect_state(self, value, field=None, what="the main window"):
        self.wait_equal(expected_state(value, field), self.main.state, what)

    def leds(self):
        """Each rocker's LED as the screen shows it: g green, r red, ? neither or both."""
        picture = self.program.picture()
        colours = ""
        for rocker in self.main.rockers():
            box = self.program.extents(rocker)
            red = picture.count(box, screen.is_red)
            green = picture.count(box, screen.is_green)
            colours += "g" if green and not red else "r" if red and not green else "?"
        return colours

    def expect_leds(self, bits, what="the LEDs"):
        self.wait_equal(bits.replace("1", "g").replace("0", "r"), self.leds, what)

    def click_rocker(self, place_value):
        index = (128, 64, 32, 16, 8, 4, 2, 1).index(place_value)
        self.program.click_on(self.main.rockers()[index])


class StartUp(MainWindowTestCase):
    def test_only_the_main_window_is_shown(self):
        windows = self.program.windows()
        self.assertEqual(["Bitrava "], [window.name for window in windows])
        mapped = self.program.x_windows()
        self.assertEqual(["Bitrava "], [name for _, name, _ in mapped])

    def test_main_window_is_centred_with_its_scaled_size(self):
        (_, _, (x, y, width, height)), = self.program.x_windows()
        self.assertEqual((295, 310), (width, height))
        self.assertEqual(((DESKTOP.width - width) // 2, (DESKTOP.height - height) // 2), (x, y))

    def test_everything_starts_at_zero(self):
        self.expect_state(0)
        self.expect_leds("00000000")


class Rockers(MainWindowTestCase):
    def test_clicks_switch_rockers_and_show_the_value(self):
        steps = ((1, 1), (128, 129), (1, 128), (128, 0))
        for place_value, value in steps:
            with self.subTest(click=place_value, value=value):
                self.click_rocker(place_value)
                self.expect_state(value, what=f"after a click on {place_value}")
                self.expect_leds(format(value, "08b"), f"the LEDs after a click on {place_value}")

    def test_a_held_key_toggles_its_rocker_once_as_a_held_button_does(self):
        self.program.focus(self.main.node)
        self.program.xdotool("keydown", "alt+2")
        try:
            self.expect_state(64, what="after Alt+2 went down")
            # Past the X server's delay before a held key repeats, while it repeats.
            seen = []
            for _ in range(6):
                time.sleep(0.2)
                seen.append(self.main.state())
        finally:
            self.program.xdotool("keyup", "alt+2")
        self.assertEqual([expected_state(64)] * 6, seen, "while Alt+2 was held")
        self.program.key("alt+2")
        self.expect_state(0, what="after Alt+2 was pressed again")

    def test_a_click_overwrites_typed_text(self):
        self.program.click_on(self.main.field())
        self.program.focus(self.main.node)
        self.program.key("ctrl+a", "BackSpace")
        self.program.type("42")
        self.wait_equal("42", self.main.field_text, "the typed text")
        self.click_rocker(1)
        self.expect_state(1)


class DecimalField(MainWindowTestCase):
    def test_enter_sets_the_rockers(self):
        cases = (
            ("plain number", "170", 170, "170"),
            ("out of range", "300", 0, "0"),
            ("hex with dollar", "$FF", 255, "$FF"),
            ("empty", "", 0, ""),
            ("leading zeros", "007", 7, "007"),
            ("unreadable", "zwei", 0, "zwei"),
        )
        for name, typed, value, field in cases:
            with self.subTest(name):
                # The rocker for 1 goes on first, so that every Enter has to change
                # what the window shows, even to 0.
                if not self.program.is_checked(self.main.rockers()[7]):
                    self.click_rocker(1)
                    self.wait_until("the rocker for 1",
                                    lambda: self.program.is_checked(self.main.rockers()[7]))
                self.main.enter(typed)
                self.expect_state(value, field, f"after entering {typed!r}")
                self.expect_leds(format(value, "08b"), f"the LEDs after entering {typed!r}")

    def test_reset_clears_everything(self):
        self.main.enter("170")
        self.expect_state(170)
        self.program.click_on(self.main.reset_button())
        self.expect_state(0, what="after the reset")
        self.expect_leds("00000000", "the LEDs after the reset")


class ViewerTestCase(MainWindowTestCase):
    def open_viewer(self):
        self.program.click_on(self.main.show_source_button())
        return self.wait_until("the viewer", lambda: Viewer(self.program))


class SourceViewer(ViewerTestCase):
    def test_opening_shows_the_listing_from_the_top(self):
        viewer = self.open_viewer()
        self.assertEqual("Bitrava \u2013 Quelltext", viewer.node.name)
        self.assertIn(("Bitrava ", (162, 134, 700, 500)),
                      [(name, box) for _, name, box in self.program.x_windows()])
        editor = viewer.editor()
        self.wait_equal("\n".join(listing_lines()), lambda: self.program.text(editor),
                        "the editor's text")
        self.assertIsNone(self.program.selection(editor))
        self.assertEqual(0, self.program.caret(editor))
        self.assertIsNotNone(viewer.button(COPY_ALL), "the copy button's caption")
        restore = viewer.button("Original-Code wiederherstellen")
        self.assertFalse(self.program.is_enabled(restore))

    def test_copy_puts_the_whole_listing_on_the_x_clipboard(self):
        viewer = self.open_viewer()
        self.program.click_on(viewer.copy_button())
        expected = "\r\n".join(listing_lines()).encode()
        self.wait_equal(expected, self.program.clipboard, "the X clipboard, read by xclip")
        self.assertNotIn("text/html", self.program.clipboard_targets())

    def test_a_dragged_selection_is_what_gets_copied(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        first_line = listing_lines()[0]
        start = self.program.character_box(editor, 0)
        end = self.program.character_box(editor, len(first_line) - 1)
        middle = start[1] + start[3] // 2
        self.program.drag((start[0] + 1, middle), (end[0] + end[2], middle))
        self.wait_equal((0, len(first_line)), lambda: self.program.selection(editor),
                        "the selection made with the mouse")
        self.wait_until("the selection caption", lambda: viewer.button(COPY_SELECTION))
        self.program.click_on(viewer.copy_button())
        self.wait_equal(first_line.encode(), self.program.clipboard, "the copied selection")

        # A click without a drag leaves no selection, and the caption says so.
        self.program.click_on(editor)
        self.wait_until("the copy-all caption", lambda: viewer.button(COPY_ALL))


class Find(ViewerTestCase):
    def test_find_walks_through_every_match_to_the_end_message(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        text = self.program.text(editor)
        matches = [i for i in range(len(text)) if text.lower().startswith("begin", i)]
        self.assertGreater(len(matches), 1, "the listing should hold several matches")

        self.program.click_on(viewer.button("Suchen"))
        dialog = self.wait_until("the find dialog", lambda: FindDialog(self.program))
        self.program.click_on(dialog.field())
        self.program.focus(dialog.node)
        self.program.type("begin")
        self.wait_equal("begin", lambda: self.program.text(dialog.field()), "the find text")

        for start in matches:
            self.program.click_on(dialog.find_next_button())
            self.wait_equal((start, start + 5), lambda: self.program.selection(editor),
                            f"the match at {start}")

        end_message = "Bis zum Ende durchsucht"
        self.program.click_on(dialog.find_next_button())
        message = self.wait_until("the end message",
                                  lambda: self.program.window_with_text(end_message))
        self.assertEqual("Bitrava", message.name)
        ok = self.program.find(message, self.program.atspi.ROLE_PUSH_BUTTON, "OK")
        self.program.click_on(ok)
        self.wait_until("the end message to go",
                        lambda: not self.program.window_with_text(end_message))
        self.wait_equal(None, lambda: self.program.selection(editor),
                        "the selection after the end")
        self.assertEqual(matches[-1], self.program.caret(editor))

        self.program.click_on(dialog.find_next_button())
        self.wait_equal((matches[0], matches[0] + 5), lambda: self.program.selection(editor),
                        "the first match again")


class Shutdown(ViewerTestCase):
    def test_closing_the_main_window_ends_with_code_zero(self):
        self.program.close(self.main.node)
        self.assertEqual(0, self.program.wait_exit())

    def test_closing_the_main_window_with_the_viewer_open_ends_with_code_zero(self):
        self.open_viewer()
        self.program.close(self.main.node)
        self.assertEqual(0, self.program.wait_exit())
        self.assertEqual([], self.program.x_windows())

    def test_closing_the_viewer_hides_it_and_the_program_runs_on(self):
        viewer = self.open_viewer()
        self.program.close(viewer.node)
        self.wait_until("the viewer to go", lambda: len(self.program.x_windows()) == 1)
        self.assertIsNone(self.program.process.poll(), "the program ended with the viewer")
        self.program.click_on(self.main.show_source_button())
        self.wait_until("the viewer again", lambda: Viewer(self.program))
        self.program.close(self.main.node)
        self.assertEqual(0, self.program.wait_exit())


class Hint(MainWindowTestCase):
    HINT = "..... Zahl (0..255) eingeben und ENTER dr\u00fccken"

    def test_the_hint_stands_on_two_lines(self):
        hint = self.program.find(self.main.node, self.program.atspi.ROLE_LABEL, self.HINT)
        self.assertIsNotNone(hint)
        x, y, width, height = self.program.extents(hint)
        self.assertEqual((width, height), (127, 26))
        # On the screen: text in the upper and in the lower line, none below them.
        picture = self.program.picture()
        rows = [row for row in range(y, y + 3 * 13)
                if picture.count((x, row, width, 1), screen.is_hint_green)]
        self.assertTrue(rows, f"no hint on the screen: {self.keep_picture()}")
        self.assertLess(min(rows), y + 13)
        self.assertGreaterEqual(max(rows), y + 13, f"one line: {self.keep_picture()}")
        self.assertLess(max(rows), y + 26, f"a third line: {self.keep_picture()}")


class DarkDesktop:
    """The shared desktop as a program sees it under a dark GTK theme, which Qt's GTK
    platform theme turns into a dark palette, as on a GNOME desktop set to dark. GTK's own
    accessibility bridge stays off: it would put a second, empty application of the same
    process on the accessibility bus."""

    def __init__(self, shared):
        self._shared = shared

    def __getattr__(self, name):
        return getattr(self._shared, name)

    @property
    def env(self):
        env = self._shared.env
        env.update(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark", NO_AT_BRIDGE="1")
        return env


class DarkTheme(MainWindowTestCase):
    def setUp(self):
        self.program = bitrava.start_for(self, DarkDesktop(DESKTOP))
        self.main = self.wait_until("the main window's controls", lambda: MainWindow(self.program))

    def test_the_converter_keeps_light_controls_and_the_viewer_goes_dark(self):
        picture = self.program.picture()
        field = self.program.extents(self.main.field())
        button = self.program.extents(self.main.show_source_button())
        for name, (x, y, width, height) in (("decimal field", field), ("button", button)):
            # Inside the right end, away from frame and text.
            inside = picture.pixel(x + width - 6, y + height // 2)
            self.assertGreaterEqual(screen.lightness(*inside), 160,
                                    f"dark {name} {inside}: {self.keep_picture()}")

        self.program.click_on(self.main.show_source_button())
        viewer = self.wait_until("the viewer", lambda: Viewer(self.program))
        ex, ey, ewidth, _ = self.program.extents(viewer.editor())
        self.wait_until("the listing on the screen",
                        lambda: self.program.picture().pixel(ex + ewidth - 30, ey + 8) ==
                        (255, 255, 255))
        wx, wy, _, _ = self.program.extents(viewer.node)
        # Between the window's edge and the editor, 20 pixels of the window's own colour.
        background = self.program.picture().pixel(wx + 8, wy + 8)
        self.assertLess(screen.lightness(*background), 100,
                        f"light viewer {background}: {self.keep_picture()}")


def _live_members(group):
    """Processes of a process group that still run (zombies do not count)."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != "Z":
            members.append(int(entry))
    return members


class Services(unittest.TestCase):
    """The desktop leaves nothing running behind."""

    def test_stop_ends_every_service(self):
        number = PINNED_DISPLAY + 1 if PINNED_DISPLAY is not None else None
        with desktop.Desktop(display_number=number) as probe:
            groups = probe.service_pids()
            self.assertEqual(3, len(groups))
            env = probe.env
            subprocess.run(["xdpyinfo"], env=env, check=True, capture_output=True)
            self.assertTrue(all(_live_members(group) for group in groups))
        for group in groups:
            self.assertEqual([], _live_members(group), f"process group {group} still runs")
        answer = subprocess.run(["xdpyinfo"], env=env, capture_output=True)
        self.assertNotEqual(0, answer.returncode, "the display still answers")


if __name__ == "__main__":
    unittest.main()
