#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the decimal-text fuzzer with clang and runs it.
#   scripts/fuzz.sh [seconds]      (default 60)
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages cmake ninja-build clang libclang-rt-14-dev qt6-base-dev
build_dir=$bitrava_root/build-fuzz
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    CXX=clang++ cmake -S "$bitrava_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBITRAVA_FUZZ=ON
fi
cmake --build "$build_dir" --parallel
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$bitrava_root"/tests/fuzz/corpus/* "$corpus"/
"$build_dir/tests/fuzz/decimal_text_fuzzer" -max_total_time="${1:-60}" -max_len=64 \
    -print_final_stats=1 "$corpus"
