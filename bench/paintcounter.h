// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Counts the paint events that a widget receives, so that a benchmark can run the event
// loop until the widget has been repainted after the step it measures.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget);

    // Forgets the paints so far; the next wait() waits for one after this call.
    void expect() { m_expected = m_count + 1; }

    // Runs the event loop until the widget has been painted since expect(), or until
    // a second has passed. Returns whether it was painted.
    bool wait();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    int m_count = 0;
    int m_expected = 1;
};
