#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds upstream's Debian package build-package/bitrava_<version>_<arch>.deb,
# from a git checkout or an unpacked release tarball. The same sources give the
# same package byte for byte, wherever they lie and whenever they are built.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${bitrava_build_packages[@]}" dpkg-dev file reuse python3
build_dir=$bitrava_root/build-package
deb_dir=$build_dir/deb

# The compiler and linker flags Debian builds its packages with, hardening
# included (PIE, stack protector, fortify, full RELRO with immediate binding),
# as debhelper passes them to CMake, with no build type's flags after them.
# dpkg-buildflags maps the current folder, the source tree with the build
# folder inside it, to "." in the debug information and in __FILE__, so the
# program (and with it its build id) does not depend on where the tree lies.
cd "$bitrava_root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$bitrava_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DBUILD_TESTING=OFF -DBITRAVA_TOOLS=OFF -DBITRAVA_DEB_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"

# The changelog, from the releases of the AppStream data. Its newest entry's
# time is the package's: every file time in the package and the time stamps
# rcc puts in the program's resources.
mkdir -p "$deb_dir"
maintainer=$(sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
python3 packaging/deb/debian-changelog.py --package bitrava --maintainer "$maintainer" \
    --output "$deb_dir/changelog" "$build_dir/packaging/de.orvane.bitrava.metainfo.xml"
gzip -9nkf "$deb_dir/changelog"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$deb_dir/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

# The copyright file, from what reuse reports for the tree's own files.
sources=$(mktemp -d)
trap 'rm -rf "$sources"' EXIT
copy_source_tree "$sources"
reuse --root "$sources" spdx --output "$deb_dir/sources.spdx"
python3 packaging/deb/debian-copyright.py --dep5 .reuse/dep5 --output "$deb_dir/copyright" \
    "$deb_dir/sources.spdx"

cmake --build "$build_dir" --parallel
cd "$build_dir"
cpack -G DEB
ls "$build_dir"/bitrava_*.deb
