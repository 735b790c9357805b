#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the pictures of the README and of the software centres: starts the built bitrava on
# a virtual X display with openbox, enters 170, and photographs the main window, the source
# viewer and the viewer with its find dialog and a match selected. Writes (and replaces)
# docs/screenshots/converter.png, viewer.png and find.png.
#
# The software centres want pictures of at least 624 x 351 pixels, so the windows are shown
# enlarged by whole factors, which keeps the rocker bitmaps sharp: the main window three
# times (885 x 930), the viewer twice (1400 x 1000 with its frame).
#
# tools/screenshots.sh [program]   (default: build/app/bitrava, brought up to date)
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

install_packages "${bitrava_build_packages[@]}" xvfb xauth x11-utils xdotool imagemagick openbox
if [ $# -gt 0 ]; then
    program=$1
else
    configure_and_build "$bitrava_root/build"
    program=$bitrava_root/build/app/bitrava
fi
out=$bitrava_root/docs/screenshots
mkdir -p "$out"

work=$(mktemp -d)
program_pid=""
openbox_pid=""
stop_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=""
    fi
}
cleanup() {
    stop_program
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$bitrava_display_pid" ] && kill "$bitrava_display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display "$work" 1600x1200
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Openbox with its own defaults, whatever the calling user has configured.
XDG_CONFIG_HOME=$work/config openbox >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The windows of our program that are on screen, one id a line, by caption.
windows_named() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null || true
}

# wait_for_window <caption> [other]: the id of the program's window of that caption, other
# than the window given.
wait_for_window() {
    local caption=$1 other=${2:-} id
    for _ in $(seq 100); do
        for id in $(windows_named "$caption"); do
            if [ "$id" != "$other" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "screenshots: no window '$caption'" >&2
    return 1
}

# The box of a window's client area on the screen, as "x y width height".
geometry() {
    xwininfo -id "$1" | sed -n -e 's/.*Absolute upper-left [XY]: *\([0-9-]*\).*/\1/p' \
        -e 's/.*\(Width\|Height\): *\([0-9]*\).*/\2/p' | paste -sd ' '
}

# Lets the program handle what it was sent and repaint before the picture.
settle() {
    sleep 0.5
}

# start <scale>: starts the program enlarged by that factor and waits for its main window,
# which has the keyboard and in it the decimal field, first in the tab order.
start() {
    QT_SCALE_FACTOR=$1 "$program" &
    program_pid=$!
    main=$(wait_for_window '^Bitrava $')
    xdotool windowactivate --sync "$main"
    settle
}

enter_170() {
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 170
    xdotool key Return
    settle
}

start 3
enter_170
import -window "$main" "$out/converter.png"
stop_program

start 2
enter_170
# "Source-Code anzeigen" is next in the tab order.
xdotool key Tab space
viewer=$(wait_for_window '^Bitrava $' "$main")
settle
import -window "$viewer" "$out/viewer.png"

# The find dialog opens inside the viewer, at the upper right corner of its client area; the
# picture shows both, cut from the screen, with the first match of "begin" selected.
xdotool key ctrl+f
dialog=""
for _ in $(seq 100); do
    dialog=$(windows_named '^Suchen$' | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || { echo "screenshots: the find dialog did not open" >&2; exit 1; }
xdotool windowactivate --sync "$dialog"
xdotool type --delay 30 begin
xdotool key Return
settle
read -r x y width height < <(geometry "$viewer")
import -window root -crop "${width}x${height}+${x}+${y}" +repage "$out/find.png"

echo "screenshots: wrote converter.png, viewer.png and find.png in docs/screenshots/"
