#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what Bitrava needs, builds it and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages "${bitrava_build_packages[@]}"
configure_and_build "$bitrava_root/build" -DBUILD_TESTING=OFF -DBITRAVA_TOOLS=OFF
exec "$bitrava_root/build/app/bitrava"
