#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what Bitrava and its tests need, builds both and runs every test
# headless. Exits non-zero when anything fails.
#
# BITRAVA_SANITIZE=1 builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer instead.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages "${bitrava_build_packages[@]}" xvfb xauth x11-utils xdotool imagemagick

build_dir=$bitrava_root/build
cmake_args=(-DBUILD_TESTING=ON -DBITRAVA_TOOLS=ON)
if [ "${BITRAVA_SANITIZE:-0}" = 1 ]; then
    build_dir=$bitrava_root/build-sanitize
    cmake_args+=(-DBITRAVA_SANITIZE=ON)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$bitrava_root/tests/lsan.supp}
fi
configure_and_build "$build_dir" "${cmake_args[@]}"
cd "$build_dir"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
