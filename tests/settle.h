// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

// Returns once everything queued by now has run, and the zero timers it started: the
// program has had a moment to itself, and work that a paint so far has set going has run.
inline void settle()
{
    bool settled = false;
    QMetaObject::invokeMethod(
        qApp, [&settled] { QTimer::singleShot(0, qApp, [&settled] { settled = true; }); },
        Qt::QueuedConnection);
    QTRY_VERIFY(settled);
}
