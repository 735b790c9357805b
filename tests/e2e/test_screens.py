# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava in front of a class: the windows on small, enlarged and side-by-side screens under
openbox, and the windows' fonts under a desktop theme's font.

Each class starts a desktop of its own, so the windows are read through X, not through the
accessibility interface. Run through tests/e2e/run.sh, with Debian's /usr/bin/python3."""

import atexit
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402

END_MESSAGE_CAPTION = "Bitrava"
# Both windows' caption, with its trailing blank.
CAPTION = "Bitrava "


def setUpModule():
    desktop.end_run_on_sigterm()


def inside(box, area):
    x, y, width, height = box
    ax, ay, awidth, aheight = area
    return x >= ax and y >= ay and x + width <= ax + awidth and y + height <= ay + aheight


class ScreenTestCase(unittest.TestCase):
    """A desktop with openbox for the tests of one class; the program started afresh for
    each test."""

    MONITORS = [(1024, 768)]
    PRIMARY = 0
    DESKTOP = None

    @classmethod
    def setUpClass(cls):
        cls.DESKTOP = desktop.Desktop(window_manager=True, monitors=cls.MONITORS,
                                      primary=cls.PRIMARY)
        cls.addClassCleanup(cls.DESKTOP.stop)
        atexit.register(cls.DESKTOP.stop)
        cls.DESKTOP.start()

    def start(self, args=(), env=None):
        self.program = bitrava.start_for(self, self.DESKTOP, args=args, env=env,
                                         accessible=False)
        self.main_id = self.wait_until("the main window framed", self.main_frame)[0]
        self.wait_until("the main window to be active",
                        lambda: self.program.active_x_window() == self.main_id)

    def wait_until(self, what, probe, timeout=10.0):
        try:
            return bitrava.wait_for(what, probe, timeout)
        except AssertionError as error:
            picture = bitrava.keep_picture(self.program, self)
            raise AssertionError(f"{error}; frames {self.program.x_frames()}; "
                                 f"screen: {picture}") from None

    def frames(self, caption):
        return [(window_id, frame) for window_id, name, frame in self.program.x_frames()
                if name == caption and frame]

    def main_frame(self):
        frames = self.frames(CAPTION)
        return frames[0] if frames else None

    def frame_of(self, window_id):
        for found, _, frame in self.program.x_frames():
            if found == window_id:
                return frame
        return None

    def open_viewer(self):
        """Opens the viewer from the main window's keyboard; returns its X window."""
        self.program.key("Tab", "Return")
        viewer = self.wait_until("the viewer", lambda: [
            window_id for window_id, _ in self.frames(CAPTION) if window_id != self.main_id])
        return viewer[0]

    def open_find_dialog(self):
        self.program.key("ctrl+f")
        return self.wait_until("the find dialog", lambda: self.frames("Suchen"))[0][0]

    def show_end_message(self):
        self.program.type("nirgendwo")
        self.program.key("Return")
        return self.wait_until("the end message",
                               lambda: self.frames(END_MESSAGE_CAPTION))[0][0]

    def wait_for_frame(self, what, window_id, condition):
        """Waits until the window's frame satisfies condition(frame); returns the frame."""
        def matching():
            frame = self.frame_of(window_id)
            return frame if frame and condition(frame) else None

        return self.wait_until(what, matching)

    def check_every_window_on(self, area, viewer_bounds=None, slack=1):
        """Opens the viewer, the find dialog and the end message and checks that each lies
        on area (x, y, width, height), the viewer and the message centred there within slack
        pixels; the viewer at viewer_bounds if given. Returns the frames measured."""
        def centred(frame):
            x, y, width, height = frame
            return (inside(frame, area) and abs(2 * (x - area[0]) + width - area[2]) <= slack
                    and abs(2 * (y - area[1]) + height - area[3]) <= slack)

        measured = {}
        viewer = self.open_viewer()
        if viewer_bounds:
            measured["viewer"] = self.wait_for_frame(
                f"the viewer at {viewer_bounds}", viewer, lambda frame: frame == viewer_bounds)
        else:
            measured["viewer"] = self.wait_for_frame(
                f"the viewer centred on {area}", viewer, centred)
        dialog = self.open_find_dialog()
        measured["find dialog"] = self.wait_for_frame(
            f"the find dialog on {area}", dialog, lambda frame: inside(frame, area))
        message = self.show_end_message()

        measured["end message"] = self.wait_for_frame(
            f"the end message centred on {area}", message, centred)
        self.program.key("Return")
        return measured


