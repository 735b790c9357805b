#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package build-package/bitrava_<version>_<arch>.deb.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${bitrava_build_packages[@]}" dpkg-dev file
build_dir=$bitrava_root/build-package
configure_and_build "$build_dir" -DBITRAVA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr
cd "$build_dir"
cpack -G DEB
ls "$build_dir"/bitrava_*.deb
