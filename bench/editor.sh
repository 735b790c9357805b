#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The viewer's editor holding the texts of bitrava_editor_bench: each key against one frame,
# each command on the whole text against 100 ms, and the processor time the program takes
# while nobody touches it against one per cent of a core. On the offscreen platform, on a
# virtual X display, and on it under openbox where that is installed.
#
#   bench/editor.sh [--check] [repetitions]
#
# repetitions: of the whole benchmark on each platform, default 1; each key and command is
# timed ten times a repetition, and the figures are the medians. --check: exit with status 2
# when a budget is missed. BITRAVA_BENCH_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/benchsetup.sh"

if [ $# -eq 0 ] || { [ $# -eq 1 ] && [ "$1" = --check ]; }; then
    set -- "$@" 1
fi
read_bench_arguments editor 1 "$@"

build_bench
make_bench_scratch

status=0
measure() {
    local label=$1 figures="$work/editor-$RANDOM.json"
    if ! "$build_dir/bench/bitrava_editor_bench" --benchmark_repetitions="$runs" \
        --benchmark_format=json >"$figures" 2>"$work/err"; then
        echo "editor: bitrava_editor_bench failed on the $label:" >&2
        cat "$figures" "$work/err" >&2
        exit 1
    fi
    echo
    echo "$label"
    python3 "$bitrava_root/bench/editor_table.py" "$figures" || status=$?
    if [ "$status" != 0 ] && [ "$status" != 3 ]; then
        exit 1
    fi
}

measure_on_each_platform "$work"

if [ "$status" = 3 ] && [ "$check" = 1 ]; then
    exit 2
fi
