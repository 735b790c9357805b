# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pastes from the real X clipboard: into the viewer's editor (huge texts, HTML
from a web page, restore and undo after them) and into the decimal field.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import test_bitrava as base  # noqa: E402
from test_bitrava import listing_lines  # noqa: E402

REFUSAL = ("Der Text ist zu lang und wurde nicht eingefügt. Der Editor fasst "
           "höchstens 100.000 Zeilen und 2.000.000 Zeichen, eine Zeile höchstens "
           "1.000 Zeichen.")
WEB_PAGE = ('<meta charset="utf-8"><h1>Kopf</h1><p style="background-color:yellow">gelb '
            '<span style="font-family:serif;font-size:36pt">gross</span></p>'
            '<img src="fehlt.png">')


def setUpModule():
    base.setUpModule()


class PasteTestCase(base.ViewerTestCase):
    def offer(self, data, target="UTF8_STRING"):
        """Puts data on the X clipboard through xclip, which serves it until the test ends."""
        owner = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i"],
            env=base.DESKTOP.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        owner.stdin.write(data)
        owner.stdin.close()
        self.addCleanup(owner.wait, 5)
        self.addCleanup(owner.terminate)
        self.wait_until("xclip to own the clipboard",
                        lambda: target in self.program.clipboard_targets())

    def editor_picture(self, editor):
        """The editor's pixels, without the caret at the start of the first line."""
        picture = self.program.picture()
        x, y, width, height = self.program.extents(editor)
        caret = self.program.character_box(editor, 0)
        return [picture.pixel(px, py) for py in range(y, y + height) for px in range(x, x + width)
                if not (caret[0] - 3 <= px <= caret[0] + 3 and
                        caret[1] <= py < caret[1] + caret[3])]


class ViewerPaste(PasteTestCase):
    def test_a_huge_paste_is_refused_with_a_message_and_the_editor_answers(self):
        listing = "\r\n".join(listing_lines()) + "\r\n"
        self.offer(listing.encode() * (16 * 1024 * 1024 // len(listing)))
        viewer = self.open_viewer()
        editor = viewer.editor()
        self.program.focus(viewer.node)
        self.program.key("ctrl+End", "x", "ctrl+v")
        message = self.wait_until("the refusal",
                                  lambda: self.program.window_with_text(REFUSAL), timeout=20)
        self.assertEqual("Bitrava", message.name)
        self.program.click_on(self.program.find(message, self.program.atspi.ROLE_PUSH_BUTTON,
                                                "OK"))
        self.wait_until("the refusal to go", lambda: not self.program.window_with_text(REFUSAL))
        expected = "\n".join(listing_lines()) + "x"
        self.wait_equal(expected, lambda: self.program.text(editor), "the editor's text")
        self.program.focus(viewer.node)
        self.program.key("y")
        self.wait_equal(expected + "y", lambda: self.program.text(editor), "a key after it")

    def test_a_web_page_comes_as_text_and_restore_brings_back_the_first_look(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        first_look = self.editor_picture(editor)
        self.offer(WEB_PAGE.encode(), "text/html")
        self.program.focus(viewer.node)
        self.program.key("ctrl+a", "ctrl+v")
        self.wait_equal("Kopf\ngelb gross", lambda: self.program.text(editor), "the pasted text")

        restore = viewer.button("Original-Code wiederherstellen")
        self.program.click_on(restore)
        self.wait_equal("\n".join(listing_lines()), lambda: self.program.text(editor),
                        "the restored text")
        self.wait_until("the restore button to go off",
                        lambda: not self.program.is_enabled(restore))
        self.wait_equal(first_look, lambda: self.editor_picture(editor),
                        "the editor's pixels after restore")

        self.program.focus(viewer.node)
        self.program.key("ctrl+z")
        self.wait_equal("Kopf\ngelb gross", lambda: self.program.text(editor),
                        "the text after Ctrl+Z")
        self.wait_until("the restore button to come on",
                        lambda: self.program.is_enabled(restore))


class DecimalFieldPaste(PasteTestCase):
    def test_a_paste_of_two_lines_keeps_the_first(self):
        self.offer("42\nmehr Text".encode())
        self.program.click_on(self.main.field())
        self.program.focus(self.main.node)
        self.program.key("ctrl+a", "ctrl+v")
        self.wait_equal("42", self.main.field_text, "the pasted text")
        self.program.key("Return")
        self.expect_state(42)


if __name__ == "__main__":
    unittest.main()
