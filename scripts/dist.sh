#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the release tarball bitrava-<version>.tar.xz into OUTDIR (default: the
# current folder) and prints its path last. It holds the committed tree, HEAD,
# in a folder bitrava-<version>/, with the version of project() in
# CMakeLists.txt. The same commit gives the same tarball byte for byte.
#
#     scripts/dist.sh [OUTDIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
outdir=${1:-.}

version=$(git -C "$root" show HEAD:CMakeLists.txt |
    sed -n 's/^project([A-Za-z]* VERSION \([^ )]*\).*/\1/p')
if [ -z "$version" ]; then
    echo "dist: CMakeLists.txt of HEAD names no version in project()" >&2
    exit 1
fi
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "dist: the tree has uncommitted changes; the tarball holds HEAD without them" >&2
fi

mkdir -p "$outdir"
tarball=$(cd "$outdir" && pwd)/bitrava-$version.tar.xz
# Every file's time is the commit's; one xz thread writes the same stream every time.
git -C "$root" archive --format=tar --prefix="bitrava-$version/" HEAD | xz -9 -T1 >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
