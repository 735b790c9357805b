// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/idle.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class IdleAfterFirstPaint : public QObject
{
public:
    IdleAfterFirstPaint(QWidget *window, QObject *context, std::function<void()> work)
        : QObject(context), m_window(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // The window's paint event opens the paint pass of the window and its controls;
            // a queued call runs once that pass has ended and its picture is on the screen.
            // A zero timer then waits for the event loop to run out of other things to do.
            QMetaObject::invokeMethod(
                this, [this] { QTimer::singleShot(0, this, [this] { run(); }); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void run()
    {
        m_work();
        deleteLater();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_work;
};

} // namespace

void runWhenIdleAfterFirstPaint(QWidget *window, QObject *context, std::function<void()> work)
{
    new IdleAfterFirstPaint(window, context, std::move(work));
}
