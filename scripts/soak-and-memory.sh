#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A longer random soak of the windows than the test suite's, and the check
# that thousands of presses and restores leave the memory flat.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${bitrava_build_packages[@]}" libbenchmark-dev
configure_and_build "$bitrava_root/build-bench" -DBITRAVA_BENCH=ON -DBITRAVA_TESTS=ON
export QT_QPA_PLATFORM=offscreen
"$bitrava_root/build-bench/bench/bitrava_memory_flatness"
BITRAVA_SOAK_ACTIONS=${BITRAVA_SOAK_ACTIONS:-30000} "$bitrava_root/build-bench/tests/tst_soak"
