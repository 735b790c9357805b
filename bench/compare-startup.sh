#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Bitrava's start-up against the floors that Qt itself sets, as whole processes run
# alternately with them: first on the offscreen platform, then on a virtual X display that
# this script starts and stops, without a window manager and under openbox where it is
# installed. The floors are two plain windows, one of the converter window's size holding
# one label and a hidden second one holding the listing in a plain QTextEdit. Prints the
# medians and their ratios of
#  - the time until the window is visible (from the moment the process became the program
#    until its first paint pass has ended): bitrava_startup_probe against
#    bitrava_floor_window. Its budget holds under the window manager, where Bitrava runs;
#    the offscreen and bare X figures are printed without one;
#  - the resident memory one second after that first paint: bitrava_memory_probe against
#    bitrava_memory_floor, on every platform;
# and, without a budget, the whole run's wall time of the first pair (with the shutdown and
# the starting of the process by timeout).
#
#   bench/compare-startup.sh [--check] [runs]
#
# runs: timed runs of each program per platform (default 15, at least 10), after two
# warm-up runs of each. --check: exit with status 2 when a budget is missed, or when the
# budget of the time until visible cannot be checked because openbox is not installed.
# BITRAVA_BENCH_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/benchsetup.sh"

read_bench_arguments compare-startup 10 "$@"

# At most this many times the floor's time until visible (under a window manager) and its
# memory (everywhere).
visible_budget=1.15
memory_budget=1.10

build_bench
timed_exec=$build_dir/bench/bitrava_timed_exec
probe=$build_dir/bench/bitrava_startup_probe
floor=$build_dir/bench/bitrava_floor_window
memory_probe=$build_dir/bench/bitrava_memory_probe
memory_floor=$build_dir/bench/bitrava_memory_floor
programs=("$probe" "$floor" "$memory_probe" "$memory_floor")

make_bench_scratch

# run_once <program>: appends "<the number it printed first> <whole-process wall us>" to a
# file named after the program. The start-up probes print the microseconds since
# bitrava_timed_exec became the program, the memory probes their resident KiB.
run_once() {
    local program=$1 name start end figure
    name=$(basename "$program")
    start=$(date +%s%N)
    if ! timeout 30 "$timed_exec" "$program" >"$work/out" 2>"$work/err"; then
        echo "compare-startup: $name failed:" >&2
        cat "$work/out" "$work/err" >&2
        exit 1
    fi
    end=$(date +%s%N)
    figure=$(head -n 1 "$work/out")
    if ! [ "$figure" -gt 0 ] 2>/dev/null; then
        echo "compare-startup: $name printed no figure:" >&2
        cat "$work/out" "$work/err" >&2
        exit 1
    fi
    echo "$figure $(((end - start) / 1000))" >>"$work/$name"
}

# median <program> <column>: the median of one column of the program's figures.
median() {
    cut -d ' ' -f "$2" <"$work/$(basename "$1")" | sort -n | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

forget_figures() {
    local program
    for program in "${programs[@]}"; do
        rm -f "$work/$(basename "$program")"
    done
}

missed=0

# measure <platform label>: warm-up, then each probe alternately with its floor, each order
# as often as the other, and print the figures.
measure() {
    local label=$1 i
    for i in 1 2; do
        for program in "${programs[@]}"; do
            run_once "$program"
        done
    done
    forget_figures
    for ((i = 0; i < runs; i++)); do
        if ((i % 2)); then
            run_once "$floor"
            run_once "$probe"
            run_once "$memory_floor"
            run_once "$memory_probe"
        else
            run_once "$probe"
            run_once "$floor"
            run_once "$memory_probe"
            run_once "$memory_floor"
        fi
    done

    # The time until visible has its budget only under a window manager.
    local visible_budgeted=0
    if [ -n "$window_manager_pid" ]; then
        visible_budgeted=1
    fi
    awk -v label="$label" -v runs="$runs" -v vb="$visible_budget" -v mb="$memory_budget" \
        -v budgeted="$visible_budgeted" \
        -v pv="$(median "$probe" 1)" -v fv="$(median "$floor" 1)" \
        -v pw="$(median "$probe" 2)" -v fw="$(median "$floor" 2)" \
        -v pm="$(median "$memory_probe" 1)" -v fm="$(median "$memory_floor" 1)" '
        function verdict(r, b) { return r <= b ? "met" : "MISSED" }
        BEGIN {
            vr = pv / fv; mr = pm / fm; wr = pw / fw
            printf "%s, median of %d runs each\n", label, runs
            printf "  %-26s %9s %9s %8s %s\n", "", "floor", "Bitrava", "ratio", "budget"
            if (budgeted)
                printf "  %-26s %9.1f %9.1f %7.3fx %.2fx %s\n", "visible, ms", fv / 1000,
                       pv / 1000, vr, vb, verdict(vr, vb)
            else
                printf "  %-26s %9.1f %9.1f %7.3fx %s\n", "visible, ms", fv / 1000, pv / 1000,
                       vr, "none here"
            printf "  %-26s %9.1f %9.1f %7.3fx %.2fx %s\n", "resident after 1 s, MiB",
                   fm / 1024, pm / 1024, mr, mb, verdict(mr, mb)
            printf "  %-26s %9.1f %9.1f %7.3fx\n", "whole run, ms", fw / 1000, pw / 1000, wr
            exit ((!budgeted || vr <= vb) && mr <= mb) ? 0 : 3
        }' || missed=1
}

measure_on_each_platform "$work"

if [ "$check" = 1 ] && [ -z "$window_manager_pid" ]; then
    echo "compare-startup: openbox is not installed: the budget of the time until visible," \
        "which holds under a window manager, could not be checked" >&2
    missed=1
fi
if [ "$check" = 1 ] && [ "$missed" = 1 ]; then
    exit 2
fi
