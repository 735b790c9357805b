# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Bitrava's windows as a user sees them: the controls found through the
accessibility interface by role, caption and place, never by internal names."""

PLACE_VALUES = (128, 64, 32, 16, 8, 4, 2, 1)
CHECKABLE_ROLES = ("check box", "toggle button", "radio button", "switch")
TEXT_ROLES = ("text", "entry", "password text", "document text", "editbar")
RESET_BUTTON_NAME = "Zur\u00fccksetzen auf 0"


def _window_relative(program, window, node):
    wx, wy, _, _ = program.extents(window)
    x, y, width, height = program.extents(node)
    return (x - wx, y - wy, width, height)


class MainWindow:
    def __init__(self, program):
        self.program = program
        self.node = program.window_with("Source-Code anzeigen")
        if self.node is None:
            raise LookupError("the main window is not shown")

    def _controls(self, roles):
        return [node for node in self.program.descendants(self.node)
                if node.getRoleName() in roles]

    def rockers(self):
        """The eight rockers from left (128) to right (1)."""
        rockers = self._controls(CHECKABLE_ROLES)
        rockers.sort(key=lambda node: self.program.extents(node)[0])
        if len(rockers) != 8:
            raise LookupError(f"expected 8 rockers, found {len(rockers)}")
        return rockers

    def rocker_states(self):
        """The rockers' checked states as a bit string, leftmost first."""
        return "".join("1" if self.program.is_checked(node) else "0" for node in self.rockers())

    def field(self):
        fields = self._controls(TEXT_ROLES)
        if len(fields) != 1:
            raise LookupError(f"expected one decimal field, found {len(fields)}")
        return fields[0]

    def field_text(self):
        return self.program.text(self.field())

    def label_at(self, left, top):
        """The label whose upper-left corner is at (left, top) in the window."""
        for node in self._controls(("label",)):
            x, y, _, _ = _window_relative(self.program, self.node, node)
            if abs(x - left) <= 2 and abs(y - top) <= 2:
                return node
        raise LookupError(f"no label at {left}, {top}")

    def dual_text(self):
        return self.label_at(47, 145).name

    def addition_text(self):
        """The breakdown; while it is empty its label is hidden, so that nobody hears it."""
        labels = self._controls(("label",))
        if any(node.name == "" and not self.program.is_showing(node) for node in labels):
            return ""
        return self.label_at(47, 115).name

    def reset_button(self):
        """The button captioned "0", named for a screen reader by what it does."""
        return self.program.find(self.node, self.program.atspi.ROLE_PUSH_BUTTON,
                                 RESET_BUTTON_NAME)

    def show_source_button(self):
        return self.program.find(self.node, self.program.atspi.ROLE_PUSH_BUTTON,
                                 "Source-Code anzeigen")

    def state(self):
        """Everything the window shows about the current value, for one comparison."""
        return {
            "rockers": self.rocker_states(),
            "field": self.field_text(),
            "dual": self.dual_text(),
            "addition": self.addition_text(),
            "reset enabled": self.program.is_enabled(self.reset_button()),
        }

    def enter(self, text):
        """Replaces the field's text by typing, then presses Enter."""
        self.program.click_on(self.field())
        self.program.focus(self.node)
        self.program.key("ctrl+a", "BackSpace")
        if text:
            self.program.type(text)
        self.program.key("Return")


def expected_state(value, field=None):
    """What the main window shows for value (0 to 255) once it is in step."""
    bits = format(value, "08b")
    terms = [str(place) for place, bit in zip(PLACE_VALUES, bits) if bit == "1"]
    return {
        "rockers": bits,
        "field": str(value) if field is None else field,
        "dual": "Dual: " + bits,
        "addition": "Addition: " + " + ".join(terms) if terms else "",
        "reset enabled": value != 0,
    }


COPY_ALL = "Alles in Zwischenablage kopieren"
COPY_SELECTION = "Markierung in Zwischenablage kopieren"


class Viewer:
    def __init__(self, program):
        self.program = program
        self.node = program.window_with("Original-Code wiederherstellen")
        if self.node is None:
            raise LookupError("the viewer is not shown")

    def editor(self):
        editors = [node for node in self.program.descendants(self.node)
                   if node.getRoleName() in TEXT_ROLES]
        if len(editors) != 1:
            raise LookupError(f"expected one editor, found {len(editors)}")
        return editors[0]

    def button(self, name):
        return self.program.find(self.node, self.program.atspi.ROLE_PUSH_BUTTON, name)

    def copy_button(self):
        return self.button(COPY_ALL) or self.button(COPY_SELECTION)


class FindDialog:
    def __init__(self, program):
        self.program = program
        self.node = program.window_with("Weitersuchen")
        if self.node is None:
            raise LookupError("the find dialog is not shown")

    def field(self):
        fields = [node for node in self.program.descendants(self.node)
                  if node.getRoleName() in TEXT_ROLES]
        if len(fields) != 1:
            raise LookupError(f"expected one find field, found {len(fields)}")
        return fields[0]

    def find_next_button(self):
        return self.program.find(self.node, self.program.atspi.ROLE_PUSH_BUTTON, "Weitersuchen")
