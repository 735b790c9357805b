# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava under a real window manager (openbox): frames, activation and keyboard focus
as a user meets them, and the windows as a screen reader sees them.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402
from windows import FindDialog, MainWindow, Viewer, expected_state  # noqa: E402

DESKTOP = None
# BITRAVA_E2E_DISPLAY=N pins this desktop to display N + 2 (N and N + 1 are the other
# module's).
PINNED_DISPLAY = int(os.environ["BITRAVA_E2E_DISPLAY"]) + 2 if os.environ.get(
    "BITRAVA_E2E_DISPLAY") else None
END_MESSAGE = "Bis zum Ende durchsucht"
VIEWER_NAME = "Bitrava \u2013 Quelltext"


def setUpModule():
    global DESKTOP
    DESKTOP = desktop.start_for_module(display_number=PINNED_DISPLAY, window_manager=True)


def centred(size):
    width, height = size
    return ((DESKTOP.width - width) // 2, (DESKTOP.height - height) // 2)


class WindowManagerTestCase(unittest.TestCase):
    """Each test gets a freshly started Bitrava on the shared desktop with openbox."""

    def setUp(self):
        self.program = bitrava.start_for(self, DESKTOP)
        self.main = self.wait_until("the main window's controls", lambda: MainWindow(self.program))
        # Openbox gives a new window the keyboard.
        self.wait_until("the main window to be active", lambda: self.active_caption() == "Bitrava ")

    def wait_until(self, what, probe, timeout=10.0):
        try:
            return bitrava.wait_for(what, probe, timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; screen: {self.keep_picture()}") from None

    def keep_picture(self):
        return bitrava.keep_picture(self.program, self)

    def active_caption(self):
        active = self.program.active_x_window()
        for window_id, caption, _ in self.program.x_clients():
            if window_id == active:
                return caption
        return None

    def open_viewer(self):
        self.program.click_on(self.main.show_source_button())
        viewer = self.wait_until("the viewer", lambda: Viewer(self.program))
        self.wait_until("the viewer to be active", lambda: self.active_caption() == "Bitrava "
                        and self.program.is_active(viewer.node))
        return viewer

    def open_find_dialog(self, viewer, text):
        self.program.click_on(viewer.button("Suchen"))
        dialog = self.wait_until("the find dialog", lambda: FindDialog(self.program))
        self.wait_until("the find dialog to be active", lambda: self.active_caption() == "Suchen")
        self.program.type(text)
        bitrava.wait_for("the find text", lambda: self.program.text(dialog.field()) == text)
        return dialog

    def end_message(self):
        return self.program.window_with_text(END_MESSAGE)

    def check_end_message_is_centred_by_its_frame(self, showings=10):
        viewer = self.open_viewer()
        self.open_find_dialog(viewer, "nirgendwo")
        for showing in range(showings):
            with self.subTest(showing=showing):
                self.program.key("Return")
                self.wait_until("the end message", self.end_message)
                window_id, box = self.wait_until(
                    "the end message's window", lambda: self.program.x_client_named("Bitrava"))
                frame = self.wait_until("its frame",
                                        lambda: self.program.frame_of(window_id, box))
                self.assertEqual(centred(frame[2:]), frame[:2],
                                 f"frame {frame} of showing {showing}; screen: "
                                 f"{self.keep_picture()}")
                self.assertEqual("Bitrava", self.active_caption())
                # OK is the default button.
                self.program.key("Return")
                self.wait_until("the end message to go", lambda: not self.end_message())
                self.wait_until("the find dialog to be active again",
                                lambda: self.active_caption() == "Suchen")


class Frames(WindowManagerTestCase):
    def test_the_end_message_is_centred_by_its_frame_every_time(self):
        self.check_end_message_is_centred_by_its_frame()

    def test_both_windows_are_placed_by_their_frames(self):
        (main_id, main_box), = [(i, box) for i, _, box in self.program.x_clients()]
        self.assertEqual((295, 310), main_box[2:])

        def main_frame():
            (box,) = [box for i, _, box in self.program.x_clients() if i == main_id]
            return self.program.frame_of(main_id, box)

        # Framed first by the frame Qt expected, then placed by the one it got.
        self.wait_until("the main window's frame centred",
                        lambda: main_frame() and centred(main_frame()[2:]) == main_frame()[:2])
        viewer = self.open_viewer()
        viewer_id = [i for i, _, _ in self.program.x_clients() if i != main_id][0]

        def viewer_frame():
            box = [box for i, _, box in self.program.x_clients() if i == viewer_id][0]
            return self.program.frame_of(viewer_id, box)

        self.wait_until("the viewer's frame at 162, 134, 700 x 500",
                        lambda: viewer_frame() == (162, 134, 700, 500))
        self.assertIsNotNone(viewer.node)

    def test_the_find_dialog_is_placed_by_its_frame(self):
        (main_id, _, _), = self.program.x_clients()
        viewer = self.open_viewer()
        viewer_id = [c for c in self.program.x_clients() if c[0] != main_id][0][0]

        def viewer_centred():
            box = [box for i, _, box in self.program.x_clients() if i == viewer_id][0]
            frame = self.program.frame_of(viewer_id, box)
            return frame is not None and centred(frame[2:]) == frame[:2]

        # The dialog is placed from where the viewer stands when it is asked for: first the
        # viewer's own placement ends, centred by its frame.
        self.wait_until("the viewer's frame centred", viewer_centred)
        # Two showings: the first frames a new window, the second one framed before.
        for showing in range(2):
            with self.subTest(showing=showing):
                self.open_find_dialog(viewer, "")
                clients = self.program.x_clients()
                _, _, viewer_box = [c for c in clients if c[0] == viewer_id][0]
                viewer_frame = self.program.frame_of(viewer_id, viewer_box)
                # Right of the editor's end less 380, just below the viewer's title bar.
                corner = (viewer_frame[0] + viewer_box[2] - 400,
                          viewer_frame[1] + viewer_frame[3] - viewer_box[3])

                def dialog_corner():
                    found = self.program.x_client_named("Suchen")
                    frame = found and self.program.frame_of(*found)
                    return frame[:2] if frame else None

                self.wait_until(f"the find dialog's frame at {corner}",
                                lambda: dialog_corner() == corner)
                self.program.key("Escape")
                self.wait_until("the find dialog to go",
                                lambda: self.program.x_client_named("Suchen") is None)

    def test_the_source_button_undoes_what_the_user_did_to_the_viewer(self):
        (main_id, _, _), = self.program.x_clients()
        viewer = self.open_viewer()
        viewer_id = [i for i, _, _ in self.program.x_clients() if i != main_id][0]

        def viewer_frame():
            for window_id, _, box in self.program.x_clients():
                if window_id == viewer_id:
                    return self.program.frame_of(window_id, box)
            return None

        bounds = (162, 134, 700, 500)
        disturbances = {
            "moved": lambda: self.program.xdotool("windowmove", viewer_id, 10, 20),
            "resized": lambda: self.program.xdotool("windowsize", viewer_id, 520, 310),
            "minimised": lambda: self.program.xdotool("windowminimize", viewer_id),
            "maximised": lambda: self.program.maximise(viewer_id),
        }
        for disturbance, disturb in disturbances.items():
            with self.subTest(disturbance=disturbance):
                self.wait_until("the viewer's frame at 162, 134, 700 x 500",
                                lambda: viewer_frame() == bounds)
                disturb()
                self.wait_until(f"the viewer {disturbance}", lambda: viewer_frame() != bounds)
                # The viewer covers the main window's button: the keyboard presses it.
                self.program.xdotool("windowactivate", "--sync", main_id)
                self.wait_until("the main window to be active",
                                lambda: self.program.active_x_window() == main_id)
                self.program.key("space")
                self.wait_until(f"the viewer {disturbance} back at 162, 134, 700 x 500",
                                lambda: viewer_frame() == bounds)
        self.assertIsNotNone(viewer.node)

    def test_the_viewer_opened_again_after_maximising_gets_its_bounds(self):
        # The window manager frames a maximised window differently: the frame that places
        # the viewer again is the one it states after the restore, not one read before.
        (main_id, _, _), = self.program.x_clients()

        def viewer_frame():
            for window_id, _, box in self.program.x_clients():
                if window_id != main_id:
                    return window_id, self.program.frame_of(window_id, box)
            return None, None

        viewer = self.open_viewer()
        self.wait_until("the viewer's frame at 162, 134, 700 x 500",
                        lambda: viewer_frame()[1] == (162, 134, 700, 500))
        self.program.maximise(viewer_frame()[0])
        self.wait_until("the viewer to fill the screen's width",
                        lambda: (viewer_frame()[1] or (0, 0, 0, 0))[2] == DESKTOP.width)
        self.program.close(viewer.node)
        self.wait_until("the viewer to close", lambda: viewer_frame()[0] is None)
        self.open_viewer()
        self.wait_until("the viewer's frame at 162, 134, 700 x 500 again",
                        lambda: viewer_frame()[1] == (162, 134, 700, 500))


class LateWindowManager(WindowManagerTestCase):
    """A window manager that starts after Bitrava (a session that starts its window manager
    late, or replaces it): the frames are its from then on."""

    def setUp(self):
        DESKTOP.stop_window_manager()
        # Again for the tests after this one, should this one stop half-way.
        self.addCleanup(DESKTOP.start_window_manager)
        self.program = bitrava.start_for(self, DESKTOP)
        self.main = self.wait_until("the main window's controls", lambda: MainWindow(self.program))
        DESKTOP.start_window_manager()
        self.wait_until("the main window to be managed", lambda: len(self.program.x_clients()) == 1)

    def test_the_end_message_is_centred_by_the_frame_of_a_window_manager_started_later(self):
        self.check_end_message_is_centred_by_its_frame()


class Keyboard(WindowManagerTestCase):
    def test_return_and_space_press_the_focused_button(self):
        # The decimal field has the focus first; Tab goes on to the show-source button.
        self.program.key("Tab", "Return")
        self.wait_until("the viewer, opened with Return", lambda: Viewer(self.program))
        viewer = Viewer(self.program)
        self.program.close(viewer.node)
        self.wait_until("the viewer to go", lambda: self.program.window_with(
            "Original-Code wiederherstellen") is None)
        self.wait_until("the main window to be active", lambda: self.active_caption() == "Bitrava ")
        self.program.key("space")
        self.wait_until("the viewer, opened with Space", lambda: Viewer(self.program))

    def test_enter_in_the_decimal_field_still_sets_the_rockers(self):
        self.program.key("ctrl+a")
        self.program.type("170")
        self.program.key("Return")
        self.wait_until("170 on the rockers",
                        lambda: self.main.state() == expected_state(170))
        self.program.key("KP_Enter")
        self.assertIsNone(self.program.window_with("Original-Code wiederherstellen"))

    def test_ctrl_f_opens_the_dialog_and_f3_finds_the_next_match(self):
        viewer = self.open_viewer()
        editor = viewer.editor()
        text = self.program.text(editor).lower()
        matches = [i for i in range(len(text)) if text.startswith("end", i)][:3]
        self.program.key("ctrl+f")
        self.wait_until("the find dialog", lambda: FindDialog(self.program))
        self.assertFalse(self.program.is_enabled(viewer.button("Suchen")))
        self.wait_until("the find dialog to be active", lambda: self.active_caption() == "Suchen")
        self.program.type("end")
        self.program.key("Escape")
        self.wait_until("the dialog to go", lambda: self.program.window_with("Weitersuchen") is None)
        self.wait_until("the viewer to be active", lambda: self.active_caption() == "Bitrava ")
        for start in matches:
            self.program.key("F3")
            self.wait_until(f"the match at {start}", lambda: self.program.selection(editor) ==
                            (start, start + 3))
        self.assertIsNone(self.program.window_with("Weitersuchen"), "F3 opened no dialog")


class ScreenReader(WindowManagerTestCase):
    def test_a_screen_reader_hears_each_window_become_active(self):
        """What a screen reader announces: the window:activate events over AT-SPI."""
        from gi.repository import GLib

        pyatspi = self.program.atspi
        heard = []
        failures = []

        def listen(event):
            try:
                if event.source.get_process_id() == self.program.process.pid:
                    heard.append((event.source.getRoleName(), event.source.name,
                                  event.source.description))
            except Exception:  # the window went away meanwhile
                pass

        def drive():
            try:
                self.program.key("Tab", "Return")
                self.wait_until("the viewer", lambda: ("frame", VIEWER_NAME,
                                                       "Quelltextansicht") in heard)
                self.program.key("ctrl+f")
                self.wait_until("the find dialog", lambda: ("dialog", "Suchen", "") in heard)
                self.program.type("nirgendwo")
                self.program.key("Return")
                self.wait_until("the end message", lambda: ("alert", "Bitrava", "") in heard)
                self.program.key("Return")
            except Exception as error:  # reported from the test's own thread
                failures.append(error)
            finally:
                GLib.idle_add(pyatspi.Registry.stop)

        pyatspi.Registry.registerEventListener(listen, "window:activate")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listen, "window:activate")
        # The accessibility events come through a main loop; the keys are typed meanwhile.
        driver = threading.Thread(target=drive, daemon=True)
        GLib.timeout_add_seconds(60, pyatspi.Registry.stop)
        driver.start()
        pyatspi.Registry.start()
        driver.join(10)
        if failures:
            raise failures[0]

    def test_windows_are_frames_dialogs_and_alerts(self):
        self.assertEqual("frame", self.main.node.getRoleName())
        self.assertEqual("Bitrava ", self.main.node.name)
        viewer = self.open_viewer()
        self.assertEqual("frame", viewer.node.getRoleName())
        # Its caption is the converter's; a screen reader tells them apart by name.
        self.assertEqual(VIEWER_NAME, viewer.node.name)
        self.assertEqual("Bitrava ", self.active_caption())
        self.assertEqual("Quelltextansicht", viewer.node.description)
        self.assertEqual("Quelltext", viewer.editor().name)
        self.assertNotEqual(self.main.node.description, viewer.node.description)

        dialog = self.open_find_dialog(viewer, "nirgendwo")
        self.assertEqual("dialog", dialog.node.getRoleName())
        self.assertEqual("Suchen", dialog.node.name)
        self.program.key("Return")
        message = self.wait_until("the end message", self.end_message)
        self.assertEqual("alert", message.getRoleName())
        self.assertEqual("Bitrava", message.name)
        self.assertIsNotNone(self.program.find(message, self.program.atspi.ROLE_LABEL,
                                               END_MESSAGE))

    def test_rockers_are_check_boxes_and_the_empty_breakdown_is_not_shown(self):
        names = [node.name for node in self.main.rockers()]
        self.assertEqual([f"Bit {value}" for value in (128, 64, 32, 16, 8, 4, 2, 1)], names)
        for node in self.main.rockers():
            self.assertEqual("check box", node.getRoleName())
            action = node.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
            self.assertIn("Toggle", actions)
        self.assertEqual("", self.main.addition_text())
        self.program.click_on(self.main.rockers()[7])
        self.wait_until("the breakdown", lambda: self.main.addition_text() == "Addition: 1")


if __name__ == "__main__":
    unittest.main()
