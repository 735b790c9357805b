// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/framegeometry.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The frames the window manager has stated for the program's windows, read from
// _NET_FRAME_EXTENTS once and read again only after the window manager has changed the
// property, and whether the running window manager states them at all (_NET_SUPPORTED on
// the root window), read again when a window manager changes that: each reading waits
// for an answer from the X server, and a window's placement asks for its frame at every
// move, resize and paint. Qt selects the property changes of the root window and of its
// top-level windows and their destruction, so all of these reach the filter.
class StatedFrames : public QObject, public QAbstractNativeEventFilter
{
public:
    static StatedFrames &instance(xcb_connection_t *connection, xcb_atom_t extents)
    {
        static QPointer<StatedFrames> frames;
        if (!frames || frames->m_connection != connection) {
            delete frames.data();
            frames = new StatedFrames(connection, extents);
        }
        return *frames;
    }

    bool windowManagerStatesFrames()
    {
        if (!m_statesFrames)
            m_statesFrames = readWhetherStated();
        return *m_statesFrames;
    }

    // Left, top, right, bottom; none while the window manager states none.
    QMargins frameOf(xcb_window_t window)
    {
        const auto known = m_frames.constFind(window);
        if (known != m_frames.constEnd())
            return *known;
        const QMargins frame = read(window);
        m_frames.insert(window, frame);
        return frame;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->atom == m_extents)
                m_frames.remove(change->window);
            else if (change->atom == m_supported && change->window == m_root)
                m_statesFrames.reset();
            break;
        }
        case XCB_DESTROY_NOTIFY:
            m_frames.remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    StatedFrames(xcb_connection_t *connection, xcb_atom_t extents)
        : QObject(qApp), m_connection(connection), m_extents(extents),
          m_supported(internAtom(connection, "_NET_SUPPORTED")),
          m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
        qApp->installNativeEventFilter(this);
    }

    bool readWhetherStated() const
    {
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_root, m_supported,
                                                    XCB_ATOM_ATOM, 0, UINT32_MAX / 4),
                                   nullptr));
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(atoms, atoms + count, m_extents) != atoms + count;
    }

    QMargins read(xcb_window_t window) const
    {
        const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
            xcb_get_property_value_length(reply.get()) != 4 * 4)
            return {};
        // Left, right, top, bottom.
        const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
        return {int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3])};
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_extents;
    xcb_atom_t m_supported;
    xcb_window_t m_root;
    std::optional<bool> m_statesFrames;
    QHash<xcb_window_t, QMargins> m_frames;
};

// On X, the frame as the window manager states it in _NET_FRAME_EXTENTS, or
// none while it has not framed the window yet. Qt reads that property too, but
// where it is not set yet it measures the window's parent instead and keeps
// what it measured: while the window manager puts a window into its frame,
// that can be a frame of another place or size. No value where the window
// system is not X or the window manager does not state its frames.
std::optional<QMargins> statedFrame(const QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow *handle = window->windowHandle();
    if (!x11 || !x11->connection() || !handle || !handle->handle())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    static const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    StatedFrames &frames = StatedFrames::instance(connection, extents);
    if (!frames.windowManagerStatesFrames())
        return std::nullopt;
    return frames.frameOf(xcb_window_t(handle->winId()));
}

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

// The margins the window manager last gave a window of each type.
QHash<int, QMargins> &framesByType()
{
    static QHash<int, QMargins> frames;
    return frames;
}

// The margins the window had when last framed: a window shown again is
// framed afresh, and until then Qt knows no margins for it. A window never
// framed is expected to get the frame that the window manager last gave a
// window of its type (the end message the find dialog's, say), so that it
// can be placed right before it is seen. Only the frame of a window in its
// normal state is kept: a window is placed in that state, and a window
// manager frames a maximised window differently (openbox drops its borders),
// so a window closed while maximised and shown again would be placed by a
// frame it no longer gets.
QMargins knownMargins(QWidget *window)
{
    const QMargins frame = frameMarginsOf(window);
    if (!frame.isNull()) {
        if (window->windowState() == Qt::WindowNoState) {
            window->setProperty(lastFrameProperty, QVariant::fromValue(frame));
            framesByType().insert(window->windowType(), frame);
        }
        return frame;
    }
    const QVariant last = window->property(lastFrameProperty);
    if (last.isValid())
        return last.value<QMargins>();
    return framesByType().value(window->windowType());
}

// The size the window will have: Qt reports what the window system last
// said, which while a window is being framed can be the size it was made
// with, outside its fixed size.
QSize settledSize(const QWidget *window)
{
    return window->size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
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
            // placed with, where it was asked to, or, while it is still
            // framing the window, somewhere else for a moment.
            if (m_window->geometry() == wantedGeometry(frame) || ++m_corrections > 3)
                finish();
            else
                reapplyLater();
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
        const QSize currentOuter = settledSize(m_window).grownBy(frame);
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
                                 : settledSize(m_window);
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
    int m_corrections = 0;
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
    if (const std::optional<QMargins> stated = statedFrame(window))
        return *stated;
    QMargins frame;
    if (const QWindow *handle = window->windowHandle()) {
        // The native window's margins: QWidget::frameGeometry() keeps those
        // of a maximised window until the window next moves.
        frame = handle->frameMargins();
    } else {
        const QRect outer = window->frameGeometry();
        const QRect client = window->geometry();
        frame = {client.left() - outer.left(), client.top() - outer.top(),
                 outer.right() - client.right(), outer.bottom() - client.bottom()};
    }
    // While the window manager frames a window, Qt can measure its frame
    // against a size the window no longer has (the size it was made with,
    // before it was shown): no frame is smaller than its window.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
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
