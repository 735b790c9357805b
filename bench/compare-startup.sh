#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times Bitrava's start-up against the floor that Qt itself sets: the start-up probe
# (both windows created, the listing coloured, the converter window painted) and a
# window of the same size holding one label, run alternately as whole processes, first
# on the offscreen platform, then on a virtual X display that this script starts and
# stops. Prints the median wall time and the median peak memory of each and their
# ratios; and the peak memory of Bitrava once it has also done what it does ahead while
# idle after that first paint (the first-open probe, left alone for a moment, never
# pressing the button).
#
#   bench/compare-startup.sh [--check] [runs]
#
# runs: timed runs of each program per platform (default 15, at least 10), after two
# warm-up runs of each. --check: exit with status 2 when a target is missed.
# BITRAVA_BENCH_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/benchsetup.sh"

read_bench_arguments compare-startup 10 "$@"

# At most this many times the floor's wall time and peak memory.
wall_target=1.15
memory_target=1.06

build_bench
probe=$build_dir/bench/bitrava_startup_probe
floor=$build_dir/bench/bitrava_floor_window
idle=$build_dir/bench/bitrava_first_open_probe
# How long the idle probe leaves Bitrava to itself after the converter window's first
# paint, in milliseconds; the preparation takes a few.
idle_pause=200

work=$(mktemp -d)
display_pid=""
cleanup() {
    if [ -n "$display_pid" ]; then
        kill "$display_pid" 2>/dev/null || true
        wait "$display_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# run_once <program> [arguments...]: one whole run; appends "wall-microseconds
# peak-kilobytes" to $work/<program name>.
run_once() {
    local program=$1 name start end
    shift
    name=$(basename "$program")
    start=$(date +%s%N)
    if ! timeout 30 /usr/bin/time -f %M -o "$work/peak" "$program" "$@" >"$work/out" 2>&1; then
        echo "compare-startup: $name failed:" >&2
        cat "$work/out" "$work/peak" >&2
        exit 1
    fi
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n 1 "$work/peak")" >>"$work/$name"
}

# median <column>: the median of one column of the numbers on standard input.
median() {
    cut -d ' ' -f "$1" | sort -n | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

missed=0

# measure <platform label>: warm-up, then alternate the two programs, each order
# as often as the other, and print the figures.
measure() {
    local label=$1 i
    rm -f "$work/$(basename "$probe")" "$work/$(basename "$floor")" "$work/$(basename "$idle")"
    for i in 1 2; do
        run_once "$probe"
        run_once "$floor"
        run_once "$idle" 0 "$idle_pause"
    done
    rm -f "$work/$(basename "$probe")" "$work/$(basename "$floor")" "$work/$(basename "$idle")"
    for ((i = 0; i < runs; i++)); do
        if ((i % 2)); then
            run_once "$floor"
            run_once "$probe"
        else
            run_once "$probe"
            run_once "$floor"
        fi
        run_once "$idle" 0 "$idle_pause"
    done

    local probe_wall probe_peak floor_wall floor_peak idle_peak
    probe_wall=$(median 1 <"$work/$(basename "$probe")")
    probe_peak=$(median 2 <"$work/$(basename "$probe")")
    floor_wall=$(median 1 <"$work/$(basename "$floor")")
    floor_peak=$(median 2 <"$work/$(basename "$floor")")
    idle_peak=$(median 2 <"$work/$(basename "$idle")")
    awk -v label="$label" -v runs="$runs" -v pw="$probe_wall" -v pp="$probe_peak" \
        -v fw="$floor_wall" -v fp="$floor_peak" -v ip="$idle_peak" -v wt="$wall_target" \
        -v mt="$memory_target" '
        function verdict(r, t) { return r <= t ? "met" : "MISSED" }
        BEGIN {
            wr = pw / fw; mr = pp / fp; ir = ip / fp
            printf "%s, median of %d runs each\n", label, runs
            printf "  %-22s %12s %14s\n", "", "wall ms", "peak MiB"
            printf "  %-22s %12.1f %14.1f\n", "window with one label", fw / 1000, fp / 1024
            printf "  %-22s %12.1f %14.1f\n", "Bitrava", pw / 1000, pp / 1024
            printf "  %-22s %11.3fx %13.3fx\n", "ratio", wr, mr
            printf "  %-22s %8.2fx %s %9.2fx %s\n", "target", wt, verdict(wr, wt), mt,
                   verdict(mr, mt)
            printf "  %-22s %12s %14.1f\n", "Bitrava, after idle", "", ip / 1024
            printf "  %-22s %12s %13.3fx %s\n", "ratio", "", ir, verdict(ir, mt)
            exit (wr <= wt && mr <= mt) ? 0 : 3
        }' || missed=1
}

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"

QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype measure "offscreen platform"

start_virtual_display "$work" || { display_pid=$bitrava_display_pid; exit 1; }
display_pid=$bitrava_display_pid
QT_QPA_PLATFORM=xcb measure "Xvfb (xcb platform)"

if [ "$check" = 1 ] && [ "$missed" = 1 ]; then
    exit 2
fi
