// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Ends the event loop once the watched window has had its first paint. The quit is
// queued behind the paint pass, so the window's children are painted and the picture
// is flushed to the screen before the loop returns.
class FirstPaintQuitter : public QObject
{
public:
    explicit FirstPaintQuitter(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_painted = false;
};
