# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up of run.sh, test.sh and the CI scripts: installs the Debian
# packages that are missing, then configures and builds. Sourced, not run.

bitrava_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages to build and start Bitrava and to run its test suite: the compiler,
# CMake and Qt; the fonts the windows are laid out for (Inter, Liberation Mono)
# and Qt's German translation, which the program asks for at run time and the
# tests check; DejaVu, whose family the tests set by name. Qt's X11 platform
# plugin comes with qt6-base-dev (in libqt6gui6). README.md lists the same.
bitrava_build_packages=(cmake ninja-build g++ qt6-base-dev
                        fonts-inter fonts-liberation qt6-translations-l10n fonts-dejavu-core)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Bitrava: '$*' needs root rights, and sudo is not installed." >&2
        return 1
    fi
}

# Installs those of the given packages that are not installed yet.
install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Bitrava: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
            "${missing[@]}"
}

# configure_and_build <build folder> [cmake arguments...]
configure_and_build() {
    local build_dir=$1
    shift
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        cmake -S "$bitrava_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" ||
            return 1
    elif [ $# -gt 0 ]; then
        cmake "$build_dir" "$@" >/dev/null || return 1
    fi
    cmake --build "$build_dir" --parallel
}

# copy_source_tree <folder>: copies the source tree into the folder without what
# .gitignore leaves out (the build folders among them) and without .git, so that
# reuse sees the same files in a git checkout and in an unpacked release tarball.
copy_source_tree() {
    local options=(--anchored --exclude=./.git) pattern
    while IFS= read -r pattern; do
        case $pattern in '' | '#'*) continue ;; esac
        pattern=${pattern%/}
        if [ "${pattern#/}" != "$pattern" ]; then
            options+=(--anchored "--exclude=.$pattern")
        else
            options+=(--no-anchored "--exclude=$pattern")
        fi
    done <"$bitrava_root/.gitignore"
    tar -C "$bitrava_root" "${options[@]}" -cf - . | tar -C "$1" -xf -
}

# Packages of the end-to-end tests on a virtual X display (tests/e2e/run.sh); the screen
# reader Orca and its speech server hear what the program says.
bitrava_e2e_packages=(xvfb xauth x11-utils xdotool xclip imagemagick dbus dbus-x11 qt6-gtk-platformtheme
                      at-spi2-core python3-pyatspi python3-gi python3-xlib openbox
                      x11-xserver-utils qt6ct orca speech-dispatcher espeak-ng)

# start_virtual_display <scratch folder> [WIDTHxHEIGHT]: starts Xvfb on a free display
# of 1024 x 768 (or the size given) and exports DISPLAY. The caller stops it:
# kill "$bitrava_display_pid".
bitrava_display_pid=""
start_virtual_display() {
    local scratch=$1 size=${2:-1024x768}
    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    bitrava_display_pid=$!
    local _
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$scratch/display" ]; then
        echo "Bitrava: Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$(head -n 1 "$scratch/display")
}
