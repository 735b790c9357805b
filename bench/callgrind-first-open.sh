#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions of the show-source button's first press and of a second press
# after closing the viewer, from the click until the viewer is painted, with callgrind on
# the offscreen platform: once with one press, once with two, the second press being the
# difference. Where the timed figures move with the machine's load, these repeat.
#
#   bench/callgrind-first-open.sh [build folder]
#
# The profiles are left in first-open-1.callgrind and first-open-2.callgrind in the build
# folder, for callgrind_annotate.
set -euo pipefail
build_dir=${1:-build-bench}

# count <presses> <profile>: the instructions inside the timed openings.
count() {
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QT_QPA_FONTDIR=/usr/share/fonts/truetype \
        valgrind --tool=callgrind --callgrind-out-file="$2" --collect-atstart=no \
        --toggle-collect='*timeOneOpening*' "$build_dir/bench/bitrava_first_open_probe" "$1" >/dev/null 2>&1
    grep -m1 -E '^summary:' "$2" | awk '{print $2}'
}

first=$(count 1 "$build_dir/first-open-1.callgrind")
both=$(count 2 "$build_dir/first-open-2.callgrind")
echo "first opening: $first instructions; opening again: $((both - first))"
