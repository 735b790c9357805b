# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of the virtual display, read pixel by pixel."""

import subprocess


class Picture:
    """A 24-bit picture of the whole screen."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self._pixels = pixels

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self._pixels[offset:offset + 3])

    def count(self, rect, predicate):
        """How many pixels in rect (x, y, width, height) satisfy predicate(r, g, b)."""
        x0, y0, width, height = rect
        return sum(
            1
            for y in range(max(y0, 0), min(y0 + height, self.height))
            for x in range(max(x0, 0), min(x0 + width, self.width))
            if predicate(*self.pixel(x, y))
        )


def _parse_ppm(data):
    # Binary PPM: "P6", width, height, maximum value, one whitespace, then the pixels.
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not a 24-bit binary PPM picture")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, data[position + 1:position + 1 + width * height * 3])


def take(env, save_as=None):
    """Takes a picture of the root window; save_as also keeps it as a PNG file."""
    # At 8 bits a channel: imagemagick writes 16 unless told.
    data = subprocess.run(
        ["import", "-window", "root", "-depth", "8", "ppm:-"],
        env=env, capture_output=True, check=True,
    ).stdout
    if save_as:
        subprocess.run(["convert", "ppm:-", save_as], input=data, check=True)
    return _parse_ppm(data)


def is_red(r, g, b):
    return r >= 140 and g <= 110 and b <= 110 and r - g >= 60


def is_green(r, g, b):
    return g >= 140 and r <= 140 and b <= 140 and g - r >= 60


def is_hint_green(r, g, b):
    """The hint's green ($287730), or its edges blended into the grey window."""
    return g - r >= 25 and g - b >= 25


def lightness(r, g, b):
    return (max(r, g, b) + min(r, g, b)) // 2