class OneScreen(ScreenTestCase):
    MONITORS = [(1024, 768)]

    def test_windows_at_their_places_at_the_normal_size(self):
        self.start()
        self.check_every_window_on((0, 0, 1024, 768), viewer_bounds=(162, 134, 700, 500))

    def test_qt_scaled_by_2_keeps_the_viewer_wholly_on_the_screen(self):
        self.start(env={"QT_SCALE_FACTOR": "2"})
        # Centred to Qt in halves of the frame's one-pixel borders.
        measured = self.check_every_window_on((0, 0, 1024, 768), slack=4)
        # As large as the screen allows, which is larger than its minimum of 500 x 300.
        _, _, width, height = measured["viewer"]
        self.assertGreaterEqual(width, 1020)
        self.assertGreaterEqual(height, 760)

    def test_scale_2_opens_a_main_window_twice_as_wide(self):
        self.start()
        (_, box), = [(i, box) for i, _, box in self.program.x_clients()]
        self.assertEqual((295, 310), box[2:])
        self.program.stop()
        self.start(args=["--scale", "2"])
        (_, box), = [(i, box) for i, _, box in self.program.x_clients()]
        self.assertEqual((590, 620), box[2:])
        self.assertTrue(inside(self.main_frame()[1], (0, 0, 1024, 768)))


class SmallScreen(ScreenTestCase):
    MONITORS = [(640, 480)]

    def test_the_viewer_is_made_to_fit(self):
        self.start()
        self.check_every_window_on((0, 0, 640, 480), viewer_bounds=(0, 0, 640, 480))

    def test_enlarged_windows_show_their_title_bars(self):
        # 320 x 240 to Qt: smaller than the viewer's minimum and than the main window. Qt's
        # own factor, since --scale would come down to one at which the main window fits.
        self.start(env={"QT_SCALE_FACTOR": "2"})
        main = self.main_frame()[1]
        self.assertEqual(0, main[1], f"main window's frame {main}")
        self.assertTrue(0 <= main[0] and main[0] + main[2] <= 640, f"frame {main}")
        viewer = self.open_viewer()
        # At the screen's corner, and never below its minimum of 500 x 300, twice that on the
        # screen, but for the rounding of the frame's one-pixel borders to halves: a client
        # area of whole units may stand one pixel further right.
        frame = self.wait_for_frame("the viewer at the screen's corner", viewer,
                                    lambda frame: frame[0] in (0, 1) and frame[1] == 0)
        self.assertGreaterEqual(frame[2], 1000 - 4)
        self.assertGreaterEqual(frame[3], 600 - 4)
        dialog = self.open_find_dialog()
        self.wait_for_frame("the find dialog at the screen's left", dialog,
                            lambda frame: frame[0] == 0 and frame[1] >= 0)
        message = self.show_end_message()
        self.wait_for_frame("the end message on the screen", message,
                            lambda frame: inside(frame, (0, 0, 640, 480)))


