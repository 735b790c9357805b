#include "platform/framegeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

// The margins that an outer size loses to the frame. The offscreen platform
// reports 2 pixels on each side of every window without drawing a frame;
// there, as with no window manager, a window's size is its client size.
QMargins sizingMargins(const QWidget *window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    return frameMarginsOf(window);
}

bool isFramed(const QWidget *window)
{
    return !frameMarginsOf(window).isNull();
}

// One placement of a window's frame: applied when made, with the margins
// known then, and once more as soon as the window manager has framed the
// window. A newer placement of the same window replaces it.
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
        placement->apply();
        if (isFramed(window))
            delete placement;
        else
            window->installEventFilter(placement);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || m_queued)
            return false;
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            deleteLater();
            m_queued = true;
        } else if (mayReportFrame(event) && isFramed(m_window)) {
            // Not from inside the window's own event: the geometry changes
            // this causes are better sent from the event loop.
            m_queued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    apply();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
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
            return m_window->frameGeometry();
        return {centredCorner(screen->geometry(), currentOuter), currentOuter};
    }

    void apply()
    {
        const QMargins frame = frameMarginsOf(m_window);
        const QRect outer = wantedOuter(frame);
        if (m_target == FrameTarget::Bounds) {
            const QSize client = clientSizeFor(outer.size(), sizingMargins(m_window));
            if (m_window->size() != client)
                m_window->resize(client);
        }
        // QWidget::move places a window's frame by the margins Qt knows; with
        // none known it places the client area.
        if (m_window->frameGeometry().topLeft() != outer.topLeft())
            m_window->move(outer.topLeft());
    }

    QWidget *m_window;
    FrameTarget m_target;
    QRect m_outer;
    bool m_queued = false;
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
        const QSize client = clientSizeFor(m_outer, sizingMargins(m_window));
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

QRect clientGeometryFor(const QRect &outer, const QMargins &frame)
{
    return {outer.topLeft() + QPoint(frame.left(), frame.top()),
            clientSizeFor(outer.size(), frame)};
}

QPoint centredCorner(const QRect &area, const QSize &outer)
{
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

QMargins frameMarginsOf(const QWidget *window)
{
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
