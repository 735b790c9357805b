# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The viewer's keys as a user types them under a window manager (openbox), and without one:
zoom, redo with Ctrl+Y, and Ctrl+W to close.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import test_window_manager as wm  # noqa: E402
from test_bitrava import listing_lines  # noqa: E402
from windows import COPY_ALL, MainWindow, Viewer  # noqa: E402


def setUpModule():
    wm.setUpModule()


def is_comment_blue(r, g, b):
    """The comment lines' blue (0, 64, 160), or its edges blended into white."""
    return b >= 140 and b - r >= 90 and b - g >= 60 and g >= 40


class Zoom(wm.WindowManagerTestCase):
    def character_height(self, editor):
        return self.program.character_box(editor, 0)[3]

    def blue(self, editor):
        return self.program.picture().count(self.program.extents(editor), is_comment_blue)

    def show_the_comment_lines(self, viewer):
        """Finds a word of the first comment line and puts the caret there, in view."""
        self.open_find_dialog(viewer, "Schalter")
        self.program.key("Return", "Escape")
        self.wait_until("the find dialog to go", lambda: self.active_caption() == "Bitrava ")

    def test_two_ctrl_plus_make_the_characters_taller_and_ctrl_0_brings_them_back(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        shipped = self.character_height(editor)
        self.show_the_comment_lines(viewer)
        self.assertGreater(self.blue(editor), 0, f"no blue comment lines: {self.keep_picture()}")
        for keys in ("ctrl+plus", "ctrl+equal", "ctrl+KP_Add"):
            with self.subTest(keys=keys):
                self.program.key(keys)
                once = self.wait_until("taller characters",
                                       lambda: self.character_height(editor) > shipped and
                                       self.character_height(editor))
                self.program.key(keys)
                self.wait_until("taller characters again",
                                lambda: self.character_height(editor) > once)
                # Back to the caret's line: the comments keep their blue.
                self.program.key("Right", "Left")
                self.wait_until("the comment lines in blue", lambda: self.blue(editor) > 0)
                self.program.key("ctrl+0")
                self.wait_until("the characters as shipped",
                                lambda: self.character_height(editor) == shipped)

        self.program.key("ctrl+minus")
        self.wait_until("smaller characters", lambda: self.character_height(editor) < shipped)
        self.program.key("ctrl+KP_Add")
        self.wait_until("the characters as shipped",
                        lambda: self.character_height(editor) == shipped)

        # The listing is what it was: the same text copied, nothing to restore.
        self.program.key("ctrl+plus")
        self.wait_until("taller characters", lambda: self.character_height(editor) > shipped)
        self.program.key("Left")
        self.wait_until("the copy-all caption", lambda: viewer.button(COPY_ALL))
        self.program.click_on(viewer.copy_button())
        self.assertFalse(self.program.is_enabled(viewer.button("Original-Code wiederherstellen")))
        expected = "\r\n".join(listing_lines()).encode()
        self.wait_until("the copied listing", lambda: self.program.clipboard() == expected)

    def test_ctrl_and_the_wheel_zoom(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        shipped = self.character_height(editor)
        x, y, width, height = self.program.extents(editor)
        self.program.xdotool("mousemove", x + width // 2, y + height // 2)
        self.program.xdotool("keydown", "ctrl", "click", "4", "keyup", "ctrl")
        self.wait_until("taller characters", lambda: self.character_height(editor) > shipped)
        self.program.xdotool("keydown", "ctrl", "click", "5", "keyup", "ctrl")
        self.wait_until("the characters as shipped",
                        lambda: self.character_height(editor) == shipped)
        self.assertEqual("\n".join(listing_lines()), self.program.text(editor))


class Editing(wm.WindowManagerTestCase):
    def test_ctrl_y_redoes_an_undone_edit(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        listing = "\n".join(listing_lines())
        self.program.type("x")
        self.wait_until("the typed x", lambda: self.program.text(editor) == "x" + listing)
        self.program.key("ctrl+z")
        self.wait_until("the x undone", lambda: self.program.text(editor) == listing)
        self.program.key("ctrl+y")
        self.wait_until("the x redone", lambda: self.program.text(editor) == "x" + listing)
        self.program.key("ctrl+z", "ctrl+shift+z")
        self.wait_until("the x undone and redone", lambda: self.program.text(editor) ==
                        "x" + listing)


class Closing(wm.WindowManagerTestCase):
    def test_ctrl_w_closes_the_viewer(self):
        self.open_viewer()
        self.program.key("ctrl+w")
        self.wait_until("the viewer to go", lambda: self.program.window_with(
            "Original-Code wiederherstellen") is None)
        self.assertEqual(1, len(self.program.x_clients()))
        self.wait_until("the main window to be active", lambda: self.active_caption() == "Bitrava ")
        self.assertTrue(self.program.is_active(self.main.node))


class ClosingWithoutWindowManager(unittest.TestCase):
    """No window manager draws a close button; Ctrl+W is the way out of the viewer."""

    def setUp(self):
        wm.DESKTOP.stop_window_manager()
        self.addCleanup(wm.DESKTOP.start_window_manager)
        self.program = bitrava.start_for(self, wm.DESKTOP)
        self.main = bitrava.wait_for("the main window's controls",
                                     lambda: MainWindow(self.program))

    def test_ctrl_w_closes_the_viewer(self):
        self.program.click_on(self.main.show_source_button())
        viewer = bitrava.wait_for("the viewer", lambda: Viewer(self.program))
        self.program.focus(viewer.node)
        self.program.key("ctrl+w")
        bitrava.wait_for("the viewer to go", lambda: self.program.window_with(
            "Original-Code wiederherstellen") is None)
        self.assertEqual(["Bitrava "], [name for _, name, _ in self.program.x_windows()])
        self.assertIsNone(self.program.process.poll(), "the program ended with the viewer")


if __name__ == "__main__":
    unittest.main()
