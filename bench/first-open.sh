#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the show-source button as a user meets it: in each of `runs` fresh processes, the
# first press (a moment after the converter window has been painted) and a second press
# after closing the viewer, each from the click until the viewer's picture is on the
# screen. First on the offscreen platform, then on a virtual X display that this script
# starts and stops, then on the same display under openbox when it is installed. Each
# Bitrava process alternates with one of bitrava_open_floor, a plain Qt window of the
# viewer's size opened the same way: what the window system and Qt take whatever the
# program does. Prints the medians, Bitrava's slowest run, the floor's medians and how far
# Bitrava's first opening is behind the floor's.
#
#   bench/first-open.sh [--check] [runs]
#
# runs: processes per platform (default 15, at least 5), after two warm-up runs.
# --check: exit with status 2 when a median first opening misses its budget on a platform.
# BITRAVA_BENCH_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/benchsetup.sh"

read_bench_arguments first-open 5 "$@"

# Bitrava's median first opening until painted at most this many milliseconds (one frame
# at 60 Hz) behind the floor's, on every platform.
first_budget=16.7

build_bench
probe=$build_dir/bench/bitrava_first_open_probe
floor=$build_dir/bench/bitrava_open_floor

make_bench_scratch

missed=0

# measure <platform label>: warm-up, then `runs` processes of Bitrava and of the floor,
# alternately; prints the figures.
measure() {
    local label=$1 i
    for i in 1 2; do
        timeout 30 "$probe" >/dev/null 2>&1
        timeout 30 "$floor" >/dev/null 2>&1
    done
    : >"$work/times"
    : >"$work/floor-times"
    for ((i = 0; i < runs; i++)); do
        run_probe "$probe" "$work/times"
        run_probe "$floor" "$work/floor-times"
    done
    awk -v label="$label" -v runs="$runs" -v budget="$first_budget" '
        function median(v, n,   i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        FNR == 1 { file++ }
        file == 1 { first[FNR] = $1; again[FNR] = $2; if ($1 > worst) worst = $1; if ($2 > worst2) worst2 = $2 }
        file == 2 { ffirst[FNR] = $1; fagain[FNR] = $2 }
        END {
            f = median(first, runs) / 1000; a = median(again, runs) / 1000
            ff = median(ffirst, runs) / 1000; fa = median(fagain, runs) / 1000
            printf "%s, %d processes each\n", label, runs
            printf "  %-28s %9s %10s %9s\n", "", "median ms", "slowest ms", "floor ms"
            printf "  %-28s %9.1f %10.1f %9.1f\n", "first opening until painted", f, worst / 1000, ff
            printf "  %-28s %9.1f %10.1f %9.1f\n", "opening again", a, worst2 / 1000, fa
            printf "  %-28s %9.1f %s\n", "first opening behind floor", f - ff,
                   sprintf("(budget %.1f: %s)", budget, f - ff <= budget ? "met" : "MISSED")
            exit f - ff <= budget ? 0 : 3
        }' "$work/times" "$work/floor-times" || missed=1
}

# run_probe <program> <file>: one process, its line of times appended to the file.
run_probe() {
    if ! timeout 30 "$1" >>"$2" 2>"$work/err"; then
        echo "first-open: $(basename "$1") failed:" >&2
        cat "$work/err" >&2
        exit 1
    fi
}

measure_on_each_platform "$work"

if [ "$check" = 1 ] && [ "$missed" = 1 ]; then
    exit 2
fi
