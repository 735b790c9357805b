#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The package's Debian changelog as debian-changelog.py writes it from the
releases of the AppStream data, read back by dpkg's own changelog parser."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(__file__).resolve().parent / "debian-changelog.py"
MAINTAINER = "Orvane-Software <bitrava@orvane.de>"


def metainfo(releases):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<component type="desktop-application">\n  <id>de.orvane.bitrava</id>\n'
            f"  <releases>\n{releases}\n  </releases>\n</component>\n")


class DebianChangelogTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.metainfo = os.path.join(self.scratch.name, "metainfo.xml")
        self.changelog = os.path.join(self.scratch.name, "changelog")

    def tearDown(self):
        self.scratch.cleanup()

    def generate(self, releases):
        with open(self.metainfo, "w", encoding="utf-8") as out:
            out.write(metainfo(releases))
        return subprocess.run([sys.executable, str(GENERATOR), "--package", "bitrava",
                               "--maintainer", MAINTAINER, "--output", self.changelog,
                               self.metainfo],
                              capture_output=True, text=True, check=False)

    def parsed(self, *options):
        """What dpkg-parsechangelog reads from the written changelog."""
        run = subprocess.run(["dpkg-parsechangelog", "-l", self.changelog, *options],
                             capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")
        return run.stdout.rstrip("\n")

    def test_entries_as_dpkg_reads_them(self):
        run = self.generate(
            '<release version="1.1.0" date="2027-03-01"><description>'
            "<p>Searches wrap <em>around</em>.</p><p xml:lang=\"de\">Die Suche springt um.</p>"
            "<ul><li>Ctrl+Y redoes.</li><li xml:lang=\"de\">Strg+Y.</li>"
            "<li>The field takes hexadecimal input.</li></ul>"
            "</description></release>\n"
            '<release version="1.0.0" date="2026-12-22"/>')
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.parsed("-S", "Source"), "bitrava")
        self.assertEqual(self.parsed("-S", "Version"), "1.1.0")
        self.assertEqual(self.parsed("-S", "Distribution"), "unstable")
        self.assertEqual(self.parsed("-S", "Maintainer"), MAINTAINER)
        # 2027-03-01 00:00 UTC, what a reproducible build takes for SOURCE_DATE_EPOCH.
        self.assertEqual(self.parsed("-S", "Timestamp"), "1803859200")
        self.assertEqual(self.parsed("-S", "Changes").splitlines()[3:], [
            "  * Searches wrap around.",
            "  * Ctrl+Y redoes.",
            "  * The field takes hexadecimal input."])
        self.assertEqual(self.parsed("--offset", "1", "--count", "1", "-S", "Version"), "1.0.0")
        self.assertEqual(self.parsed("--offset", "1", "--count", "1", "-S", "Timestamp"), "1797897600")
        self.assertEqual(self.parsed("--offset", "1", "--count", "1", "-S", "Changes").splitlines()[3:],
                         ["  * New upstream release."])

    def test_long_notes_wrap_under_their_bullet(self):
        note = " ".join(["word"] * 40)
        run = self.generate(f'<release version="1.0.0" date="2026-12-22"><description>'
                            f"<p>{note}</p></description></release>")
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(self.changelog, encoding="utf-8") as changelog:
            lines = changelog.read().splitlines()
        body = [line for line in lines[2:] if line.startswith("  ")]
        self.assertGreater(len(body), 1)
        self.assertTrue(body[0].startswith("  * word"))
        self.assertTrue(all(line.startswith("    word") for line in body[1:]))
        self.assertTrue(all(len(line) <= 79 for line in lines))
        self.assertEqual(" ".join(line.strip(" *") for line in body), note)

    def test_refuses_what_it_cannot_state(self):
        cases = {
            "no release": ("", "lists no release"),
            "a release without a date": ('<release version="1.0.0"/>', "1.0.0 has no date"),
            "a date that is not a day": ('<release version="1.0.0" date="22.12.2026"/>',
                                         "is not YYYY-MM-DD"),
            "a release without a version": ('<release date="2026-12-22"/>',
                                            "has no Debian version"),
            "a version dpkg refuses": ('<release version="1.0 beta" date="2026-12-22"/>',
                                       "has no Debian version"),
            "broken XML": ('<release version="1.0.0" date="2026-12-22">',
                           "not well-formed"),
        }
        for name, (releases, message) in cases.items():
            with self.subTest(name):
                run = self.generate(releases)
                self.assertEqual(run.returncode, 1)
                self.assertIn(message, run.stderr)
                self.assertFalse(os.path.exists(self.changelog))


if __name__ == "__main__":
    unittest.main()
