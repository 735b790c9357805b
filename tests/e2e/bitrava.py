# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava running on a Desktop: started, driven with real X input, read back
through the accessibility interface, and ended."""

import atexit
import os
import subprocess
import time

from Xlib import X, Xatom, display as xdisplay, protocol

import screen

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_PROGRAM = os.path.join(REPOSITORY, "build", "app", "bitrava")
ARTIFACTS = os.environ.get(
    "BITRAVA_E2E_ARTIFACTS", os.path.join(REPOSITORY, "build", "e2e-artifacts")
)


def program_path():
    """BITRAVA_E2E_PROGRAM names another build (or /usr/bin/bitrava) to test."""
    return os.environ.get("BITRAVA_E2E_PROGRAM", DEFAULT_PROGRAM)


def wait_for(what, probe, timeout=10.0):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree changes under our feet while windows open
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise AssertionError(f"timed out waiting for {what}{detail}")
        time.sleep(0.05)


def keep_picture(program, test):
    """Saves the screen for a failing test and returns where, or why there is no picture."""
    os.makedirs(ARTIFACTS, exist_ok=True)
    path = os.path.join(ARTIFACTS, f"{type(test).__name__}.{test._testMethodName}.png")
    try:
        program.picture(save_as=path)
    except (subprocess.CalledProcessError, OSError, ValueError) as error:
        return f"(no picture: {error})"
    return path


def start_for(test, desktop, args=(), env=None, accessible=True):
    """A freshly started Bitrava on the desktop, stopped however the test ends. args are its
    command line, env what it gets in its environment besides the desktop's."""
    program = Bitrava(desktop, args=args, env=env)
    test.addCleanup(program.stop)
    atexit.register(program.stop)
    test.addCleanup(atexit.unregister, program.stop)
    program.start(accessible)
    return program


