// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/idle.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

namespace {

// Sets each pointer shape that a control of the window asks for on the window once: the
// window system reads a shape from the cursor theme the first time a window shows it, and
// keeps it for every later window.
void loadPointerShapes(QWidget *window, QWindow *handle)
{
    QList<Qt::CursorShape> loaded;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (!control->testAttribute(Qt::WA_SetCursor))
            continue;
        const Qt::CursorShape shape = control->cursor().shape();
        if (shape == Qt::BitmapCursor || loaded.contains(shape))
            continue;
        loaded.append(shape);
        handle->setCursor(shape);
    }
    if (!loaded.isEmpty())
        handle->unsetCursor();
}

} // namespace

void drawAhead(QWidget *window)
{
    window->createWinId();
    QWindow *handle = window->windowHandle();
    QBackingStore *store = window->backingStore();
    if (!handle || !store) {
        QImage nowhere(1, 1, QImage::Format_RGB32);
        window->render(&nowhere);
        return;
    }
    loadPointerShapes(window, handle);
    // Into the picture the window will be shown from, which is never flushed here: the
    // window system's memory for it is there, and so is whatever Qt keeps for the kind of
    // picture it is.
    const QRect whole(QPoint(), window->size());
    store->resize(whole.size());
    store->beginPaint(whole);
    if (QPaintDevice *device = store->paintDevice())
        window->render(device);
    store->endPaint();
}
