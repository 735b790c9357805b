#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the package's Debian changelog from the releases of the AppStream data.

The metainfo's <releases> hold every release's version, date and notes; this
turns them into the changelog that dpkg and the package's documentation want,
one entry a release in the order listed (newest first), each note a bullet:

    debian-changelog.py --package bitrava --maintainer "Name <mail>" \\
        de.orvane.bitrava.metainfo.xml > changelog

Only the untranslated paragraphs and list items of a release's description
are taken; a release without them gets "New upstream release.".
"""

import argparse
import datetime
import email.utils
import re
import sys
import textwrap
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


class ChangelogError(Exception):
    pass


def plain_text(element):
    """The element's text with its inline markup (<em>, <code>) dropped and blanks folded."""
    return re.sub(r"\s+", " ", "".join(element.itertext())).strip()


def release_notes(release):
    notes = []
    description = release.find("description")
    if description is not None:
        for block in description:
            if block.get(LANG) is not None:
                continue
            if block.tag == "p":
                notes.append(plain_text(block))
            elif block.tag in ("ul", "ol"):
                notes += [plain_text(item) for item in block.findall("li")
                          if item.get(LANG) is None]
    notes = [note for note in notes if note]
    return notes or ["New upstream release."]


def release_date(release):
    version = release.get("version")
    text = release.get("date")
    if text is None:
        raise ChangelogError(f"release {version} has no date")
    try:
        day = datetime.date.fromisoformat(text)
    except ValueError as error:
        raise ChangelogError(f"release {version}: the date {text} is not YYYY-MM-DD") from error
    moment = datetime.datetime(day.year, day.month, day.day, tzinfo=datetime.timezone.utc)
    return email.utils.format_datetime(moment)


def write_changelog(metainfo, package, maintainer):
    try:
        component = ElementTree.fromstring(metainfo)
    except ElementTree.ParseError as error:
        raise ChangelogError(f"the AppStream data is not well-formed XML: {error}") from error
    releases = component.findall("releases/release")
    if not releases:
        raise ChangelogError("the AppStream data lists no release")
    entries = []
    for release in releases:
        version = release.get("version")
        if not version or not re.fullmatch(r"[0-9][A-Za-z0-9.+~-]*", version):
            raise ChangelogError(f"a release has no Debian version: {version!r}")
        bullets = "\n".join(textwrap.fill(note, width=79, initial_indent="  * ",
                                          subsequent_indent="    ")
                            for note in release_notes(release))
        entries.append(f"{package} ({version}) unstable; urgency=medium\n\n{bullets}\n\n"
                       f" -- {maintainer}  {release_date(release)}\n")
    return "\n".join(entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--package", required=True, help="the source package's name")
    parser.add_argument("--maintainer", required=True, help='"Name <address>" of each entry')
    parser.add_argument("--output", "-o", help="where to write (default: standard output)")
    parser.add_argument("metainfo", help="the AppStream metainfo file")
    args = parser.parse_args()
    try:
        with open(args.metainfo, encoding="utf-8") as metainfo:
            text = write_changelog(metainfo.read(), args.package, args.maintainer)
    except (ChangelogError, OSError) as error:
        print(f"debian-changelog: {error}", file=sys.stderr)
        return 1
    if args.output:
        with open(args.output, "w", encoding="utf-8") as output:
            output.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
