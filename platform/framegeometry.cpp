// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/framegeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Which outer bounds a placement asks for.
enum class FrameTarget { Corner, Bounds, ScreenCentre };

// A change of the window that can come with the window manager's framing:
// the frame margins are read afresh after each of these.
bool mayReportFrame(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        return true;
    default:
        return false;
    }
}

const char *const lastFrameProperty = "bitrava_lastFrameMargins";

// The margins the window had when last framed: a window shown again is
// framed afresh, and until then Qt knows no margins for it.
QMargins knownMargins(QWidget *window)
{
    const QMargins frame = frameMarginsOf(window);
    if (!frame.isNull()) {
        window->setProperty(lastFrameProperty, QVariant::fromValue(frame));
        return frame;
    }
    return window->property(lastFrameProperty).value<QMargins>();
}

// The part of `frame` that an outer size loses. The offscreen platform
// reports 2 pixels on each side of every window without drawing a frame;
// there, as with no window manager, a window's size is its client size.
QMargins sizingMargins(const QMargins &frame)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    return frame;
}

// One placement of a window's frame, applied when made with the margins
// known then. It waits for the window manager: when the margins it was made
// with turn out wrong (none before the first framing, those of the maximised
// window just after a restore), it is applied once more with the right ones.
// It ends there, or when the window manager moves or resizes the window with
// the margins it was made with, or when the window is hidden, minimised or
// maximised. A newer placement of the same window replaces it.
class FramePlacement : public QObject
{
public:
    FramePlacement(QWidget *window, FrameTarget target, const QRect &outer)
        : QObject(window), m_window(window), m_target(target), m_outer(outer)
    {
        setObjectName(objectNameForPlacement());
    }

    static QString objectNameForPlacement() { return QStringLiteral("bitrava_framePlacement"); }

    static void start(QWidget *window, FrameTarget target, const QRect &outer = {})
    {
        delete window->findChild<FramePlacement *>(objectNameForPlacement(),
                                                   Qt::FindDirectChildrenOnly);
        auto *placement = new FramePlacement(window, target, outer);
        if (!placement->apply() && !placement->m_usedFrame.isNull() && window->isVisible()) {
            delete placement;
            return;
        }
        window->installEventFilter(placement);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || m_done)
            return false;
        if ((event->type() == QEvent::Hide && !event->spontaneous()) ||
            (event->type() == QEvent::WindowStateChange &&
             m_window->windowState() != Qt::WindowNoState)) {
            finish();
            return false;
        }
        const QMargins frame = frameMarginsOf(m_window);
        if (!frame.isNull())
            knownMargins(m_window);
        if (!mayReportFrame(event) || frame.isNull())
            return false;
        if (frame != m_usedFrame) {
            reapplyLater();
        } else if (event->spontaneous() &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // The window manager has placed the window by the margins it was
            // placed with.
            finish();
        }
        return false;
    }

private:
    void finish()
    {
        m_done = true;
        deleteLater();
    }

    // From the event loop, not from inside the window's own event (a paint,
    // say).
    void reapplyLater()
    {
        m_done = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_window->windowState() == Qt::WindowNoState)
                    apply();
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    QRect wantedOuter(const QMargins &frame) const
    {
        const QSize currentOuter = m_window->size().grownBy(frame);
        switch (m_target) {
        case FrameTarget::Corner:
            return {m_outer.topLeft(), currentOuter};
        case FrameTarget::Bounds:
            return m_outer;
        case FrameTarget::ScreenCentre:
            break;
        }
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {m_window->pos(), currentOuter};
        return {centredCorner(screen->geometry(), currentOuter), currentOuter};
    }

    QRect wantedGeometry(const QMargins &frame) const
    {
        const QRect outer = wantedOuter(frame);
        const QSize client = m_target == FrameTarget::Bounds
                                 ? clientSizeFor(outer.size(), sizingMargins(frame))
                                 : m_window->size();
        return {outer.topLeft() + QPoint(frame.left(), frame.top()), client};
    }

    // Returns whether the window was asked to change.
    bool apply()
    {
        const QMargins frame = knownMargins(m_window);
        m_usedFrame = frame;
        const QRect geometry = wantedGeometry(frame);
        if (frame.isNull()) {
            // Nothing known of a frame: QWidget::move asks the window system
            // to put the frame there if the native window does not exist
            // yet, and puts the client area there if it does.
            m_window->resize(geometry.size());
            m_window->move(geometry.topLeft());
            return true;
        }
        if (m_window->geometry() == geometry)
            return false;
        m_window->setGeometry(geometry);
        return true;
    }

    QWidget *m_window;
    FrameTarget m_target;
    QRect m_outer;
    QMargins m_usedFrame;
    bool m_done = false;
};

// The client minimum that gives a window its outer minimum, kept up to date
// with the frame.
class MinimumFrameSize : public QObject
{
public:
    MinimumFrameSize(QWidget *window, const QSize &outer)
        : QObject(window), m_window(window), m_outer(outer)
    {
        setObjectName(QStringLiteral("bitrava_minimumFrameSize"));
    }

    void setOuter(const QSize &outer)
    {
        m_outer = outer;
        update();
    }

    void update()
    {
        const QSize client = clientSizeFor(m_outer, sizingMargins(knownMargins(m_window)));
        if (m_window->minimumSize() != client)
            m_window->setMinimumSize(client);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && mayReportFrame(event))
            update();
        return false;
    }

private:
    QWidget *m_window;
    QSize m_outer;
};

// Centres a window each time its native window is about to be shown: the
// QWindow hears of the show after the widget's own show handling (where a
// message box settles its size) and before the window system maps it.
class CentreWhenShown : public QObject
{
public:
    explicit CentreWhenShown(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window->windowHandle() && event->type() == QEvent::Show)
            centreFrameOnScreen(m_window);
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

QSize clientSizeFor(const QSize &outer, const QMargins &frame)
{
    return outer.shrunkBy(frame).expandedTo(QSize(0, 0));
}

QPoint centredCorner(const QRect &area, const QSize &outer)
{
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

QMargins frameMarginsOf(const QWidget *window)
{
    // The native window's margins: QWidget::frameGeometry() keeps those of
    // a maximised window until the window next moves.
    if (const QWindow *handle = window->windowHandle())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void placeFrame(QWidget *window, const QPoint &corner)
{
    FramePlacement::start(window, FrameTarget::Corner, QRect(corner, QSize()));
}

void setFrameBounds(QWidget *window, const QRect &outer)
{
    FramePlacement::start(window, FrameTarget::Bounds, outer);
}

void centreFrameOnScreen(QWidget *window)
{
    FramePlacement::start(window, FrameTarget::ScreenCentre);
}

void centreFrameOnScreenWhenShown(QWidget *window)
{
    window->createWinId();
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(new CentreWhenShown(window));
}

void keepMinimumFrameSize(QWidget *window, const QSize &outer)
{
    auto *minimum = window->findChild<MinimumFrameSize *>(
        QStringLiteral("bitrava_minimumFrameSize"), Qt::FindDirectChildrenOnly);
    if (!minimum) {
        minimum = new MinimumFrameSize(window, outer);
        window->installEventFilter(minimum);
    }
    minimum->setOuter(outer);
}
