#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures: starts the built bitrava on a virtual X display,
# enters 170, and photographs the main window, the source viewer and the viewer
# with its find dialog and a match selected. Writes (and replaces)
# docs/screenshots/converter.png, viewer.png and find.png.
#
# tools/screenshots.sh [program]   (default: build/app/bitrava, brought up to date)
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

install_packages "${bitrava_build_packages[@]}" xvfb xauth x11-utils xdotool imagemagick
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
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$bitrava_display_pid" ] && kill "$bitrava_display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display "$work"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The windows of our program that are on screen, one id a line, by caption.
windows_named() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null || true
}

wait_for_window() {
    local caption=$1 width=$2 id
    for _ in $(seq 100); do
        for id in $(windows_named "$caption"); do
            if xdotool getwindowgeometry "$id" | grep -q "Geometry: ${width}x"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "screenshots: no window '$caption' ${width} pixels wide" >&2
    return 1
}

# Position of a window's upper-left corner, as "x y".
origin() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}

# click <window> <x> <y>: a left click at (x, y) inside the window.
click() {
    local x y
    read -r x y < <(origin "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# Lets the program handle what it was sent and repaint before the picture.
settle() {
    sleep 0.5
}

"$program" &
program_pid=$!
main=$(wait_for_window '^Bitrava $' 295)

# No window manager runs here: the keyboard goes where we put the focus. The
# points clicked are the middles of the controls in the windows' fixed layouts.
xdotool windowfocus --sync "$main"
click "$main" 154 183 # the decimal field
xdotool key ctrl+a BackSpace
xdotool type --delay 30 170
xdotool key Return
settle
import -window "$main" "$out/converter.png"

click "$main" 152 262 # "Source-Code anzeigen"
viewer=$(wait_for_window '^Bitrava $' 700)
settle
import -window "$viewer" "$out/viewer.png"

# The find dialog opens over the viewer's upper right corner; the picture shows
# both, cut from the screen, with the first match of "begin" selected.
click "$viewer" 372 477 # "Suchen"
dialog=""
for _ in $(seq 100); do
    dialog=$(windows_named '^Suchen$' | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || { echo "screenshots: the find dialog did not open" >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool type --delay 30 begin
xdotool key Return
settle
read -r vx vy < <(origin "$viewer")
read -r dx dy < <(origin "$dialog")
dialog_width=$(xdotool getwindowgeometry "$dialog" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
right=$((dx + dialog_width > vx + 700 ? dx + dialog_width : vx + 700))
top=$((dy < vy ? dy : vy))
import -window root -crop "$((right - vx))x$((vy + 500 - top))+${vx}+${top}" +repage \
    "$out/find.png"

echo "screenshots: wrote converter.png, viewer.png and find.png in docs/screenshots/"
