#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times Bitrava's start-up against the floor that Qt itself sets: the start-up probe
# (both windows created, the listing coloured, the converter window painted) and a
# window of the same size holding one label, run alternately as whole processes, first
# on the offscreen platform, then on a virtual X display that this script starts and
# stops, without a window manager and under openbox where it is installed. Prints the
# median time until each window was visible (from the moment the process became the
# program until its first paint pass had ended), the median peak memory, and their
# ratios; the whole run's wall time (with the shutdown, and the
# starting of the process by timeout and time) for comparison; and the peak memory of
# Bitrava once it has also done what it does ahead while idle after that first paint
# (the first-open probe, left alone for a moment, never pressing the button).
#
#   bench/compare-startup.sh [--check] [runs]
#
# runs: timed runs of each program per platform (default 15, at least 10), after two
# warm-up runs of each. --check: exit with status 2 when a target is missed.
# BITRAVA_BENCH_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/benchsetup.sh"

read_bench_arguments compare-startup 10 "$@"

# At most this many times the floor's time until visible and its peak memory.
wall_target=1.15
memory_target=1.06

build_bench
timed_exec=$build_dir/bench/bitrava_timed_exec
probe=$build_dir/bench/bitrava_startup_probe
floor=$build_dir/bench/bitrava_floor_window
idle=$build_dir/bench/bitrava_first_open_probe
# How long the idle probe leaves Bitrava to itself after the converter window's first
# paint, in milliseconds; the preparation takes a few.
idle_pause=200

make_bench_scratch

# run_once <program> [arguments]: appends "<whole-process wall us> <peak KiB> <us until
# the window was visible>" to a file named after the program. The probes print the last
# figure themselves, measured from the moment bitrava_timed_exec became the program.
run_once() {
    local program=$1 name start end visible
    shift
    name=$(basename "$program")
    start=$(date +%s%N)
    if ! timeout 30 /usr/bin/time -f %M -o "$work/peak" "$timed_exec" "$program" "$@" \
        >"$work/out" 2>"$work/err"; then
        echo "compare-startup: $name failed:" >&2
        cat "$work/out" "$work/err" "$work/peak" >&2
        exit 1
    fi
    end=$(date +%s%N)
    visible=$(head -n 1 "$work/out")
    if [ "$program" != "$idle" ] && ! [ "$visible" -gt 0 ] 2>/dev/null; then
        echo "compare-startup: $name printed no time until visible:" >&2
        cat "$work/out" "$work/err" >&2
        exit 1
    fi
    echo "$(((end - start) / 1000)) $(tail -n 1 "$work/peak") ${visible:-0}" >>"$work/$name"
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

    local probe_wall probe_peak probe_visible floor_wall floor_peak floor_visible idle_peak
    probe_wall=$(median 1 <"$work/$(basename "$probe")")
    probe_peak=$(median 2 <"$work/$(basename "$probe")")
    probe_visible=$(median 3 <"$work/$(basename "$probe")")
    floor_wall=$(median 1 <"$work/$(basename "$floor")")
    floor_peak=$(median 2 <"$work/$(basename "$floor")")
    floor_visible=$(median 3 <"$work/$(basename "$floor")")
    idle_peak=$(median 2 <"$work/$(basename "$idle")")
    awk -v label="$label" -v runs="$runs" -v pv="$probe_visible" -v pw="$probe_wall" \
        -v pp="$probe_peak" -v fv="$floor_visible" -v fw="$floor_wall" -v fp="$floor_peak" \
        -v ip="$idle_peak" -v wt="$wall_target" -v mt="$memory_target" '
        function verdict(r, t) { return r <= t ? "met" : "MISSED" }
        BEGIN {
            vr = pv / fv; wr = pw / fw; mr = pp / fp; ir = ip / fp
            printf "%s, median of %d runs each\n", label, runs
            printf "  %-22s %12s %14s %16s\n", "", "visible ms", "peak MiB", "whole run ms"
            printf "  %-22s %12.1f %14.1f %16.1f\n", "window with one label", fv / 1000, fp / 1024, fw / 1000
            printf "  %-22s %12.1f %14.1f %16.1f\n", "Bitrava", pv / 1000, pp / 1024, pw / 1000
            printf "  %-22s %11.3fx %13.3fx %15.3fx\n", "ratio", vr, mr, wr
            printf "  %-22s %8.2fx %s %9.2fx %s\n", "target", wt, verdict(vr, wt), mt,
                   verdict(mr, mt)
            printf "  %-22s %12s %14.1f\n", "Bitrava, after idle", "", ip / 1024
            printf "  %-22s %12s %13.3fx %s\n", "ratio", "", ir, "(no target)"
            exit (vr <= wt && mr <= mt) ? 0 : 3
        }' || missed=1
}

measure_on_each_platform "$work"

if [ "$check" = 1 ] && [ "$missed" = 1 ]; then
    exit 2
fi
