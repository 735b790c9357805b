# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava's windows as a desktop ties them to the menu entry: the window class that a dock
matches with the entry, and the icon in each size a task bar or window list asks for.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402
from windows import MainWindow  # noqa: E402

DESKTOP = None
# BITRAVA_E2E_DISPLAY=N pins this desktop to display N + 2; the modules run one after
# another.
PINNED_DISPLAY = int(os.environ["BITRAVA_E2E_DISPLAY"]) + 2 if os.environ.get(
    "BITRAVA_E2E_DISPLAY") else None
DESKTOP_ENTRY = os.path.join(bitrava.REPOSITORY, "packaging", "de.orvane.bitrava.desktop")
ICONS = os.path.join(bitrava.REPOSITORY, "resources", "icons")


def setUpModule():
    global DESKTOP
    DESKTOP = desktop.start_for_module(display_number=PINNED_DISPLAY)


def desktop_entry(key):
    """The value of a key in the [Desktop Entry] group of the menu entry, or None."""
    group = None
    with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
        for line in entry:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and line.startswith(key + "="):
                return line[len(key) + 1:]
    return None


def window_icons():
    """{side: pixels} of the window icons the program carries, each pixel as the ARGB
    number _NET_WM_ICON holds, the top row first."""
    icons = {}
    for name in os.listdir(ICONS):
        if not (name.startswith("MAINICON") and name.endswith(".bmp")):
            continue
        with open(os.path.join(ICONS, name), "rb") as file:
            data = file.read()
        offset, = struct.unpack_from("<I", data, 10)
        width, height = struct.unpack_from("<ii", data, 18)
        # 32 bits a pixel, with the masks of A, R, G and B in that order from the top byte.
        rows = [struct.unpack_from(f"<{width}I", data, offset + 4 * width * row)
                for row in range(height)]
        icons[width] = [pixel for row in reversed(rows) for pixel in row]
    return icons


def channels(pixel):
    return [(pixel >> shift) & 0xff for shift in (24, 16, 8, 0)]


class DesktopEntryTestCase(unittest.TestCase):
    def setUp(self):
        self.program = bitrava.start_for(self, DESKTOP)
        self.main = bitrava.wait_for("the main window's controls",
                                     lambda: MainWindow(self.program))

    def shown_windows(self):
        """The X windows of the main window and the viewer."""
        self.program.click_on(self.main.show_source_button())

        def both():
            windows = [window for window, caption, _ in self.program.x_windows()
                       if caption == "Bitrava "]
            return windows if len(windows) == 2 else None

        return bitrava.wait_for("both windows on the screen", both)

    def test_window_class_is_the_one_the_menu_entry_names(self):
        wanted = desktop_entry("StartupWMClass")
        self.assertTrue(wanted, "the menu entry names no window class")
        for window in self.shown_windows():
            # WM_CLASS holds the instance and the class, each ended by a zero byte.
            value = self.program.x_property(window, "WM_CLASS")
            instance, window_class = bytes(value).decode().split("\0")[:2]
            self.assertEqual(window_class, wanted)
            self.assertEqual(instance, "bitrava")

    def test_window_icon_is_the_program_icon_in_every_size_it_carries(self):
        carried = window_icons()
        self.assertGreaterEqual(set(carried), {16, 32, 48})
        for window in self.shown_windows():
            value = list(self.program.x_property(window, "_NET_WM_ICON"))
            shown = {}
            while value:
                width, height = value[0], value[1]
                shown[width] = value[2:2 + width * height]
                self.assertEqual(width, height)
                del value[:2 + width * height]
            self.assertEqual(sorted(shown), sorted(carried))
            for side, pixels in carried.items():
                for index, (got, want) in enumerate(zip(shown[side], pixels)):
                    got, want = channels(got), channels(want)
                    # Qt keeps the pixels premultiplied by their alpha, which may move the
                    # colour of a pixel that is not opaque by a little.
                    slack = 0 if want[0] in (0, 255) else 255 // want[0] + 1
                    self.assertEqual(got[0], want[0], f"alpha at {index} of {side}")
                    if want[0]:
                        for g, w in zip(got[1:], want[1:]):
                            self.assertLessEqual(abs(g - w), slack,
                                                 f"pixel {index} of the {side}-pixel icon")


if __name__ == "__main__":
    unittest.main()
