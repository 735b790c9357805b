#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the release tarball as a distribution gets it: scripts/dist.sh writes
# it, and it is unpacked twice, in folders of different names and depths, with
# no .git. In the first copy `reuse lint` passes and the test suite builds and
# passes; scripts/package.sh in both copies gives the same .deb byte for byte.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages reuse xz-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tarball=$("$bitrava_root/scripts/dist.sh" "$work" | tail -n 1)
mkdir -p "$work/one" "$work/second/copy"
tar -C "$work/one" -xf "$tarball"
tar -C "$work/second/copy" -xf "$tarball"
first=$(echo "$work"/one/bitrava-*)
second=$(echo "$work"/second/copy/bitrava-*)

(cd "$first" && reuse lint)
"$first/test.sh"
"$first/scripts/package.sh"
"$second/scripts/package.sh"

packages=("$first"/build-package/bitrava_*.deb "$second"/build-package/bitrava_*.deb)
sha256sum "${packages[@]}"
if ! cmp "${packages[@]}"; then
    echo "check-dist: two builds of $(basename "$tarball") give different packages" >&2
    exit 1
fi
echo "check-dist: $(basename "$tarball") passes its tests and gives the same package twice"
