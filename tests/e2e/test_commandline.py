# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava's command line as a shell user meets it: what it refuses and with which status,
what it lets through to Qt, its help and version, a start without a display, and a factor
too large for the screen.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3."""

import atexit
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402
import windows  # noqa: E402

CAPTION = "Bitrava "


def setUpModule():
    desktop.end_run_on_sigterm()


def project_version():
    with open(os.path.join(bitrava.REPOSITORY, "CMakeLists.txt")) as file:
        return re.search(r"project\(Bitrava VERSION ([0-9.]+)", file.read()).group(1)


def unused_display():
    """A display that no server serves: the tests' servers listen on no TCP port."""
    number = 900 + os.getpid() % 5000
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


class WithoutADisplay(unittest.TestCase):
    """Read before Qt opens a display, so each of these answers without one."""

    def run_program(self, *args, display=None):
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        if display:
            env["DISPLAY"] = display
        return subprocess.run([bitrava.program_path(), *args], env=env, capture_output=True,
                              text=True, timeout=20)

    def test_help_and_version_are_printed_with_status_0(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                done = self.run_program(option)
                self.assertEqual(0, done.returncode, done.stderr)
                self.assertEqual("", done.stderr)
                for listed in ("--scale FAKTOR", "0,5 bis 4", "--version", "-display"):
                    self.assertIn(listed, done.stdout)
        done = self.run_program("--version")
        self.assertEqual(0, done.returncode, done.stderr)
        self.assertEqual(f"bitrava {project_version()}\n", done.stdout)
        self.assertEqual("", done.stderr)

    def test_what_it_does_not_know_is_refused_with_status_2_in_one_line(self):
        cases = {
            "misspelt option": (["--scael", "2"], "Unbekannte Option „--scael“"),
            "its own option with one dash": (["-scale", "2"], "Unbekannte Option „-scale“"),
            "after Qt's options": (["-style", "Fusion", "--verbose"],
                                   "Unbekannte Option „--verbose“"),
            "a file": (["unit1.pas"], "Unerwartetes Argument „unit1.pas“"),
            "after the end of the options": (["--", "--help"], "Unerwartetes Argument „--help“"),
            "Qt's option without its value": (["-platform"], "-platform braucht einen Wert"),
            "not a number": (["--scale", "groß"], "--scale „groß“"),
            "zero": (["--scale", "0"], "--scale „0“"),
            "negative": (["--scale", "-1"], "--scale „-1“"),
            "absurd": (["--scale", "100"], "--scale „100“"),
            "empty": (["--scale", ""], "--scale „“"),
            "empty after equals sign": (["--scale="], "--scale „“"),
            "missing": (["--scale"], "--scale braucht einen Faktor"),
        }
        for case, (args, named) in cases.items():
            with self.subTest(case=case):
                done = self.run_program(*args)
                self.assertEqual(2, done.returncode, done.stderr)
                self.assertEqual("", done.stdout)
                # One line of its own, not Qt's complaint about the missing display.
                self.assertEqual(1, len(done.stderr.splitlines()), done.stderr)
                self.assertTrue(done.stderr.startswith("bitrava: "), done.stderr)
                self.assertIn(named, done.stderr)

    def test_without_a_display_it_says_so_in_one_line_with_status_1(self):
        line = ("bitrava: Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist "
                "gesetzt.\n")
        for args in ([], ["--"], ["--scale", "2"], ["-style", "Fusion"]):
            with self.subTest(args=args):
                done = self.run_program(*args)
                self.assertEqual(1, done.returncode, done.stderr)
                self.assertEqual(line, done.stderr)
                self.assertEqual("", done.stdout)

    def test_a_display_that_does_not_answer_is_named_in_one_line_with_status_1(self):
        unused = unused_display()
        for args, display in (([], unused), (["-display", unused], None)):
            with self.subTest(args=args, display=display):
                done = self.run_program(*args, display=display)
                self.assertEqual(1, done.returncode, done.stderr)
                self.assertEqual(1, len(done.stderr.splitlines()), done.stderr)
                self.assertTrue(done.stderr.startswith(
                    "bitrava: Die grafische Anzeige ist nicht erreichbar"), done.stderr)
                self.assertIn(unused, done.stderr)


class OnAScreenOf1280By800(unittest.TestCase):
    """A laptop's screen under openbox; the program started afresh for each test."""

    DESKTOP = None

    @classmethod
    def setUpClass(cls):
        cls.DESKTOP = desktop.Desktop(width=1280, height=800, window_manager=True)
        cls.addClassCleanup(cls.DESKTOP.stop)
        atexit.register(cls.DESKTOP.stop)
        cls.DESKTOP.start()

    def start(self, args=(), env=None, accessible=False):
        self.program = bitrava.start_for(self, self.DESKTOP, args=args, env=env,
                                         accessible=accessible)

    def settled_main_window(self, slack=0):
        """(client, frame) of the main window once it is framed and centred by its frame,
        within slack pixels: Qt centres an enlarged window in its own, larger pixels."""
        def centred():
            for window_id, name, client in self.program.x_clients():
                frame = self.program.frame_of(window_id, client)
                if name != CAPTION or not frame:
                    continue
                x, y, width, height = frame
                if (abs(x - (1280 - width) // 2) <= slack
                        and abs(y - (800 - height) // 2) <= slack):
                    return client, frame
            return None

        try:
            return bitrava.wait_for("the main window centred by its frame", centred)
        except AssertionError as error:
            raise AssertionError(f"{error}; frames {self.program.x_frames()}; screen: "
                                 f"{bitrava.keep_picture(self.program, self)}") from None

    def bitrava_lines(self):
        """What the program itself said on standard error, once it has ended."""
        return [line for line in self.program.stop().splitlines() if line.startswith("bitrava")]

    def test_a_factor_too_large_starts_with_the_largest_that_fits(self):
        self.start(args=["--scale", "3"])
        client, frame = self.settled_main_window(slack=3)
        x, y, width, height = frame
        self.assertTrue(x >= 0 and y >= 0 and x + width <= 1280 and y + height <= 800,
                        f"frame {frame}")
        # 295 x 310 at the normal size.
        self.assertEqual((708, 744), client[2:])
        self.assertEqual(["bitrava: Mit dem Faktor 3 wäre das Hauptfenster größer als der "
                          "Bildschirm; Bitrava startet mit dem Faktor 2,4."], self.bitrava_lines())

    def test_the_windows_made_again_at_the_factor_that_fits_are_accessible(self):
        self.start(args=["--scale", "3"], accessible=True)
        main = windows.MainWindow(self.program)
        self.assertEqual(8, len(main.rockers()))
        self.program.xdotool("key", "alt+1")
        bitrava.wait_for("the leftmost rocker on", lambda: main.rocker_states() == "10000000")

    def test_a_factor_that_fits_is_kept_without_a_word(self):
        self.start(args=["--scale", "2"])
        client, _ = self.settled_main_window(slack=2)
        self.assertEqual((590, 620), client[2:])
        self.assertEqual([], self.bitrava_lines())

    def test_qts_own_options_still_work(self):
        # The display only on the command line, and an instance name X keeps for the window.
        self.start(args=["-display", self.DESKTOP.display, "-name", "beamer", "-style",
                         "Fusion", "--"], env={"DISPLAY": ""})
        client, _ = self.settled_main_window()
        self.assertEqual((295, 310), client[2:])
        window_id, _ = self.program.x_client_named(CAPTION)
        self.assertEqual(b"beamer\0Bitrava\0", self.program.x_property(window_id, "WM_CLASS"))
        self.assertEqual([], self.bitrava_lines())


if __name__ == "__main__":
    unittest.main()
