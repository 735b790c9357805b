#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The package's copyright file as debian-copyright.py writes it
from a `reuse spdx` report."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(__file__).resolve().parent / "debian-copyright.py"

DEP5 = """\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Bitrava
Upstream-Contact: Orvane-Software <bitrava@orvane.de>
Source: https://orvane.de/bitrava

Files: resources/bitmaps/*.bmp
Copyright: 2026 Orvane-Software <bitrava@orvane.de>
License: GPL-3.0-or-later
"""

ORVANE = "2026 Orvane-Software <bitrava@orvane.de>"
# Put together, so that reuse does not read the test's data as this file's notice.
TAG = "SPDX-" + "FileCopyrightText: "


def spdx_file(name, licences, copyrights):
    """One file's entry as reuse 1.1 writes it."""
    lines = [f"FileName: ./{name}", "SPDXID: SPDXRef-0", "FileChecksum: SHA1: 0",
             "LicenseConcluded: NOASSERTION"]
    lines += [f"LicenseInfoInFile: {licence}" for licence in licences]
    if copyrights:
        lines.append("FileCopyrightText: <text>" + "\n".join(copyrights) + "</text>")
    else:
        lines.append("FileCopyrightText: NONE")
    return "\n".join(lines)


def spdx_report(*files):
    head = ("SPDXVersion: SPDX-2.1\nDataLicense: CC0-1.0\nSPDXID: SPDXRef-DOCUMENT\n"
            "Creator: Tool: reuse-1.1.2\n")
    return head + "\n" + "\n\n".join(files) + "\n"


def paragraphs(text):
    """The DEP-5 paragraphs as dictionaries, continuation lines joined by newlines."""
    result = []
    for block in text.strip().split("\n\n"):
        fields = {}
        field = None
        for line in block.splitlines():
            if line.startswith(" "):
                fields[field] += "\n" + line[1:]
            else:
                field, _, value = line.partition(":")
                fields[field] = value.strip()
        result.append(fields)
    return result


class DebianCopyrightTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dep5 = os.path.join(self.scratch.name, "dep5")
        self.write_dep5(DEP5)

    def tearDown(self):
        self.scratch.cleanup()

    def write_dep5(self, text):
        with open(self.dep5, "w", encoding="utf-8") as dep5:
            dep5.write(text)

    def generate(self, report):
        return subprocess.run([sys.executable, str(GENERATOR), "--dep5", self.dep5],
                              input=report, capture_output=True, text=True, check=False)

    def files_paragraphs(self, report):
        run = self.generate(report)
        self.assertEqual(run.returncode, 0, run.stderr)
        return [(p["Files"], p["Copyright"], p["License"])
                for p in paragraphs(run.stdout) if "Files" in p]

    def test_header_comes_from_dep5(self):
        run = self.generate(spdx_report(spdx_file("a.cpp", ["GPL-3.0-or-later"], [ORVANE])))
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(paragraphs(run.stdout)[0], {
            "Format": "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
            "Upstream-Name": "Bitrava",
            "Upstream-Contact": "Orvane-Software <bitrava@orvane.de>",
            "Source": "https://orvane.de/bitrava",
        })

    def test_files_paragraphs(self):
        gpl = ["GPL-3.0-or-later"]
        cases = {
            "the largest group is *, the others follow by name": (
                [spdx_file("b.xml", ["CC0-1.0"], [ORVANE]),
                 spdx_file("a.cpp", gpl, [ORVANE]),
                 spdx_file("z.cpp", gpl, [ORVANE]),
                 spdx_file("m.h", gpl, ["2025 Someone Else"])],
                [("*", ORVANE, "GPL-3.0-or-later"),
                 ("b.xml", ORVANE, "CC0-1.0"),
                 ("m.h", "2025 Someone Else", "GPL-3.0-or-later")]),
            "a header's notice and a dep5 notice of the same holder are one group": (
                [spdx_file("a.cpp", gpl, [TAG + ORVANE]),
                 spdx_file("b.bmp", gpl, [ORVANE])],
                [("*", ORVANE, "GPL-3.0-or-later")]),
            "a group of several files lists each": (
                [spdx_file("a.cpp", gpl, [ORVANE]),
                 spdx_file("b.cpp", gpl, [ORVANE]),
                 spdx_file("c.cpp", gpl, [ORVANE]),
                 spdx_file("x/meta.xml", ["CC0-1.0"], [ORVANE]),
                 spdx_file("x/data.xml", ["CC0-1.0"], [ORVANE])],
                [("*", ORVANE, "GPL-3.0-or-later"),
                 ("x/data.xml\nx/meta.xml", ORVANE, "CC0-1.0")]),
            "several holders are one line each": (
                [spdx_file("a.cpp", gpl, [TAG + "2025 B", TAG + ORVANE])],
                [("*", "2025 B\n" + ORVANE, "GPL-3.0-or-later")]),
            "glob characters in a listed name are escaped": (
                [spdx_file("a.cpp", gpl, [ORVANE]),
                 spdx_file("b.cpp", gpl, [ORVANE]),
                 spdx_file("odd*name?.txt", ["CC0-1.0"], [ORVANE])],
                [("*", ORVANE, "GPL-3.0-or-later"),
                 ("odd\\*name\\?.txt", ORVANE, "CC0-1.0")]),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.files_paragraphs(spdx_report(*files)), expected)

    def test_every_licence_used_has_its_text(self):
        run = self.generate(spdx_report(spdx_file("a.cpp", ["GPL-3.0-or-later"], [ORVANE]),
                                        spdx_file("b.cpp", ["GPL-3.0-or-later"], [ORVANE]),
                                        spdx_file("c.xml", ["CC0-1.0"], [ORVANE])))
        self.assertEqual(run.returncode, 0, run.stderr)
        texts = {p["License"].split("\n", 1)[0]: p["License"]
                 for p in paragraphs(run.stdout) if "Files" not in p and "License" in p}
        self.assertEqual(set(texts), {"GPL-3.0-or-later", "CC0-1.0"})
        self.assertIn("/usr/share/common-licenses/GPL-3", texts["GPL-3.0-or-later"])
        self.assertIn("/usr/share/common-licenses/CC0-1.0", texts["CC0-1.0"])

    def test_refuses_what_it_cannot_state(self):
        gpl = ["GPL-3.0-or-later"]
        cases = {
            "a file without a licence": (
                [spdx_file("a.cpp", gpl, [ORVANE]), spdx_file("new.cpp", ["NOASSERTION"], [ORVANE])],
                "new.cpp: no licence"),
            "a file without a copyright": (
                [spdx_file("a.cpp", gpl, [ORVANE]), spdx_file("new.cpp", gpl, [])],
                "new.cpp: no copyright"),
            "a file with two licences": (
                [spdx_file("dual.cpp", ["CC0-1.0", "GPL-3.0-or-later"], [ORVANE])],
                "dual.cpp: more than one licence"),
            "a licence without a Debian notice": (
                [spdx_file("a.cpp", gpl, [ORVANE]), spdx_file("m.c", ["MIT"], [ORVANE])],
                "no notice for the licence MIT"),
            "a listed name with a blank": (
                [spdx_file("a.cpp", gpl, [ORVANE]), spdx_file("b.cpp", gpl, [ORVANE]),
                 spdx_file("my notes.txt", ["CC0-1.0"], [ORVANE])],
                "my notes.txt: a file name with blanks"),
            "an empty report": ([], "lists no files"),
        }
        for name, (files, message) in cases.items():
            with self.subTest(name):
                run = self.generate(spdx_report(*files))
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stdout, "")
                self.assertIn(message, run.stderr)

    def test_refuses_a_dep5_without_format(self):
        self.write_dep5(DEP5.replace("Format:", "Formt:"))
        run = self.generate(spdx_report(spdx_file("a.cpp", ["GPL-3.0-or-later"], [ORVANE])))
        self.assertEqual(run.returncode, 1)
        self.assertIn("no Format field", run.stderr)


if __name__ == "__main__":
    unittest.main()
