#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the package's machine-readable copyright file (DEP-5).

It reads what `reuse spdx` reports for every file of the source tree, so the
package states exactly the copyright and licence that `reuse lint` checks, and
takes the header (name, contact, source) from the tree's .reuse/dep5.

    reuse spdx | debian-copyright.py --dep5 .reuse/dep5 > copyright

The copyright and licence most files share become the "Files: *" paragraph;
every other combination gets a paragraph of its own listing its files.
"""

import argparse
import re
import sys
from collections import defaultdict

# The notice for each licence, with the place of its full text on Debian.
LICENCE_TEXTS = {
    "GPL-3.0-or-later": """\
This program is free software: you can redistribute it and/or modify
it under the terms of the GNU General Public License as published by
the Free Software Foundation, either version 3 of the License, or
(at your option) any later version.

This program is distributed in the hope that it will be useful,
but WITHOUT ANY WARRANTY; without even the implied warranty of
MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
GNU General Public License for more details.

You should have received a copy of the GNU General Public License
along with this program.  If not, see <https://www.gnu.org/licenses/>.

On Debian systems, the complete text of the GNU General Public
License version 3 can be found in "/usr/share/common-licenses/GPL-3".""",
    "CC0-1.0": """\
To the extent possible under law, the authors have dedicated all
copyright and related and neighboring rights to this work to the public
domain worldwide. This work is distributed without any warranty.

On Debian systems, the complete text of the CC0 1.0 Universal Public
Domain Dedication can be found in "/usr/share/common-licenses/CC0-1.0".""",
}

HEADER_FIELDS = ("Format", "Upstream-Name", "Upstream-Contact", "Source")


class CopyrightError(Exception):
    pass


def parse_spdx(text):
    """Returns {path: (copyright lines, licence)} from an SPDX tag-value document."""
    files = {}
    for block in re.split(r"\n(?=FileName: )", text):
        if not block.startswith("FileName: "):
            continue
        name = block.split("\n", 1)[0][len("FileName: "):].strip()
        if name.startswith("./"):
            name = name[2:]
        licences = re.findall(r"^LicenseInfoInFile: (.+)$", block, re.MULTILINE)
        licences = [licence.strip() for licence in licences
                    if licence.strip() not in ("NONE", "NOASSERTION")]
        if not licences:
            raise CopyrightError(f"{name}: no licence")
        if len(licences) > 1:
            # The SPDX report lists the identifiers without saying whether
            # they combine with AND or OR, so the paragraph cannot be written.
            raise CopyrightError(f"{name}: more than one licence ({', '.join(licences)})")
        match = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block,
                          re.MULTILINE | re.DOTALL)
        lines = []
        if match:
            for line in match.group(1).splitlines():
                line = re.sub(r"^SPDX-FileCopyrightText:\s*", "", line.strip())
                if line and line not in lines:
                    lines.append(line)
        if not lines:
            raise CopyrightError(f"{name}: no copyright")
        files[name] = (tuple(lines), licences[0])
    if not files:
        raise CopyrightError("the SPDX report lists no files")
    return files


def parse_header(text):
    """Returns the fields of the first paragraph of a DEP-5 file that go in the header."""
    header = {}
    for line in text.split("\n\n", 1)[0].splitlines():
        field, _, value = line.partition(":")
        if field in HEADER_FIELDS:
            header[field] = value.strip()
    if "Format" not in header:
        raise CopyrightError("the .reuse/dep5 header has no Format field")
    return header


def file_pattern(name):
    if re.search(r"\s", name):
        raise CopyrightError(f"{name}: a file name with blanks cannot be listed")
    return re.sub(r"([*?\\])", r"\\\1", name)


def continued(values):
    return "\n ".join(values)


def write_copyright(header, files):
    groups = defaultdict(list)
    for name, facts in files.items():
        groups[facts].append(name)
    # The largest group first, as "*"; later paragraphs override it.
    ordered = sorted(groups.items(), key=lambda item: (-len(item[1]), sorted(item[1])[0]))
    paragraphs = ["\n".join(f"{field}: {header[field]}" for field in HEADER_FIELDS
                            if field in header)]
    for index, ((lines, licence), names) in enumerate(ordered):
        patterns = ["*"] if index == 0 else [file_pattern(name) for name in sorted(names)]
        paragraphs.append(f"Files: {continued(patterns)}\n"
                          f"Copyright: {continued(lines)}\n"
                          f"License: {licence}")
    for licence in sorted({licence for _, licence in groups}):
        if licence not in LICENCE_TEXTS:
            raise CopyrightError(f"no notice for the licence {licence}")
        body = [line if line else "." for line in LICENCE_TEXTS[licence].splitlines()]
        paragraphs.append(f"License: {licence}\n {continued(body)}")
    return "\n\n".join(paragraphs) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dep5", required=True, help="the tree's .reuse/dep5")
    parser.add_argument("--output", "-o", help="where to write (default: standard output)")
    parser.add_argument("spdx", nargs="?", help="output of `reuse spdx` (default: standard input)")
    args = parser.parse_args()
    try:
        if args.spdx:
            with open(args.spdx, encoding="utf-8") as report:
                spdx = report.read()
        else:
            spdx = sys.stdin.read()
        with open(args.dep5, encoding="utf-8") as dep5:
            header = parse_header(dep5.read())
        text = write_copyright(header, parse_spdx(spdx))
    except (CopyrightError, OSError) as error:
        print(f"debian-copyright: {error}", file=sys.stderr)
        return 1
    if args.output:
        with open(args.output, "w", encoding="utf-8") as output:
            output.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