class ProjectorBesideTheLaptop(ScreenTestCase):
    """A laptop screen of 1024 x 768, the primary one, and a projector of 640 x 480 right of
    it, as two RandR monitors of one X screen."""

    MONITORS = [(1024, 768), (640, 480)]
    PROJECTOR = (1024, 0, 640, 480)

    def laptop_centre(self, frame):
        return ((1024 - frame[2]) // 2, (768 - frame[3]) // 2)

    def move_main_window_to_the_projector(self):
        # Once the program has placed it by the frame it got, as a user finds it.
        self.wait_for_frame("the main window centred on the laptop", self.main_id,
                            lambda frame: frame[:2] == self.laptop_centre(frame))
        self.program.xdotool("windowmove", self.main_id, 1100, 60)
        self.wait_for_frame("the main window on the projector", self.main_id,
                            lambda frame: inside(frame, self.PROJECTOR))
        self.program.xdotool("windowactivate", "--sync", self.main_id)
        self.wait_until("the main window to be active",
                        lambda: self.program.active_x_window() == self.main_id)

    def test_the_main_window_starts_on_the_laptop(self):
        self.start()
        self.wait_for_frame("the main window centred on the laptop", self.main_id,
                            lambda frame: frame[:2] == self.laptop_centre(frame))

    def test_every_window_follows_the_main_window_to_the_projector(self):
        self.start()
        self.move_main_window_to_the_projector()
        self.check_every_window_on(self.PROJECTOR, viewer_bounds=self.PROJECTOR)

    def test_the_viewer_comes_back_to_the_laptop_with_the_main_window(self):
        self.start()
        self.move_main_window_to_the_projector()
        viewer = self.open_viewer()
        self.wait_for_frame("the viewer on the projector", viewer,
                            lambda frame: frame == self.PROJECTOR)
        self.program.xdotool("windowmove", self.main_id, 40, 40)
        self.wait_for_frame("the main window on the laptop", self.main_id,
                            lambda frame: inside(frame, (0, 0, 1024, 768)))
        self.program.xdotool("windowactivate", "--sync", self.main_id)
        self.wait_until("the main window to be active",
                        lambda: self.program.active_x_window() == self.main_id)
        self.program.key("space")
        self.wait_for_frame("the viewer centred on the laptop", viewer,
                            lambda frame: frame == (162, 134, 700, 500))


class ProjectorAtAnyFactor(ScreenTestCase):
    """A laptop screen of 1280 x 800, the primary one, and a projector of 1024 x 768 right of
    it: at every factor, every window follows the main window onto the projector the first
    time it opens, though the projector's units under a factor start where its pixels do."""

    MONITORS = [(1280, 800), (1024, 768)]
    LAPTOP = (0, 0, 1280, 800)
    PROJECTOR = (1280, 0, 1024, 768)

    def test_every_window_lands_on_the_projector_the_first_time(self):
        for factor in ("1", "1.5", "2"):
            with self.subTest(factor=factor):
                self.start(args=["--scale", factor])
                try:
                    self.wait_for_frame("the main window on the laptop", self.main_id,
                                        lambda frame: inside(frame, self.LAPTOP))
                    self.program.xdotool("windowmove", self.main_id, self.PROJECTOR[0] + 40, 40)
                    self.wait_for_frame("the main window on the projector", self.main_id,
                                        lambda frame: inside(frame, self.PROJECTOR))
                    self.program.xdotool("windowactivate", "--sync", self.main_id)
                    self.wait_until("the main window to be active",
                                    lambda: self.program.active_x_window() == self.main_id)
                    # Centred to Qt in units of the factor, and its one-pixel borders in halves.
                    self.check_every_window_on(self.PROJECTOR, slack=4)
                finally:
                    # The next factor's windows must not meet this one's.
                    self.program.stop()


class ProjectorLeftOfTheLaptop(ProjectorAtAnyFactor):
    MONITORS = [(1024, 768), (1280, 800)]
    PRIMARY = 1
    LAPTOP = (1024, 0, 1280, 800)
    PROJECTOR = (0, 0, 1024, 768)


class DesktopFonts(ScreenTestCase):
    """The windows' fonts are their definitions' under qt6ct with a bold 12-point serif
    font; only Qt's own dialogs follow it."""

    MONITORS = [(1024, 768)]
    QT6CT = """[Appearance]
style=Fusion
custom_palette=false

[Fonts]
fixed="DejaVu Sans Mono,12,-1,5,700,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Serif,12,-1,5,700,0,0,0,0,0,0,0,0,0,0,1"
"""
    # The decimal field, where the caret blinks, in the main window's client area.
    FIELD = (109, 171, 91, 24)

    def qt6ct_environment(self):
        config = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, config, ignore_errors=True)
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as file:
            file.write(self.QT6CT)
        return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}

    def client_pixels(self, box):
        """The pixels of a client area (x, y, width, height), outside the decimal field."""
        picture = self.program.picture()
        x0, y0, width, height = box
        fx, fy, fwidth, fheight = self.FIELD
        return [picture.pixel(x0 + x, y0 + y) for y in range(height) for x in range(width)
                if not (fx <= x < fx + fwidth and fy <= y < fy + fheight)]

    def main_window_and_dialog(self, env):
        """The main window's client size and pixels, outside the decimal field, once it has
        been painted, and the size of the find dialog's frame."""
        self.start(env=env)
        # Read once it has been placed by the frame it got, not the one Qt first expected.
        self.wait_for_frame("the main window centred", self.main_id,
                            lambda frame: frame[:2] == ((1024 - frame[2]) // 2,
                                                        (768 - frame[3]) // 2))
        (_, box), = [(i, box) for i, _, box in self.program.x_clients()]
        pictures = [self.client_pixels(box)]

        def painted():
            pictures.append(self.client_pixels(box))
            return pictures[-1] == pictures[-2]

        self.wait_until("the main window painted", painted)
        self.open_viewer()
        dialog = self.open_find_dialog()
        frame = self.wait_for_frame("the find dialog's frame", dialog, lambda frame: True)
        self.program.stop()
        return box[2:], pictures[-1], frame[2:]

    def test_a_bold_12_point_desktop_font_changes_nothing_in_the_main_window(self):
        plain_size, plain, plain_dialog = self.main_window_and_dialog(None)
        themed_size, themed, themed_dialog = self.main_window_and_dialog(
            self.qt6ct_environment())
        # The theme is in effect: the find dialog, which follows the desktop, grows with it.
        self.assertGreater(themed_dialog[0], plain_dialog[0])
        self.assertEqual(plain_size, themed_size)
        differing = sum(1 for a, b in zip(plain, themed) if a != b)
        self.assertEqual(0, differing, "pixels of the main window that differ under qt6ct")


if __name__ == "__main__":
    unittest.main()
