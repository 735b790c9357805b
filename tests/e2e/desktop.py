# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for the end-to-end tests: a virtual X display, a D-Bus
session bus and the accessibility bus, each started here and stopped again
whatever happens in between."""

import atexit
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import warnings


class ServiceError(RuntimeError):
    pass


_PR_SET_PDEATHSIG = 1


def _end_with_parent():
    # Should this process die without running its clean-up (a fatal signal, an
    # abort inside a library), the services it started end with it all the same.
    ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


_SESSION_VARIABLES = ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")


def _read_line(fd, what, timeout=20.0):
    """Reads one line a starting service writes to fd once it is ready."""
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise ServiceError(f"{what} did not report that it is ready")
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            raise ServiceError(f"{what} ended before it was ready")
        data += chunk
    return data.decode().strip()


class Desktop:
    """Xvfb, a session bus and the accessibility bus, as one unit, with openbox as the
    window manager if asked for.

    display_number pins the display; without it Xvfb picks a free one itself. monitors, a
    list of (width, height), splits the display into screens side by side, from the left,
    as a laptop with a projector shows them; the one at index primary is the primary one.
    depth is the screen's colour depth in bits."""

    def __init__(self, width=1024, height=768, display_number=None, window_manager=False,
                 monitors=None, depth=24, primary=0):
        self.primary = primary
        self.monitors = []
        if monitors:
            width = sum(w for w, _ in monitors)
            height = max(h for _, h in monitors)
            left = 0
            for w, h in monitors:
                self.monitors.append((left, 0, w, h))
                left += w
        self.width = width
        self.height = height
        self.depth = depth
        self.display_number = display_number
        self.window_manager = window_manager
        self.display = None
        self.bus_address = None
        self._services = []
        self._runtime_dir = None
        self._saved_env = {}

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        # The accessibility bus puts its socket under XDG_RUNTIME_DIR; a folder of
        # our own keeps it apart from any other session on this machine.
        self._runtime_dir = tempfile.mkdtemp(prefix="bitrava-e2e-")
        self._start_display()
        if self.monitors:
            self._split_into_monitors()
        self._start_session_bus()
        self._start_accessibility_bus()
        if self.window_manager:
            self._start_window_manager()
        # The accessibility client library of this process reads where the buses
        # are from the environment, once, when it first connects.
        self._saved_env = {name: os.environ.get(name) for name in _SESSION_VARIABLES}
        os.environ.update({name: self.env[name] for name in _SESSION_VARIABLES})

    def stop(self):
        """Stops every service this desktop started, newest first."""
        for name, value in self._saved_env.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        self._saved_env = {}
        while self._services:
            name, process = self._services.pop()
            _stop_process_group(process)
        if self._runtime_dir:
            shutil.rmtree(self._runtime_dir, ignore_errors=True)
            self._runtime_dir = None

    def stop_window_manager(self):
        """Stops openbox and leaves the display and the buses running."""
        for service in [entry for entry in self._services if entry[0] == "openbox"]:
            self._services.remove(service)
            _stop_process_group(service[1])

    def start_window_manager(self):
        """Starts openbox on the running display, unless it runs already; it manages the
        windows shown there."""
        if any(name == "openbox" and process.poll() is None for name, process in self._services):
            return
        self._start_window_manager()

    def service_pids(self):
        return [process.pid for _, process in self._services]

    @property
    def env(self):
        """The environment of a program that runs on this desktop."""
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
            env.pop(name, None)
        env.update(
            DISPLAY=self.display,
            DBUS_SESSION_BUS_ADDRESS=self.bus_address,
            XDG_RUNTIME_DIR=self._runtime_dir,
        )
        return env

    def _spawn(self, name, argv, **kwargs):
        # Each service gets a process group of its own, so that stopping it also
        # stops what it started (the accessibility bus launches a bus daemon and
        # the registry).
        process = subprocess.Popen(
            argv,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
            preexec_fn=_end_with_parent,
            **kwargs,
        )
        self._services.append((name, process))
        return process

    def _start_display(self):
        screen = ["-screen", "0", f"{self.width}x{self.height}x{self.depth}", "-nolisten", "tcp"]
        if self.monitors:
            # The server forgets its monitors when it resets, as it does when its last
            # client goes.
            screen.append("-noreset")
        read_fd, write_fd = os.pipe()
        try:
            if self.display_number is not None:
                argv = ["Xvfb", f":{self.display_number}", "-displayfd", str(write_fd)] + screen
            else:
                argv = ["Xvfb", "-displayfd", str(write_fd)] + screen
            self._spawn("Xvfb", argv, pass_fds=(write_fd,))
            os.close(write_fd)
            write_fd = None
            self.display = ":" + _read_line(read_fd, "Xvfb")
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)

    def _split_into_monitors(self):
        # RandR monitors, which Qt reports as screens of their own. The first one takes the
        # display's one output, so that no monitor of the whole display is left beside them.
        for index, (x, y, width, height) in enumerate(self.monitors):
            name = ("*" if index == self.primary else "") + f"MONITOR-{index}"
            millimetres = f"{width}/{width * 254 // 960}x{height}/{height * 254 // 960}"
            subprocess.run(["xrandr", "--setmonitor", name, f"{millimetres}+{x}+{y}",
                            "screen" if index == 0 else "none"],
                           env=self._base_env(), check=True, capture_output=True)

    def _start_session_bus(self):
        read_fd, write_fd = os.pipe()
        try:
            self._spawn(
                "dbus-daemon",
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--print-address={write_fd}"],
                pass_fds=(write_fd,),
                env=self._base_env(),
            )
            os.close(write_fd)
            write_fd = None
            self.bus_address = _read_line(read_fd, "dbus-daemon")
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)

    def _start_accessibility_bus(self):
        self._spawn(
            "at-spi-bus-launcher",
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            env=self.env,
        )
        # Asks whether the name has an owner rather than calling it: a call would
        # make the session bus start a second launcher of its own.
        deadline = time.monotonic() + 20
        while True:
            probe = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"],
                env=self.env, capture_output=True, text=True,
            )
            if probe.returncode == 0 and "boolean true" in probe.stdout:
                return
            if time.monotonic() > deadline:
                raise ServiceError("the accessibility bus did not come up: " + probe.stderr)
            time.sleep(0.05)

    def _start_window_manager(self):
        # Its configuration is the system's; what it writes goes to our own folder.
        env = self.env
        env.update(XDG_CONFIG_HOME=self._runtime_dir, XDG_CACHE_HOME=self._runtime_dir,
                   XDG_DATA_HOME=self._runtime_dir)
        self._spawn("openbox", ["openbox", "--sm-disable"], env=env)
        # It is ready once it has announced itself on the root window with a window that
        # exists: one that stopped leaves its announcement behind.
        deadline = time.monotonic() + 20
        while True:
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            if probe.returncode == 0 and "window id" in probe.stdout:
                check = subprocess.run(["xprop", "-id", probe.stdout.split()[-1], "_NET_WM_NAME"],
                                       env=self.env, capture_output=True, text=True)
                if check.returncode == 0 and "openbox" in check.stdout.lower():
                    return
            if time.monotonic() > deadline:
                raise ServiceError("openbox did not come up: " + probe.stderr)
            time.sleep(0.05)

    def _base_env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self._runtime_dir
        return env


def _stop_process_group(process, grace=5.0):
    for stop in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, stop)
        except ProcessLookupError:
            pass
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            pass


def _interrupt(*_):
    raise KeyboardInterrupt("terminated")


def end_run_on_sigterm():
    """SIGTERM (a CI time-out) ends the run like Ctrl-C: unittest stops at once,
    and atexit still stops the program and the services, which a run that stops
    early leaves to it."""
    signal.signal(signal.SIGTERM, _interrupt)


def start_for_module(**options):
    """Starts a Desktop(**options) for a test module's tests and stops it when
    they end, or when the run ends early."""
    # Noise from the accessibility client library's own imports and calls.
    warnings.filterwarnings("ignore", category=ImportWarning)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    end_run_on_sigterm()
    started = Desktop(**options)
    unittest.addModuleCleanup(started.stop)
    atexit.register(started.stop)
    started.start()
    return started
