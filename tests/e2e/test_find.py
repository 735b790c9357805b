# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The find dialog under a window manager (openbox), driven with real keys: it keeps the
keyboard while it walks the matches, the listing never changes from what is typed into it,
and each match shows selected in the viewer behind it.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import test_window_manager as wm  # noqa: E402
from windows import COPY_ALL, COPY_SELECTION, FindDialog  # noqa: E402

RESTORE = "Original-Code wiederherstellen"


def setUpModule():
    wm.setUpModule()


def matches(text, word):
    """Where word starts in text, regardless of case, overlapping matches included."""
    lowered = text.lower()
    return [i for i in range(len(text)) if lowered.startswith(word.lower(), i)]


def is_selection_blue(r, g, b):
    """The selection's background, far from the listing's dark red and blue on white."""
    return b >= 150 and b - r >= 80 and g >= 90


class FindWithTheKeyboard(wm.WindowManagerTestCase):
    def open_search(self, word):
        viewer = self.open_viewer()
        editor = viewer.editor()
        text = self.program.text(editor)
        dialog = self.open_find_dialog(viewer, word)
        return viewer, editor, text, dialog

    def expect_match(self, editor, start, length, what):
        self.wait_until(what, lambda: self.program.selection(editor) == (start, start + length))

    def test_return_twice_selects_the_second_match_and_leaves_the_listing(self):
        viewer, editor, text, dialog = self.open_search("begin")
        found = matches(text, "begin")
        self.program.key("Return")
        self.expect_match(editor, found[0], 5, "the first begin")
        self.program.key("Return")
        self.expect_match(editor, found[1], 5, "the second begin")

        self.assertEqual("Suchen", self.active_caption())
        self.assertEqual(text, self.program.text(editor))
        self.assertEqual("begin", self.program.text(dialog.field()))
        self.assertFalse(self.program.is_enabled(viewer.button(RESTORE)))
        # The match shows selected behind the dialog, which has the keyboard.
        x, y, width, height = self.program.character_box(editor, found[1] + 1)
        selected = (x, y, width * 3, height)
        self.wait_until("the second begin to show selected", lambda: self.program.picture().count(
            selected, is_selection_blue) > width * height)

    def test_return_enter_and_f3_walk_every_match_then_the_end_message(self):
        viewer, editor, text, dialog = self.open_search("end")
        found = matches(text, "end")
        for key in ("Return", "KP_Enter", "F3"):
            with self.subTest(key=key):
                for start in found:
                    self.program.key(key)
                    self.expect_match(editor, start, 3, f"the match at {start} after {key}")
                self.program.key(key)
                self.wait_until("the end message", self.end_message)
                self.assertEqual("Bitrava", self.active_caption())
                # OK is the default button; the dialog has the keyboard again.
                self.program.key("Return")
                self.wait_until("the end message to go", lambda: not self.end_message())
                self.wait_until("the find dialog to be active again",
                                lambda: self.active_caption() == "Suchen")
                self.assertEqual(text, self.program.text(editor))
        self.program.key("Return")
        self.expect_match(editor, found[0], 3, "the first match again")
        self.assertFalse(self.program.is_enabled(viewer.button(RESTORE)))

    def test_typing_goes_into_the_find_text_and_a_click_into_the_viewer_goes_on_there(self):
        viewer, editor, text, dialog = self.open_search("begin")
        first = matches(text, "begin")[0]
        self.program.key("Return")
        self.expect_match(editor, first, 5, "the first begin")
        self.program.type("XYZ")
        self.wait_until("the typed text in the find field",
                        lambda: self.program.text(dialog.field()) == "beginXYZ")
        self.assertEqual(text, self.program.text(editor))

        # A click on the viewer beside the editor: the editor has the keyboard, on its match.
        x, y, _, _ = self.program.extents(viewer.node)
        self.program.click(x + 8, y + 8)
        self.wait_until("the viewer to be active", lambda: self.active_caption() == "Bitrava "
                        and self.program.is_active(viewer.node))
        self.program.type("XYZ")
        self.wait_until("the typed text in place of the match",
                        lambda: self.program.text(editor)[first:first + 3] == "XYZ")
        self.assertEqual(text[:first] + "XYZ" + text[first + 5:], self.program.text(editor))
        self.assertIsNotNone(FindDialog(self.program).node, "the dialog stays open")

    def test_a_typed_no_break_space_finds_the_space(self):
        viewer, editor, text, dialog = self.open_search("")
        # AltGr+Space on a German keyboard; xdotool types the character itself.
        self.program.type("unit\u00a0Unit1")
        self.wait_until("the find text", lambda: self.program.text(dialog.field()) ==
                        "unit\u00a0Unit1")
        self.program.key("Return")
        self.expect_match(editor, 0, 10, "unit Unit1")
        self.assertIsNone(self.end_message())


def overlap(a, b):
    """Whether two boxes (x, y, width, height) share a pixel."""
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


class MatchesInSight(wm.WindowManagerTestCase):
    def test_each_match_stands_clear_of_the_dialog_with_the_next_line_in_sight(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        text = self.program.text(editor)
        last_line = text.rindex("\n")
        _, top, _, height = self.program.extents(editor)
        # StdCtrls stands where the dialog opens, on a line the listing cannot scroll away.
        dialog = self.open_find_dialog(viewer, "StdCtrls")
        for word in ("StdCtrls", "begin"):
            if word != "StdCtrls":
                self.program.key("ctrl+a")
                self.program.type(word)
                self.wait_until("the find text", lambda: self.program.text(dialog.field()) == word)
            for start in matches(text, word):
                self.program.key("Return")
                self.wait_until(f"the match at {start}", lambda: self.program.selection(editor)
                                == (start, start + len(word)))
                first = self.program.character_box(editor, start)
                end = self.program.character_box(editor, start + len(word) - 1)
                match = (first[0], first[1], end[0] + end[2] - first[0], first[3])
                self.wait_until(f"the dialog clear of the match at {start}", lambda: not overlap(
                    match, self.program.frame_of(*self.program.x_client_named("Suchen"))))
                self.assertGreaterEqual(match[1], top)
                if start < last_line and match[1] + 2 * match[3] > top + height:
                    self.fail(f"the match at {start} on the last line in sight; "
                              f"screen: {self.keep_picture()}")

    def test_after_a_find_next_the_copy_button_copies_the_match_it_names(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        self.assertIsNotNone(viewer.button(COPY_ALL))
        self.open_find_dialog(viewer, "begin")
        self.program.key("Return")
        first = matches(self.program.text(editor), "begin")[0]
        self.wait_until("the first begin", lambda: self.program.selection(editor) ==
                        (first, first + 5))
        button = self.wait_until("the copy button to name the selection",
                                 lambda: viewer.button(COPY_SELECTION))
        self.program.click_on(button)
        self.wait_until("the match on the clipboard", lambda: self.program.clipboard() == b"begin")


if __name__ == "__main__":
    unittest.main()
