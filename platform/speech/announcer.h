// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// A status line of a window that only assistive technology perceives: each announce() makes a
// screen reader speak the text once, wherever the keyboard focus is. Sighted users see nothing
// of it: it has no size, paints nothing and never takes the focus.
//
// Qt 6.4 has no announcement event. What Orca speaks without the focus is a notification that is
// shown; inside a status bar it speaks the notification's text alone, with no "notification"
// before it. So the line is a status bar holding a notification whose one label carries the
// text, and each announcement shows the notification anew.
//
// Orca speaks every notification it is shown to its end, one after the other. So a text is shown
// only once no newer one has followed it for a moment: quick changes end in one announcement of
// the last, instead of a queue of states that are already gone.
class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget *window);

    void announce(const QString &text);

private:
    void showPending();

    QWidget *m_notification;
    QWidget *m_text;
    QTimer m_settle;
    QString m_pending;
};
