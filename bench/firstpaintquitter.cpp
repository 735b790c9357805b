// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/firstpaintquitter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// Under bitrava_timed_exec: the microseconds since the process started, on a line.
void printTimeSinceStart()
{
    bool known = false;
    // An unset or non-numeric variable leaves known false, and nothing is printed.
    const qint64 started = qgetenv("BITRAVA_BENCH_STARTED_NS").toLongLong(&known);
    if (!known)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole nanoseconds keep the subtraction exact; the division then truncates, so 1999 ns prints
    // as 1.
    const qint64 nanoseconds = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::printf("%lld\n", static_cast<long long>((nanoseconds - started) / 1000));
    std::fflush(stdout);
}

} // namespace

FirstPaintQuitter::FirstPaintQuitter(QWidget *window) : m_window(window)
{
    window->installEventFilter(this);
}

bool FirstPaintQuitter::eventFilter(QObject *watched, QEvent *event)
{
    // The flag keeps a repaint before the loop ends from queuing a second line and quit.
    if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // A filter runs before the window handles the event, so a direct call would take the time
        // before anything was painted.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                printTimeSinceStart();
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    // The base returns false, so the paint still reaches the window.
    return QObject::eventFilter(watched, event);
}
