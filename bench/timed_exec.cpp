// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <unistd.h>

// bitrava_timed_exec program [arguments]: becomes the program (execv, the same process),
// with the moment just before in BITRAVA_BENCH_STARTED_NS, CLOCK_MONOTONIC nanoseconds.
// A start-up probe reads it when its window is on the screen, so that the time it prints
// holds the program's own start (loading, linking, Qt's set-up) and nothing of whatever
// started it.
int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bitrava_timed_exec program [arguments]\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    setenv("BITRAVA_BENCH_STARTED_NS", std::to_string(nanoseconds).c_str(), 1);
    execv(argv[1], argv + 1);
    std::fprintf(stderr, "bitrava_timed_exec: %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
