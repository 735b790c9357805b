# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava with the Orca screen reader: every change of the value by the user is
followed by Orca speaking the result once, whatever has the keyboard focus.

Orca speaks through a speech-dispatcher of its own that writes into a file; what
Orca said is read from its debug file and from that file. Skipped where Orca or
speech-dispatcher is not installed (tests/e2e/run.sh installs both)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import spoken  # noqa: E402
from windows import COPY_ALL, FindDialog, Viewer, expected_state  # noqa: E402

DESKTOP = None
READER = None


def setUpModule():
    global DESKTOP, READER
    DESKTOP, READER = spoken.start_for_module()


def _result(utterance):
    """An utterance without the full stop Orca ends it with."""
    return utterance.rstrip(". ")


def is_result(utterance):
    return ", Dual " in utterance


class SpokenResults(spoken.SpokenTestCase):
    def speak_after(self, action, expected, after="the action"):
        """Performs action and waits until Orca has spoken expected; returns where the
        utterances of this action begin."""
        start = len(READER.utterances())
        action()
        self.wait_spoken(f"Orca to say {expected!r} after {after}",
                         lambda said: expected in map(_result, said), since=start)
        bitrava.wait_for(f"speech-dispatcher to be given {expected!r}",
                         lambda: expected in map(_result, READER.synthesised()),
                         timeout=spoken.SPOKEN_WITHIN)
        return start

    def rocker(self, place_value):
        return self.program.find(self.main.node, self.program.atspi.ROLE_CHECK_BOX,
                                 f"Bit {place_value}")

    def toggle(self, place_value):
        """The rocker's Toggle action, as assistive technology calls it."""
        action = self.rocker(place_value).queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index("Toggle"))

    def test_each_action_is_followed_by_its_result_once(self):
        steps = [
            ("Return in the field", lambda: self.main.enter("170"),
             "170, Dual 1 0 1 0 1 0 1 0, Addition 128 plus 32 plus 8 plus 2"),
            ("a click on Bit 1", lambda: self.program.click_on(self.rocker(1)),
             "171, Dual 1 0 1 0 1 0 1 1, Addition 128 plus 32 plus 8 plus 2 plus 1"),
            ("the Toggle action of Bit 64", lambda: self.toggle(64),
             "235, Dual 1 1 1 0 1 0 1 1, Addition 128 plus 64 plus 32 plus 8 plus 2 plus 1"),
            ("a click on Bit 2 with the keyboard on the source button",
             lambda: (self.program.key("Tab"), self.program.click_on(self.rocker(2))),
             "233, Dual 1 1 1 0 1 0 0 1, Addition 128 plus 64 plus 32 plus 8 plus 1"),
            ("a click on the reset button",
             lambda: self.program.click_on(self.main.reset_button()),
             "0, Dual 0 0 0 0 0 0 0 0, kein Bit gesetzt"),
            # Also the fence of the step before: Orca speaks in the order the program's events
            # came, so whatever the reset made Orca say came before this.
            ("Return in the field once more", lambda: self.main.enter("5"),
             "5, Dual 0 0 0 0 0 1 0 1, Addition 4 plus 1"),
        ]
        starts = [self.speak_after(action, expected, after=what)
                  for what, action, expected in steps]
        said = READER.utterances()
        for index, (what, _, expected) in enumerate(steps[:-1]):
            with self.subTest(what):
                during = said[starts[index]:starts[index + 1]]
                # The result once and nothing else of it: no value, bit string or sum that
                # Orca picked up while the program set the field, the labels or the rockers.
                self.assertEqual([expected], [_result(line) for line in during if is_result(line)],
                                 f"Orca said: {during}")
                self.assertFalse([line for line in during if "notification" in line.lower()],
                                 f"Orca said: {during}")

    def review(self, key, until, presses=12):
        """Presses a flat review key of Orca's desktop layout until Orca says what until()
        accepts."""
        for _ in range(presses):
            start = len(READER.utterances())
            self.program.key(key)
            said = self.wait_spoken(f"Orca to review with {key}", lambda said: said, since=start)
            if any(until(line) for line in said):
                return
        self.fail(f"{key} did not reach what was looked for; Orca said: {said}")

    def test_the_screen_readers_click_is_followed_by_its_result(self):
        # Flat review starts at the focused field; lines up are the bit string, the place values
        # and the rockers, and along the rockers' line each rocker is named by its place value.
        self.review("KP_Up", lambda line: "Dezimal" in line, presses=1)
        self.review("KP_Home", lambda line: "Bit 128" in line)
        self.review("KP_Right", lambda line: line == "Bit 128")
        expected = "128, Dual 1 0 0 0 0 0 0 0, Addition 128"
        start = self.speak_after(lambda: self.program.key("KP_Divide"), expected,
                                 after="Orca's click on Bit 128")
        fence = "5, Dual 0 0 0 0 0 1 0 1, Addition 4 plus 1"
        end = self.speak_after(lambda: self.main.enter("5"), fence, after="Return in the field")
        # Orca clicks by synthesised mouse events and, where those seem not to arrive, by the
        # rocker's Press action as well; on a virtual display both can reach the program, so the
        # rocker may flip more than once. What Orca says last is the state it ends in.
        results = [_result(line) for line in READER.utterances()[start:end] if is_result(line)]
        self.assertEqual(expected, results[-1], f"Orca said: {READER.utterances()[start:end]}")


    def results_between(self, start, end):
        return [_result(line) for line in READER.utterances()[start:end] if is_result(line)]

    def test_a_key_toggles_bit_8_and_its_result_is_spoken_once(self):
        bit_8 = self.rocker(8)
        self.assertEqual("Alt+5", bit_8.queryAction().getKeyBinding(0))
        expected = "8, Dual 0 0 0 0 1 0 0 0, Addition 8"
        start = self.speak_after(lambda: self.program.key("alt+5"), expected, after="Alt+5")
        self.assertEqual(expected_state(8), self.main.state())
        fence = "5, Dual 0 0 0 0 0 1 0 1, Addition 4 plus 1"
        end = self.speak_after(lambda: self.main.enter("5"), fence, after="Return in the field")
        self.assertEqual([expected], self.results_between(start, end),
                         f"Orca said: {READER.utterances()[start:end]}")

    def test_four_quick_toggles_end_in_one_announcement_of_the_last(self):
        expected = "240, Dual 1 1 1 1 0 0 0 0, Addition 128 plus 64 plus 32 plus 16"
        start = self.speak_after(lambda: self.program.key("alt+1", "alt+2", "alt+3", "alt+4"),
                                 expected, after="four quick toggles")
        self.assertEqual("11110000", self.main.rocker_states())
        fence = "5, Dual 0 0 0 0 0 1 0 1, Addition 4 plus 1"
        end = self.speak_after(lambda: self.main.enter("5"), fence, after="Return in the field")
        self.assertEqual([expected], self.results_between(start, end),
                         f"Orca said: {READER.utterances()[start:end]}")

    def test_a_text_that_is_no_number_is_named(self):
        self.speak_after(lambda: self.main.enter("abc"),
                         "abc ist keine Zahl von 0 bis 255, also 0, Dual 0 0 0 0 0 0 0 0, "
                         "kein Bit gesetzt", after="abc and Return")
        self.speak_after(lambda: self.main.enter("$FF"),
                         "$FF ergibt 255, Dual 1 1 1 1 1 1 1 1, Addition 128 plus 64 plus 32 "
                         "plus 16 plus 8 plus 4 plus 2 plus 1", after="$FF and Return")

    def open_viewer(self):
        self.program.click_on(self.main.show_source_button())
        return bitrava.wait_for("the viewer", lambda: Viewer(self.program), timeout=20)

    def test_copy_and_restore_are_confirmed(self):
        viewer = self.open_viewer()
        self.speak_after(lambda: self.program.click_on(viewer.button(COPY_ALL)), "Alles kopiert",
                         after="the copy button")
        self.program.click_on(viewer.editor())
        self.program.type("x")
        restore = viewer.button("Original-Code wiederherstellen")
        bitrava.wait_for("the restore button to be enabled",
                         lambda: self.program.is_enabled(restore))
        self.speak_after(lambda: self.program.click_on(restore),
                         "Original-Code wiederhergestellt", after="the restore button")

    def test_each_find_next_speaks_the_line_of_its_match(self):
        viewer = self.open_viewer()
        self.program.click_on(viewer.button("Suchen"))
        dialog = bitrava.wait_for("the find dialog", lambda: FindDialog(self.program))
        self.program.type("begin")
        bitrava.wait_for("the find text", lambda: self.program.text(dialog.field()) == "begin")
        self.speak_after(lambda: self.program.key("Return"), "Zeile 61, begin",
                         after="the first find-next")
        self.speak_after(lambda: self.program.key("Return"), "Zeile 100, begin",
                         after="the second find-next")


if __name__ == "__main__":
    unittest.main()
