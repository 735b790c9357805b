#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the release: every file of the tree states its copyright and licence
# (reuse lint); the makers of the package's changelog and copyright file pass
# their tests; the Debian package builds without a warning, lintian finds
# nothing in it, its program is hardened, its desktop entry, AppStream data
# and manual pages validate; it installs, `man bitrava` shows the page in
# English and German, and the installed bitrava starts on a virtual X display
# until its main window is mapped. Needs root or sudo (it installs the package
# and the German locale).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

fail() {
    echo "check-package: $*" >&2
    exit 1
}

install_packages reuse python3 dpkg-dev lintian devscripts desktop-file-utils appstream man-db \
    locales xvfb xauth xdotool

work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$bitrava_display_pid" ] && kill "$bitrava_display_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The files of the tree, not those of its build folders, in a git checkout and
# in an unpacked release tarball alike.
mkdir "$work/sources"
copy_source_tree "$work/sources"
reuse --root "$work/sources" lint

# Named, not discovered: a test file renamed or gone fails here instead of passing unrun.
(cd "$bitrava_root/packaging/deb" && python3 -B -m unittest tst_debianchangelog tst_debiancopyright)

"$bitrava_root/scripts/package.sh" 2>&1 | tee "$work/build.log"
if grep -q 'warning:' "$work/build.log"; then
    fail "the package build printed warnings"
fi
package=$(ls "$bitrava_root"/build-package/bitrava_*.deb | head -n 1)

lintian -I --pedantic --fail-on error,warning,info "$package"

dpkg-deb -x "$package" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --pedantic --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

# Control-flow protection is not among Debian 12's compiler flags. Fortify
# leaves no trace in a program whose fortifiable calls all have sizes known
# only at run time, so it is checked in the compile commands instead.
hardening-check --nofortify --nocfprotection "$work/root/usr/bin/bitrava"
compile_commands=$bitrava_root/build-package/compile_commands.json
commands=$(grep -c '"command":' "$compile_commands" || true)
fortified=$(grep '"command":' "$compile_commands" | grep -c -- '-D_FORTIFY_SOURCE=2' || true)
[ "$commands" -gt 0 ] && [ "$commands" -eq "$fortified" ] ||
    fail "$((commands - fortified)) of $commands compile commands lack _FORTIFY_SOURCE"
# Debian's -O2 and nothing after it: no build type's own optimisation.
if grep '"command":' "$compile_commands" | grep -q -- ' -O3 '; then
    fail "compile commands carry -O3 after Debian's flags"
fi

for page in "$work"/root/usr/share/man/man1/bitrava.1.gz \
    "$work"/root/usr/share/man/de/man1/bitrava.1.gz; do
    [ -f "$page" ] || fail "no manual page ${page#"$work"/root}"
    messages=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$messages" ] || fail "${page#"$work"/root}: $messages"
done

# Reinstalled, so that a package of the same version installed before is
# replaced by the one just built.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$package"

# man finds the German page only where the German locale exists.
if ! locale -a | grep -qx 'de_DE.utf8'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
[ "$(LC_ALL= LANG=C.UTF-8 LANGUAGE= man -w bitrava)" = /usr/share/man/man1/bitrava.1.gz ] ||
    fail "man bitrava does not find the English page"
[ "$(LC_ALL= LANG=de_DE.UTF-8 LANGUAGE= man -w bitrava)" = /usr/share/man/de/man1/bitrava.1.gz ] ||
    fail "man bitrava with LANG=de_DE.UTF-8 does not find the German page"
german=$(LC_ALL= LANG=de_DE.UTF-8 LANGUAGE= man bitrava 2>&1)
grep -q '^BESCHREIBUNG' <<<"$german" ||
    fail "man bitrava with LANG=de_DE.UTF-8 does not show the German page"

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
