#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The release date that the manual pages and the AppStream data show, as
packaging/releasedate.cmake reads it from the latest entry of the changelog."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "packaging" / "releasedate.cmake"
CMAKE = sys.argv.pop(1) if len(sys.argv) > 1 else "cmake"


def entry(version, date):
    return (f"bitrava ({version}) unstable; urgency=medium\n\n  * A release.\n\n"
            f" -- Orvane-Software <bitrava@orvane.de>  {date}\n")


class ReleaseDateTest(unittest.TestCase):
    def release_date(self, changelog, version="1.0.0"):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "changelog")
            with open(path, "w", encoding="utf-8") as out:
                out.write(changelog)
            return subprocess.run([CMAKE, f"-DCHANGELOG={path}", f"-DVERSION={version}",
                                   "-P", str(SCRIPT)],
                                  capture_output=True, text=True, check=False)

    def test_the_latest_entry_gives_the_date(self):
        cases = {
            "as dch writes it": (entry("1.0.0", "Tue, 22 Dec 2026 12:00:00 +0100"),
                                 "2026-12-22"),
            "an early day in an early month": (entry("1.0.0", "Tue, 05 Jan 2027 09:30:00 +0100"),
                                               "2027-01-05"),
            "the month before October": (entry("1.0.0", "Wed, 30 Sep 2026 23:59:59 -0700"),
                                         "2026-09-30"),
            "an older entry below": (entry("1.0.0", "Mon, 01 Mar 2027 08:00:00 +0100") + "\n" +
                                     entry("0.9.0", "Tue, 22 Dec 2026 12:00:00 +0100"),
                                     "2027-03-01"),
        }
        for name, (changelog, date) in cases.items():
            with self.subTest(name):
                run = self.release_date(changelog)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stdout.strip(), date)

    def test_refuses_an_entry_it_cannot_read(self):
        cases = {
            "another version": (entry("0.9.0", "Tue, 22 Dec 2026 12:00:00 +0100"),
                                "is not for 1.0.0"),
            "no trailer": ("bitrava (1.0.0) unstable; urgency=medium\n\n  * A release.\n",
                           "has no date"),
            "a day without its leading zero": (entry("1.0.0", "Sat, 5 Dec 2026 12:00:00 +0100"),
                                               "has no date"),
            "an unknown month": (entry("1.0.0", "Tue, 22 Dez 2026 12:00:00 +0100"),
                                 "has no date"),
        }
        for name, (changelog, message) in cases.items():
            with self.subTest(name):
                run = self.release_date(changelog)
                self.assertNotEqual(run.returncode, 0)
                self.assertEqual(run.stdout, "")
                self.assertIn(message, " ".join(run.stderr.split()))


if __name__ == "__main__":
    unittest.main()
