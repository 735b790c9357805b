#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package build-package/bitrava_<version>_<arch>.deb.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${bitrava_build_packages[@]}" dpkg-dev file reuse python3
build_dir=$bitrava_root/build-package

# The compiler and linker flags Debian builds its packages with, hardening
# included (PIE, stack protector, fortify, full RELRO with immediate binding),
# as debhelper passes them to CMake. They are the package's alone: fortify
# needs the optimised build, and it does not go with the sanitizers.
cd "$bitrava_root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
configure_and_build "$build_dir" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DBITRAVA_DEBIAN_DOCS=ON \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
cd "$build_dir"
cpack -G DEB
ls "$build_dir"/bitrava_*.deb
