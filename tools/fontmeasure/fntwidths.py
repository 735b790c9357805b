#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Widths of the windows' fixed texts in a Windows bitmap font (.fon), as Windows lays them out.

    tools/fontmeasure/fntwidths.py /usr/share/wine/fonts/sserife.fon

Wine's sserife.fon (Debian's fonts-wine) is MS Sans Serif at 96 dots per inch, with its cell
heights and advance widths: the yardstick for bitrava_fontmeasure's figures. Qt misreads the
advances of bitmap fonts, so they are read here from the font resources themselves. Bold is
Windows' emboldening of a bitmap font: one pixel wider per character.
"""

import struct
import sys

TEXTS = [
    "Schalter anklicken oder .....",
    "128",
    "Addition: 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1",
    "Dual: 11111111",
    "Dezimal:",
    "0",
    "..... Zahl (0..255) eingeben",
    "und ENTER dr\u00fccken",
    "Source-Code anzeigen",
    "Orvane-Software",
    "Markierung in Zwischenablage kopieren",
    "Original-Code wiederherstellen",
    "Suchen",
]


def fonts_in(data):
    """Yields (points, cell height, internal leading, widths by byte) of each 96 dpi font."""
    for offset in range(len(data) - 0x94):
        version, size = struct.unpack_from("<HI", data, offset)
        if version not in (0x200, 0x300) or size > len(data) - offset:
            continue
        points, vertical, horizontal = struct.unpack_from("<HHH", data, offset + 0x44)
        if (vertical, horizontal) != (96, 96) or not 6 <= points <= 24:
            continue
        internal_leading, = struct.unpack_from("<H", data, offset + 0x4C)
        cell_height, = struct.unpack_from("<H", data, offset + 0x58)
        first, last = data[offset + 0x5F], data[offset + 0x60]
        if first > last:
            continue
        table = offset + (0x76 if version == 0x200 else 0x94)
        entry = 4 if version == 0x200 else 6
        if table + (last - first + 1) * entry > len(data):
            continue
        widths = {c: struct.unpack_from("<H", data, table + (c - first) * entry)[0]
                  for c in range(first, last + 1)}
        # The character table of a real font holds widths of a few pixels each.
        if not all(0 < widths.get(c, 0) < 64 for c in b"Aa0 "):
            continue
        yield points, cell_height, internal_leading, widths


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    for points, cell_height, internal_leading, widths in fonts_in(data):
        print(f"{points} pt: lines {cell_height} px, character height "
              f"{cell_height - internal_leading} px")
        for text in TEXTS:
            encoded = text.encode("cp1252")
            regular = sum(widths.get(c, 0) for c in encoded)
            print(f"  {regular:4d}  bold {regular + len(encoded):4d}  {text}")


if __name__ == "__main__":
    main()
