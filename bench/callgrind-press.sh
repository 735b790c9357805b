#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions of one rocker press through RockerL1Change and Addi to the
# repainted labels with callgrind, which repeats to within a few hundred instructions
# where the timed benchmark moves with the machine's load.
#
#   bench/callgrind-press.sh [build folder]
#
# Counts only inside the presses, once over 100 and once over 300 of them, and prints
# the difference divided by 200: what start-up leaves for the first press to do falls
# out. The profile of the 300 presses is left in press.callgrind in the build folder, for
# callgrind_annotate.
set -euo pipefail
build_dir=${1:-build-bench}

count() {
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$2" \
        --toggle-collect='*pressUntilPainted*' \
        "$build_dir/bench/bitrava_converter_bench" \
        --benchmark_filter="BM_RockerPressToRepaintedLabels/iterations:$1\$" >/dev/null 2>&1
    grep -m1 -E '^summary:' "$2" | awk '{print $2}'
}

fewer=$(count 100 "$build_dir/press-100.callgrind")
more=$(count 300 "$build_dir/press.callgrind")
rm -f "$build_dir/press-100.callgrind"
echo "$(((more - fewer) / 200)) instructions per press ($fewer over 100 presses, $more over 300)"
