#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end tests: the built bitrava on a virtual X display with a D-Bus
# session and the accessibility bus, driven by real X input. Installs what the
# tests need, builds the program if needed and exits non-zero when a test fails.
#
# Extra arguments go to unittest, e.g. `tests/e2e/run.sh -k Rocker`.
# BITRAVA_E2E_PROGRAM tests another binary (default build/app/bitrava),
# BITRAVA_E2E_DISPLAY=N uses displays N to N + 2 instead of free ones, and a
# failing test leaves a picture of the screen in build/e2e-artifacts/.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"

install_packages "${bitrava_build_packages[@]}" "${bitrava_e2e_packages[@]}"
if [ -z "${BITRAVA_E2E_PROGRAM:-}" ]; then
    configure_and_build "$bitrava_root/build"
fi

# Everything the tests put in temporary folders goes here and is removed
# however they end.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Debian's python: python3-pyatspi is installed for it, not for any other
# python3 that comes first on PATH. Each module runs in a process of its own:
# each starts a desktop of its own, and the accessibility client library stays
# with the buses it first connected to.
status=0
for module in "$bitrava_root"/tests/e2e/test_*.py; do
    TMPDIR=$work /usr/bin/python3 -m unittest discover -v -s "$bitrava_root/tests/e2e" \
        -p "$(basename "$module")" "$@" || status=1
done
exit $status
