// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// A status line of a window that only assistive technology perceives: each announce() makes a
// screen reader speak the text once, wherever the keyboard focus is. Sighted users see nothing
// of it: it has no size, paints nothing and never takes the focus.
//
// Qt 6.4 has no announcement event. What Orca speaks without the focus is a notification that is
// shown; inside a status bar it speaks the notification's text alone, with no "notification"
// before it. So the line is a status bar holding a notification whose one label carries the
// text, and each announcement shows the notification anew.
class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget *window);

    void announce(const QString &text);
    // The text of the last announcement, empty before the first.
    QString text() const;

private:
    QWidget *m_notification;
    QWidget *m_text;
};
