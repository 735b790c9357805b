# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop under openbox with Orca speaking German for one test module, and a test case
that starts Bitrava on it and waits for what Orca says."""

import atexit
import os
import shutil
import tempfile
import unittest

import bitrava
import desktop
import screenreader
from windows import MainWindow

# Orca takes its time: it asks the program back over the bus for most of what it says.
SPOKEN_WITHIN = 30.0

_PINNED_DISPLAY = int(os.environ["BITRAVA_E2E_DISPLAY"]) if os.environ.get(
    "BITRAVA_E2E_DISPLAY") else None

DESKTOP = None
READER = None


def start_for_module():
    """Starts the module's desktop and Orca, both ended with the module, and returns them as
    (desktop, reader); skips the module where Orca or its speech server is not installed."""
    global DESKTOP, READER
    absent = screenreader.missing()
    if absent:
        raise unittest.SkipTest("not installed: " + ", ".join(absent))
    DESKTOP = desktop.start_for_module(display_number=_PINNED_DISPLAY, window_manager=True)
    folder = tempfile.mkdtemp(prefix="bitrava-orca-")
    unittest.addModuleCleanup(shutil.rmtree, folder, ignore_errors=True)
    READER = screenreader.ScreenReader(DESKTOP, folder)
    unittest.addModuleCleanup(READER.stop)
    atexit.register(READER.stop)
    READER.start()
    bitrava.wait_for("Orca to start speaking", READER.utterances, timeout=60)
    return DESKTOP, READER


class SpokenTestCase(unittest.TestCase):
    """Each test starts Bitrava and begins once Orca has presented the decimal field."""

    def setUp(self):
        start = len(READER.utterances())
        self.program = bitrava.start_for(self, DESKTOP)
        self.main = bitrava.wait_for("the main window's controls",
                                     lambda: MainWindow(self.program), timeout=20)
        self.addCleanup(self._keep_debug_file_on_failure)
        # Orca follows the program once it has spoken the focused field.
        self.wait_spoken("Orca to present the decimal field",
                         lambda said: any("Dezimal" in line for line in said), since=start)

    def _keep_debug_file_on_failure(self):
        outcome = getattr(self, "_outcome", None)
        result = getattr(outcome, "result", None)
        if result and (result.failures or result.errors):
            os.makedirs(bitrava.ARTIFACTS, exist_ok=True)
            READER.keep_debug_file(os.path.join(bitrava.ARTIFACTS, "orca-debug.txt"))

    def wait_spoken(self, what, probe, since=0):
        """Waits until probe(what Orca has said since utterance number since) holds."""
        try:
            return bitrava.wait_for(what, lambda: probe(READER.utterances()[since:]),
                                    timeout=SPOKEN_WITHIN)
        except AssertionError as error:
            said = "\n  ".join(READER.utterances()[since:])
            raise AssertionError(f"{error}; Orca said:\n  {said}") from None
