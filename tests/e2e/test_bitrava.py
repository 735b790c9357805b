"""Bitrava on a real X display: real clicks and keys in, the accessibility
interface, the X clipboard and the screen's pixels out.

Run through tests/e2e/run.sh, with Debian's /usr/bin/python3 (python3-pyatspi)."""

import os
import signal
import subprocess
import sys
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitrava  # noqa: E402
import desktop  # noqa: E402

DESKTOP = None
# BITRAVA_E2E_DISPLAY=N pins the display numbers N and N + 1; without it Xvfb
# picks free ones.
PINNED_DISPLAY = int(os.environ["BITRAVA_E2E_DISPLAY"]) if os.environ.get(
    "BITRAVA_E2E_DISPLAY") else None
ARTIFACTS = os.environ.get(
    "BITRAVA_E2E_ARTIFACTS", os.path.join(bitrava.REPOSITORY, "build", "e2e-artifacts")
)


def setUpModule():
    global DESKTOP
    # Noise from the accessibility client library's own imports and calls.
    warnings.filterwarnings("ignore", category=ImportWarning)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    # A plain SIGTERM would end Python without its clean-ups; raising instead
    # lets every started service and program be stopped.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("bitrava e2e: terminated"))
    DESKTOP = desktop.Desktop(display_number=PINNED_DISPLAY)
    unittest.addModuleCleanup(DESKTOP.stop)
    DESKTOP.start()


class ProgramTestCase(unittest.TestCase):
    """Each test gets a freshly started Bitrava on the shared desktop."""

    def setUp(self):
        self.program = bitrava.Bitrava(DESKTOP)
        self.addCleanup(self.program.stop)
        self.program.start()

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
        os.makedirs(ARTIFACTS, exist_ok=True)
        path = os.path.join(ARTIFACTS, f"{type(self).__name__}.{self._testMethodName}.png")
        try:
            self.program.picture(save_as=path)
        except (subprocess.CalledProcessError, OSError) as error:
            return f"(no picture: {error})"
        return path


class StartUp(ProgramTestCase):
    def test_only_the_main_window_is_shown(self):
        windows = self.program.windows()
        self.assertEqual(["Bitrava "], [window.name for window in windows])
        mapped = self.program.x_windows()
        self.assertEqual(["Bitrava "], [name for _, name, _ in mapped])

    def test_main_window_is_centred(self):
        (_, _, (x, y, width, height)), = self.program.x_windows()
        self.assertEqual(((DESKTOP.width - width) // 2, (DESKTOP.height - height) // 2), (x, y))


class Shutdown(ProgramTestCase):
    def test_closing_the_main_window_ends_with_code_zero(self):
        main = self.program.windows_named("Bitrava ")[0]
        self.program.close(main)
        self.assertEqual(0, self.program.wait_exit())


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
