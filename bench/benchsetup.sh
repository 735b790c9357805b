# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up of the benchmark scripts: their arguments, the benchmark build and the
# platforms they measure on.
# Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

# read_bench_arguments <script name> <fewest runs> [--check] [runs]: sets check (1 when
# --check is given) and runs (default 15, at least the fewest).
read_bench_arguments() {
    local name=$1 fewest=$2
    shift 2
    check=0
    if [ "${1:-}" = --check ]; then
        check=1
        shift
    fi
    runs=${1:-15}
    if ! [ "$runs" -ge "$fewest" ] 2>/dev/null; then
        echo "$name: runs must be a number of at least $fewest" >&2
        exit 1
    fi
}

# build_bench: installs what the benchmarks need and builds them; sets build_dir
# (BITRAVA_BENCH_BUILD, default build-bench).
build_bench() {
    install_packages "${bitrava_build_packages[@]}" libbenchmark-dev xvfb xauth x11-utils
    build_dir=${BITRAVA_BENCH_BUILD:-$bitrava_root/build-bench}
    configure_and_build "$build_dir" -DBITRAVA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
}

# make_bench_scratch: sets work to a new scratch folder with a runtime folder of its own
# (XDG_RUNTIME_DIR), removed on exit together with the display and the window manager
# that measure_on_each_platform starts.
display_pid=""
window_manager_pid=""
make_bench_scratch() {
    work=$(mktemp -d)
    trap stop_bench_scratch EXIT
    trap 'exit 130' INT TERM
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
}

stop_bench_scratch() {
    local pid
    for pid in $window_manager_pid $display_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}

# wait_for_window_manager: waits until a window manager has announced itself on the
# root window of DISPLAY with a window that exists.
wait_for_window_manager() {
    local _ check
    for _ in $(seq 200); do
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
        if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.05
    done
    echo "the window manager did not come up" >&2
    return 1
}

# measure_on_each_platform <scratch folder>: prints the machine, then calls the caller's
# `measure <platform label>` on the offscreen platform, on a virtual X display without a
# window manager, and on that display under openbox where it is installed. Sets
# display_pid and window_manager_pid, which make_bench_scratch's clean-up stops;
# window_manager_pid stays empty where openbox is not installed, so that a budget that
# holds only under a window manager can tell that it went unmeasured.
measure_on_each_platform() {
    local scratch=$1
    echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"

    QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype measure "offscreen platform"

    start_virtual_display "$scratch" || { display_pid=$bitrava_display_pid; exit 1; }
    display_pid=$bitrava_display_pid
    QT_QPA_PLATFORM=xcb measure "Xvfb (xcb platform), no window manager"

    if command -v openbox >/dev/null 2>&1; then
        # The system's configuration; what it writes goes to the scratch folder.
        XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_DATA_HOME=$scratch \
            openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
        window_manager_pid=$!
        wait_for_window_manager || exit 1
        QT_QPA_PLATFORM=xcb measure "Xvfb (xcb platform) under openbox"
    else
        echo "openbox is not installed: no figures under a window manager"
    fi
}
