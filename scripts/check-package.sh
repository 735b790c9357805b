#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, validates its desktop entry and AppStream data,
# installs it and starts the installed bitrava on a virtual X display until
# its main window is mapped. Needs root or sudo (it installs the package).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

"$bitrava_root/scripts/package.sh"
install_packages desktop-file-utils appstream xvfb xauth xdotool

package=$(ls "$bitrava_root"/build-package/bitrava_*.deb | head -n 1)
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$bitrava_display_pid" ] && kill "$bitrava_display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

dpkg-deb -x "$package" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package"

start_virtual_display "$work"
/usr/bin/bitrava &
program_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Bitrava $' 2>/dev/null | head -n 1) &&
        [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "check-package: the installed bitrava showed no main window" >&2
    exit 1
fi
echo "check-package: $(basename "$package") installs, validates and starts"
