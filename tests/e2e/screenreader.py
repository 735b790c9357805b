# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Orca on a private desktop, speaking through a speech-dispatcher of its own
that writes what it is given into a file instead of sounding it.

What Orca says is read from two places: its debug file, where each utterance
is a line "SPEECH OUTPUT: '...'", and the file the speech server's output
module writes, which holds what reached the synthesiser."""

import os
import re
import shutil
import subprocess
import time

import desktop

ORCA = "/usr/bin/orca"
SPEECH_DISPATCHER = "/usr/bin/speech-dispatcher"
GENERIC_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"

# "SPEECH OUTPUT: 'text'" and, where Orca chose voices, these after it: "'text' {...}" or
# "'text'[{...}]".
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{[^{}]*\}|\[[^\[\]]*\])?$")


def missing():
    """What of Orca and its speech server is not installed here, as a list of paths."""
    return [path for path in (ORCA, SPEECH_DISPATCHER, GENERIC_MODULE) if not os.path.exists(path)]


# The server's own configuration: one output module, the generic one, whose "synthesis" appends
# the text to a file. The server opens a sound device all the same: ALSA's "null" device, which
# takes everything and plays nothing.
_SERVER_CONFIGURATION = """\
CommunicationMethod "unix_socket"
SocketPath "{socket}"
LogLevel 3
LogDir "{folder}"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "de"
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
"""

_MODULE_CONFIGURATION = """\
Debug 0
GenericExecuteSynth "echo \\'$DATA\\' >> {record}"
GenericPunctNone ""
GenericPunctSome ""
GenericPunctMost ""
GenericPunctAll ""
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
"""


# Orca as its launcher starts it, less the launcher's look for other Orcas of this user: the
# launcher refuses to start beside one, and its --replace kills them, wherever they run on this
# machine. The debug file is written line by line, so that it holds what Orca has said so far.
# There is no braille display: Orca would look for one again at everything it presents.
_LAUNCH_ORCA = """\
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
orca.getSettingsManager().activate(None, {"enableBraille": False})
sys.exit(orca.main())
"""


class ScreenReader:
    """speech-dispatcher and Orca on a running desktop.Desktop, in a folder of their own."""

    def __init__(self, on_desktop, folder):
        self.desktop = on_desktop
        self.folder = folder
        self.socket = os.path.join(folder, "speechd.sock")
        self.record = os.path.join(folder, "spoken.txt")
        self.debug_file = os.path.join(folder, "orca-debug.txt")
        self._processes = []

    @property
    def env(self):
        env = self.desktop.env
        home = os.path.join(self.folder, "home")
        env.update(
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            SPEECHD_ADDRESS=f"unix_socket:{self.socket}",
            GSETTINGS_BACKEND="memory",
        )
        return env

    def start(self):
        configuration = os.path.join(self.folder, "speech-dispatcher")
        os.makedirs(os.path.join(configuration, "modules"), exist_ok=True)
        os.makedirs(os.path.join(self.folder, "home", ".config"), exist_ok=True)
        with open(os.path.join(configuration, "speechd.conf"), "w") as out:
            out.write(_SERVER_CONFIGURATION.format(socket=self.socket, folder=self.folder))
        with open(os.path.join(configuration, "modules", "recorder.conf"), "w") as out:
            out.write(_MODULE_CONFIGURATION.format(record=self.record))
        open(self.record, "w").close()
        self._spawn([SPEECH_DISPATCHER, "--run-single", "--timeout", "0",
                     "--config-dir", configuration, "--socket-path", self.socket,
                     "--communication-method", "unix_socket"])
        deadline = time.monotonic() + 20
        while not os.path.exists(self.socket):
            if time.monotonic() > deadline:
                raise desktop.ServiceError("speech-dispatcher did not open its socket")
            time.sleep(0.05)
        self._spawn(["/usr/bin/python3", "-c", _LAUNCH_ORCA, self.debug_file])
        return self

    def stop(self):
        while self._processes:
            desktop._stop_process_group(self._processes.pop())

    def _spawn(self, argv):
        process = subprocess.Popen(
            argv, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=desktop._end_with_parent,
        )
        self._processes.append(process)
        return process

    # What was said.

    def debug_lines(self):
        try:
            with open(self.debug_file, errors="replace") as debug:
                return debug.read().splitlines()
        except FileNotFoundError:
            return []

    def utterances(self):
        """Everything Orca has spoken so far, oldest first, as its debug file states it."""
        found = []
        for line in self.debug_lines():
            match = _SPOKEN.search(line)
            if match:
                found.append(match.group(1))
        return found

    def synthesised(self):
        """The texts the speech server handed to its output module so far."""
        with open(self.record, errors="replace") as record:
            return [line.rstrip("\n") for line in record]

    def keep_debug_file(self, path):
        shutil.copyfile(self.debug_file, path)
