#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy with the checks of .clang-tidy over Bitrava's own sources: the program, its
# tests, benchmarks and tools, and the headers among them; not what uic, moc and rcc write
# into the build tree. Exits non-zero on any finding.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages "${bitrava_build_packages[@]}" clang-tidy libbenchmark-dev

# Built first: the sources include uic's headers and moc's output.
build_dir=$bitrava_root/build-tidy
configure_and_build "$build_dir" -DBUILD_TESTING=ON -DBITRAVA_BENCH=ON -DBITRAVA_TOOLS=ON

run-clang-tidy -p "$build_dir" -quiet -j "$(nproc)" \
    "^$bitrava_root/(app|bench|converter|platform|rocker|tests|tools|viewer)/"
