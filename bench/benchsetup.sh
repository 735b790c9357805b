# SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up of the benchmark scripts: their arguments and the benchmark build.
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
    install_packages "${bitrava_build_packages[@]}" libbenchmark-dev time xvfb xauth
    build_dir=${BITRAVA_BENCH_BUILD:-$bitrava_root/build-bench}
    configure_and_build "$build_dir" -DBITRAVA_BENCH=ON -DBITRAVA_TESTS=OFF >/dev/null
}
