#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times a press on a rocker until the labels have been repainted (bitrava_converter_bench's
# BM_RockerPressToRepaintedLabels, on the offscreen platform) and prints the median of
# `repetitions` repetitions against its budget.
#
#   bench/press.sh [--check] [repetitions]
#
# repetitions: default 15, at least 3. --check: exit with status 2 when the median misses
# the budget. BITRAVA_BENCH_BUILD names the build folder (default build-bench).
set -euo pipefail
source "$(dirname "$0")/benchsetup.sh"

read_bench_arguments press 3 "$@"

# A press until the labels are repainted, in microseconds: far below a frame, and about
# twice what a press takes today, so that a press grown twice as costly is seen.
press_budget=500

build_bench
make_bench_scratch

if ! QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype \
    "$build_dir/bench/bitrava_converter_bench" \
    --benchmark_filter='^BM_RockerPressToRepaintedLabels$' --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$work/press.csv" 2>"$work/err"; then
    echo "press: bitrava_converter_bench failed:" >&2
    cat "$work/press.csv" "$work/err" >&2
    exit 1
fi

# The median's row: "name",iterations,real_time,cpu_time,time_unit,...
status=0
awk -F, -v runs="$runs" -v budget="$press_budget" '
    $1 == "\"BM_RockerPressToRepaintedLabels_median\"" && $5 == "us" { median = $3; found = 1 }
    END {
        if (!found) { print "press: the benchmark reported no median" > "/dev/stderr"; exit 1 }
        printf "press on a rocker until the labels are repainted, median of %d repetitions\n", runs
        printf "  %.1f us (budget %d us: %s)\n", median, budget, median <= budget ? "met" : "MISSED"
        exit median <= budget ? 0 : 3
    }' "$work/press.csv" || status=$?

case $status in
0) ;;
3) if [ "$check" = 1 ]; then exit 2; fi ;;
*)
    cat "$work/press.csv" "$work/err" >&2
    exit 1
    ;;
esac
