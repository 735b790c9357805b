# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava with the Orca screen reader: what Orca reads of the decimal field when the
keyboard comes to it, the whole number and what to do with it.

Orca speaks through a speech-dispatcher of its own that writes into a file; what Orca
said is read from its debug file. Skipped where Orca or speech-dispatcher is not
installed (tests/e2e/run.sh installs both)."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import spoken  # noqa: E402
from windows import FindDialog, Viewer  # noqa: E402

HINT = "Zahl (0..255) eingeben und ENTER drücken"

DESKTOP = None
READER = None


def setUpModule():
    global DESKTOP, READER
    DESKTOP, READER = spoken.start_for_module()


def numbers_in(utterances):
    """Every number Orca said, as written, but for those of the hint."""
    return [number for line in utterances for number in re.findall(r"\d+", line.replace(HINT, ""))]


class ReadingTheField(spoken.SpokenTestCase):
    def tab_to(self, name, key="Tab"):
        """Presses key and waits until Orca has named what has the keyboard then; returns where
        the utterances of the key begin."""
        start = len(READER.utterances())
        self.program.key(key)
        self.wait_spoken(f"Orca to present {name!r}",
                         lambda said: any(name in line for line in said), since=start)
        return start

    def said_on_tabbing_into_the_field(self):
        """What Orca says from Tab into the field until Tab out of it: Orca speaks in the
        order the program's events came, so the button's name closes all it said of the field."""
        self.tab_to("Source-Code anzeigen")
        start = self.tab_to("Dezimal")
        self.tab_to("Source-Code anzeigen")
        said = READER.utterances()[start:]
        return said[:next(index for index, line in enumerate(said)
                          if "Source-Code anzeigen" in line)]

    def test_tab_into_the_field_speaks_its_whole_number(self):
        for number in ("170", "255", "7"):
            with self.subTest(number):
                self.main.enter(number)
                bitrava.wait_for("the number in the field",
                                 lambda: self.main.field_text() == number)
                said = self.said_on_tabbing_into_the_field()
                # The number whole, and no number cut short.
                self.assertIn(number, numbers_in(said), f"Orca said: {said}")
                self.assertEqual({number}, set(numbers_in(said)), f"Orca said: {said}")

    def test_the_hint_is_spoken_as_the_fields_description(self):
        said = self.said_on_tabbing_into_the_field()
        self.assertTrue(any(HINT in line for line in said), f"Orca said: {said}")
        node = self.main.field()
        self.assertEqual(HINT, node.description)

    def test_tab_into_the_find_field_speaks_its_whole_text(self):
        self.program.click_on(self.main.show_source_button())
        viewer = bitrava.wait_for("the viewer", lambda: Viewer(self.program), timeout=20)
        self.program.click_on(viewer.button("Suchen"))
        dialog = bitrava.wait_for("the find dialog", lambda: FindDialog(self.program), timeout=20)
        bitrava.wait_for("the find dialog to be active", lambda: self.program.is_active(dialog.node))
        self.program.type("begin")
        bitrava.wait_for("the find text", lambda: self.program.text(dialog.field()) == "begin")
        fence = "Nur ganzes Wort suchen"
        self.tab_to(fence)
        start = self.tab_to("Suchen nach", key="shift+Tab")
        self.tab_to(fence)
        said = READER.utterances()[start:]
        said = said[:next(index for index, line in enumerate(said) if fence in line)]
        words = [word for line in said for word in re.findall(r"\bbeg\w*", line)]
        self.assertIn("begin", words, f"Orca said: {said}")
        self.assertEqual({"begin"}, set(words), f"Orca said: {said}")

    def review(self, key, until, presses=12):
        """Presses a flat review key of Orca's desktop layout until Orca says what until()
        accepts; returns that utterance."""
        for _ in range(presses):
            start = len(READER.utterances())
            self.program.key(key)
            said = self.wait_spoken(f"Orca to review with {key}", lambda said: said, since=start)
            for line in said:
                if until(line):
                    return line
        self.fail(f"{key} did not reach what was looked for; Orca said: {said}")

    def test_flat_review_shows_the_labels_as_they_are_now(self):
        self.main.enter("234")
        bitrava.wait_for("the bit string", lambda: self.main.dual_text() == "Dual: 11101010")
        # Flat review starts at the focused field; the line above holds the bit string.
        self.review("KP_Up", lambda line: "Dezimal" in line, presses=1)
        self.review("KP_Home", lambda line: "Dual:" in line, presses=3)
        # A change that leaves the field's text as long as it was and the keyboard where it is.
        rocker = self.program.find(self.main.node, self.program.atspi.ROLE_CHECK_BOX, "Bit 64")
        action = rocker.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        start = len(READER.utterances())
        action.doAction(names.index("Toggle"))
        bitrava.wait_for("the new bit string",
                         lambda: self.main.dual_text() == "Dual: 10101010")
        # The program's own announcement of the new value comes first.
        self.wait_spoken("the new value to be announced",
                         lambda said: any(line.startswith("170") for line in said), since=start)
        line = self.review("KP_Up", lambda line: "Dual:" in line, presses=1)
        self.assertIn("Dual: 10101010", line)
        line = self.review("KP_Home", lambda line: "Addition:" in line, presses=2)
        self.assertIn("Addition: 128 + 32 + 8 + 2", line)

    def check_pieces(self, node, offsets):
        """Walks offsets of node's text with every boundary type the bus knows: the piece at
        an offset holds it, and the pieces before and after it are its neighbours."""
        atspi = self.program.atspi
        text = node.queryText()
        length = text.characterCount
        for boundary in (atspi.TEXT_BOUNDARY_CHAR, atspi.TEXT_BOUNDARY_WORD_START,
                         atspi.TEXT_BOUNDARY_WORD_END, atspi.TEXT_BOUNDARY_SENTENCE_START,
                         atspi.TEXT_BOUNDARY_SENTENCE_END, atspi.TEXT_BOUNDARY_LINE_START,
                         atspi.TEXT_BOUNDARY_LINE_END):
            for offset in offsets:
                where = f"boundary {boundary}, offset {offset}"
                piece, start, end = text.getTextAtOffset(offset, boundary)
                self.assertTrue(start <= offset < end, where)
                self.assertEqual(text.getText(start, end), piece, where)
                before = text.getTextBeforeOffset(offset, boundary)
                self.assertEqual(before[2], start, where)
                if start == 0:
                    self.assertEqual("", before[0], where)
                after = text.getTextAfterOffset(offset, boundary)
                self.assertEqual(after[1], end, where)
                if end == length:
                    self.assertEqual("", after[0], where)

    def test_pieces_read_over_the_bus_hold_their_offsets(self):
        sample = "12 $FF x.y  abc. Def? 255"
        self.program.click_on(self.main.field())
        self.program.key("ctrl+a", "BackSpace")
        self.program.type(sample)
        bitrava.wait_for("the typed text", lambda: self.main.field_text() == sample)
        self.check_pieces(self.main.field(), range(len(sample)))
        self.program.click_on(self.main.show_source_button())
        viewer = bitrava.wait_for("the viewer", lambda: Viewer(self.program), timeout=20)
        # The first lines of the listing: its header, a blank line and the uses clause.
        self.check_pieces(viewer.editor(), range(200))


if __name__ == "__main__":
    unittest.main()