class Bitrava:
    def __init__(self, desktop, path=None, args=(), env=None):
        self.desktop = desktop
        self.path = path or program_path()
        self.args = list(args)
        self.extra_env = dict(env or {})
        self.process = None
        self._x = None
        self._atspi = None

    def start(self, accessible=True):
        """Starts the program and waits for its main window; accessible=False waits for its X
        window instead and leaves the accessibility interface alone, for a process that
        starts more than one desktop (the accessibility client stays with the first)."""
        env = self.desktop.env
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(self.extra_env)
        self.process = subprocess.Popen(
            [self.path, *self.args], env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
        )
        self._x = xdisplay.Display(self.desktop.display)
        if not accessible:
            wait_for("the main window", lambda: self.x_windows() or self.x_clients() or
                     self._exited_early(),
                     timeout=20)
            return self
        import pyatspi  # only now: it connects to the buses named in our environment

        self._atspi = pyatspi
        wait_for("the main window", lambda: self.windows_named("Bitrava ") or
                 self._exited_early(), timeout=20)
        return self

    def stop(self):
        """Ends the program if it still runs; returns its standard error output."""
        errors = ""
        if self.process:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(5)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait(5)
            errors = self.process.stderr.read().decode(errors="replace")
            self.process.stderr.close()
            self.process = None
        if self._x:
            self._x.close()
            self._x = None
        return errors

    def wait_exit(self, timeout=10.0):
        return self.process.wait(timeout)

    def _exited_early(self):
        if self.process.poll() is not None:
            raise AssertionError(f"bitrava ended at start-up with code {self.process.returncode}")
        return None

    # The accessibility interface.

    @property
    def atspi(self):
        return self._atspi

    def application(self):
        desktop = self._atspi.Registry.getDesktop(0)
        desktop.clearCache()
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is None or app.get_process_id() != self.process.pid:
                    continue
            except Exception:  # an earlier test's program that has gone meanwhile
                continue
            app.clearCache()
            return app
        raise LookupError("bitrava is not on the accessibility bus")

    def windows(self):
        """The program's top-level windows that are on screen."""
        app = self.application()
        found = []
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and self.is_showing(window):
                found.append(window)
        return found

    def windows_named(self, caption):
        return [window for window in self.windows() if window.name == caption]

    def window_with(self, button_name):
        """The shown window that holds a push button of this name, or None."""
        for window in self.windows():
            if self.find(window, self._atspi.ROLE_PUSH_BUTTON, button_name):
                return window
        return None

    def window_with_text(self, text):
        """The shown window that holds a label reading text, or None."""
        for window in self.windows():
            if self.find(window, self._atspi.ROLE_LABEL, text):
                return window
        return None

    def descendants(self, node, role=None):
        found = []
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            if role is None or child.getRole() == role:
                found.append(child)
            found.extend(self.descendants(child, role))
        return found

    def find(self, node, role, name):
        for child in self.descendants(node, role):
            if child.name == name:
                return child
        return None

    def is_showing(self, node):
        return node.getState().contains(self._atspi.STATE_SHOWING)

    def is_enabled(self, node):
        return node.getState().contains(self._atspi.STATE_SENSITIVE)

    def is_active(self, node):
        return node.getState().contains(self._atspi.STATE_ACTIVE)

    def is_checked(self, node):
        return node.getState().contains(self._atspi.STATE_CHECKED)

    def text(self, node):
        try:
            return node.queryText().getText(0, -1)
        except NotImplementedError:
            return node.name

    def selection(self, node):
        """(start, end) of the first selection in a text control, or None."""
        text = node.queryText()
        if text.getNSelections() == 0:
            return None
        return tuple(text.getSelection(0))

    def caret(self, node):
        return node.queryText().caretOffset

    def character_box(self, node, offset):
        """(x, y, width, height) on the screen of one character of a text control."""
        box = node.queryText().getCharacterExtents(offset, self._atspi.DESKTOP_COORDS)
        return tuple(box)

    def extents(self, node):
        """(x, y, width, height) on the screen."""
        box = node.queryComponent().getExtents(self._atspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    # Real X input and the X windows behind the accessible ones.

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.desktop.env, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", "1")

    def click_on(self, node, dx=None, dy=None):
        """Clicks node at (dx, dy) inside it, by default its centre."""
        x, y, width, height = self.extents(node)
        self.click(x + (width // 2 if dx is None else dx), y + (height // 2 if dy is None else dy))

    def drag(self, start, end):
        """Presses the left button at start, moves to end with it held, releases."""
        self.xdotool("mousemove", *start, "mousedown", "1")
        self.xdotool("mousemove", (start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        self.xdotool("mousemove", *end, "mouseup", "1")

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def key(self, *names):
        self.xdotool("key", "--delay", "20", *names)

    def _shown_and_ours(self, window, pid_atom):
        """Whether the X window is mapped and belongs to the program's process."""
        pid = window.get_full_property(pid_atom, Xatom.CARDINAL)
        return (bool(pid) and pid.value[0] == self.process.pid
                and window.get_attributes().map_state == X.IsViewable)

    def x_windows(self):
        """(id, name, (x, y, width, height)) of the program's mapped top-level windows."""
        pid_atom = self._x.intern_atom("_NET_WM_PID")
        found = []
        for window in self._x.screen().root.query_tree().children:
            try:
                if not self._shown_and_ours(window, pid_atom):
                    continue
                box = window.get_geometry()
                geometry = (box.x, box.y, box.width, box.height)
                found.append((window.id, window.get_wm_name(), geometry))
            except Exception:  # the window went away while we looked
                continue
        return found

    # Under a window manager the program's windows sit in frames of its own.

    def x_clients(self):
        """(id, name, (x, y, width, height)) of the program's shown windows that the window
        manager manages; the boxes are client areas in screen coordinates."""
        root = self._x.screen().root
        listed = root.get_full_property(self._x.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        pid_atom = self._x.intern_atom("_NET_WM_PID")
        found = []
        for window_id in (listed.value if listed else []):
            window = self._x.create_resource_object("window", window_id)
            try:
                if not self._shown_and_ours(window, pid_atom):
                    continue
                corner = window.translate_coords(root, 0, 0)
                box = window.get_geometry()
                found.append((window_id, window.get_wm_name(),
                              (-corner.x, -corner.y, box.width, box.height)))
            except Exception:  # the window went away while we looked
                continue
        return found

    def x_frames(self):
        """(id, name, frame) of the program's managed windows in the order the window manager
        took them on, frame being the outer box (x, y, width, height), or None while the
        window manager states no frame."""
        return [(window_id, name, self.frame_of(window_id, box))
                for window_id, name, box in self.x_clients()]

    def x_client_named(self, name):
        for window_id, caption, box in self.x_clients():
            if caption == name:
                return window_id, box
        return None

    def frame_of(self, window_id, box):
        """The outer box (x, y, width, height) of a managed window, as the window manager
        states its frame in _NET_FRAME_EXTENTS; None while it states none."""
        window = self._x.create_resource_object("window", window_id)
        extents = window.get_full_property(self._x.intern_atom("_NET_FRAME_EXTENTS"),
                                           Xatom.CARDINAL)
        if not extents or len(extents.value) != 4:
            return None
        left, right, top, bottom = extents.value
        x, y, width, height = box
        return (x - left, y - top, width + left + right, height + top + bottom)

    def maximise(self, window_id):
        """Asks the window manager to maximise a managed window, as its title bar's
        maximise button does."""
        root = self._x.screen().root
        state = self._x.intern_atom("_NET_WM_STATE")
        message = protocol.event.ClientMessage(
            window=self._x.create_resource_object("window", window_id),
            client_type=state,
            data=(32, [1, self._x.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                       self._x.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]),
        )
        root.send_event(message,
                        event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self._x.flush()

    def x_property(self, window_id, name, kind=X.AnyPropertyType):
        """The values of a property of one of the program's X windows, or None."""
        window = self._x.create_resource_object("window", window_id)
        found = window.get_full_property(self._x.intern_atom(name), kind)
        return found.value if found else None

    def active_x_window(self):
        root = self._x.screen().root
        active = root.get_full_property(self._x.intern_atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        return active.value[0] if active and len(active.value) else None

    def x_window_of(self, node):
        """The X window that shows the accessible top-level window node."""
        extents = self.extents(node)
        for window_id, _, geometry in self.x_windows() + self.x_clients():
            if geometry == extents:
                return window_id
        raise LookupError(f"no X window at {extents}")

    def focus(self, node):
        """Gives the keyboard to the X window behind node; with no window manager
        running nobody else does."""
        self.xdotool("windowfocus", "--sync", self.x_window_of(node))

    def close(self, node):
        """Asks the window to close the way a window manager's close button does."""
        window = self._x.create_resource_object("window", self.x_window_of(node))
        message = protocol.event.ClientMessage(
            window=window,
            client_type=self._x.intern_atom("WM_PROTOCOLS"),
            data=(32, [self._x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]),
        )
        window.send_event(message, event_mask=X.NoEventMask)
        self._x.flush()

    def picture(self, save_as=None):
        return screen.take(self.desktop.env, save_as)

    def clipboard(self):
        return subprocess.run(
            ["xclip", "-o", "-selection", "clipboard"], env=self.desktop.env,
            capture_output=True, check=True, timeout=10,
        ).stdout

    def clipboard_targets(self):
        output = subprocess.run(
            ["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"], env=self.desktop.env,
            capture_output=True, text=True, check=True, timeout=10,
        ).stdout
        return output.split()
