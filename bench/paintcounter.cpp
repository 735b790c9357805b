// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/paintcounter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

PaintCounter::PaintCounter(QWidget *widget) : m_widget(widget)
{
    widget->installEventFilter(this);
}

// Not const, though it only reads: the event loop it runs counts paints into this object.
bool PaintCounter::wait() // NOLINT(readability-make-member-function-const)
{
    const QDeadlineTimer deadline(1000);
    while (m_count < m_expected && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_count >= m_expected;
}

bool PaintCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Paint)
        ++m_count;
    return QObject::eventFilter(watched, event);
}
