#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A longer random soak of the windows than the test suite's: 30 000 actions, or as many
# as BITRAVA_SOAK_ACTIONS says.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${bitrava_build_packages[@]}"
configure_and_build "$bitrava_root/build" -DBUILD_TESTING=ON
QT_QPA_PLATFORM=offscreen BITRAVA_SOAK_ACTIONS=${BITRAVA_SOAK_ACTIONS:-30000} \
    "$bitrava_root/build/tests/tst_soak"
