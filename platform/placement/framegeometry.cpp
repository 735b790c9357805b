// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/placement/framegeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The outer bounds asked of one window, and the frame they were worked out with. A window
// not yet framed is placed by its frame's corner, which needs no frame, and sized by the
// frame it is expected to get. Once the window manager has framed and exposed it, it is
// placed once more only if its frame turned out different, and then asked only for what
// that changes. The placement is done at the first Expose that finds the frame it used;
// until then, each showing of the window applies it again.
class FrameKeeper : public QObject
{
    Q_OBJECT
public:
    enum class Target { Corner, Bounds, ScreenCentre, CentredBounds };

    static FrameKeeper *find(const QWidget *window)
    {
        return window->findChild<FrameKeeper *>(QString(), Qt::FindDirectChildrenOnly);
    }

    static FrameKeeper &of(QWidget *window)
    {
        FrameKeeper *keeper = find(window);
        return keeper ? *keeper : *new FrameKeeper(window);
    }

    bool isPlaced() const { return m_placed; }

    void place(Target target, const QRect &outer, QScreen *screen = nullptr)
    {
        m_target = target;
        m_outer = outer;
        m_screen = screen;
        m_placed = true;
        m_window->createWinId();
        QWindow *handle = m_window->windowHandle();
        handle->installEventFilter(this);
        m_waiting = true;
        // A window about to be shown is placed as its native window is shown:
        // showing it sets the native window's place from the widget's first.
        if (handle->isVisible())
            apply(expectedFrame());
    }

    void setMinimumOuterSize(const QSize &outer)
    {
        m_minimumOuter = outer;
        m_window->setMinimumSize(outer.shrunkBy(m_frame).expandedTo(QSize(0, 0)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = m_window->windowHandle();
        if (!m_waiting || watched != handle)
            return false;
        if (event->type() == QEvent::Show) {
            apply(expectedFrame());
        } else if (event->type() == QEvent::Expose && handle->windowStates() == Qt::WindowNoState) {
            // A maximised or minimised window has the frame of that state. A window exposed
            // before Qt has seen the window manager frame it shows no frame yet, whatever
            // frame it was expected to get; the Expose that follows the framing tells.
            const QMargins frame = handle->frameMargins();
            if (frame.isNull())
                return false;
            lastFrameSeen() = frame;
            m_frameSeen = frame;
            if (frame == m_frame)
                m_waiting = false;
            else
                apply(frame);
        }
        return false;
    }

private:
    explicit FrameKeeper(QWidget *window) : QObject(window), m_window(window) {}

    // Until the window manager has framed a window that is being shown, Qt
    // knows no frame for it: it is expected to get the frame it had when it was last shown,
    // or else the frame of the window the user is working in.
    QMargins expectedFrame() const
    {
        if (const QMargins frame = m_window->windowHandle()->frameMargins(); !frame.isNull())
            return frame;
        // Qt makes a new native window for each showing, which knows no frame before it is
        // framed again; the window manager frames the same window alike.
        if (!m_frameSeen.isNull())
            return m_frameSeen;
        // Qt hands the focus on late on X11: just after a window has closed, it may know of
        // no window with the focus, or of one it has not seen framed.
        const QWindow *active = QGuiApplication::focusWindow();
        if (const QMargins frame = active ? active->frameMargins() : QMargins(); !frame.isNull())
            return frame;
        return lastFrameSeen();
    }

    // The frame of the window last seen framed, of any placed here.
    static QMargins &lastFrameSeen()
    {
        static QMargins frame;
        return frame;
    }

    void apply(const QMargins &frame)
    {
        m_frame = frame;
        if (m_minimumOuter.isValid())
            setMinimumOuterSize(m_minimumOuter);
        const bool sized = m_target == Target::Bounds || m_target == Target::CentredBounds;
        const bool centred = m_target == Target::ScreenCentre || m_target == Target::CentredBounds;
        const QSize outer = sized ? m_outer.size() : m_window->size().grownBy(frame);
        // Only a window given its size here is made smaller to fit.
        const QSize minimum = sized ? m_window->minimumSize().grownBy(frame) : outer;
        QRect wanted(m_outer.topLeft(), outer);
        QScreen *screen = centred ? m_screen.data() : screenHolding(wanted);
        // The screen to centre on may have been unplugged meanwhile.
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        QRect area = screen->availableGeometry();
        // Under a factor that is not whole, Qt rounds the area's size to the nearest unit,
        // and the window's client area to whole pixels of the screen: a frame as large as
        // the area would stick out by a pixel.
        if (!qFuzzyCompare(screen->devicePixelRatio(), qRound(screen->devicePixelRatio())))
            area.setSize(area.size() - QSize(1, 1));
        if (centred) {
            wanted.setSize(keptOnArea(wanted, area, minimum).size());
            wanted.moveTopLeft(centredCorner(screen->geometry(), wanted.size()));
        }
        const QRect kept = keptOnArea(wanted, area, minimum);
        QWindow *handle = m_window->windowHandle();
        // Under a scale factor each screen keeps its own origin, and Qt maps a window's
        // position through the screen the window stands on: a hidden window still stands
        // where it was last shown, or on the primary screen.
        handle->setScreen(screen);
        if (sized && m_window->size() != kept.size().shrunkBy(frame))
            m_window->resize(kept.size().shrunkBy(frame));
        const QPoint client = kept.topLeft() + QPoint(frame.left(), frame.top());
        if (!isFramed(handle)) {
            handle->setFramePosition(kept.topLeft());
        } else if (handle->position() != client) {
            // Moved by its frame, a framed window is taken by Qt to have its client area at
            // the frame's corner until the window manager answers, and whatever reads the
            // window's place meanwhile (the find dialog's corner) is misled. Moved by its
            // client area, it is where Qt says from the start.
            handle->setPosition(client);
        }
    }

    static bool isFramed(const QWindow *handle)
    {
        return handle->isVisible() && !handle->frameMargins().isNull();
    }

    QWidget *m_window;
    Target m_target = Target::Corner;
    QRect m_outer;
    QPointer<QScreen> m_screen;
    bool m_placed = false;
    bool m_waiting = false;
    QMargins m_frame;
    QMargins m_frameSeen;
    QSize m_minimumOuter;
};

} // namespace

QPoint centredCorner(const QRect &area, const QSize &outer)
{
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

QRect keptOnArea(const QRect &frame, const QRect &area, const QSize &minimum)
{
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(minimum);
    const auto kept = [](int start, int length, int areaStart, int areaLength) {
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {kept(frame.x(), size.width(), area.x(), area.width()),
            kept(frame.y(), size.height(), area.y(), area.height()), size.width(), size.height()};
}

QScreen *screenHolding(const QRect &frame)
{
    QScreen *holding = nullptr;
    qint64 most = 0;
    qint64 nearest = 0;
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 held = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        const QPoint away = screen->geometry().center() - frame.center();
        const qint64 distance = qint64(away.x()) * away.x() + qint64(away.y()) * away.y();
        if (!holding || held > most || (held == 0 && most == 0 && distance < nearest)) {
            holding = screen;
            most = held;
            nearest = distance;
        }
    }
    return holding ? holding : QGuiApplication::primaryScreen();
}

QScreen *screenOf(const QWidget *window)
{
    if (!window)
        return QGuiApplication::primaryScreen();
    if (window->isVisible())
        return screenHolding(window->frameGeometry());
    return window->screen();
}

bool isFramePlaced(const QWidget *window)
{
    const FrameKeeper *keeper = FrameKeeper::find(window);
    return keeper && keeper->isPlaced();
}

void placeFrame(QWidget *window, const QPoint &corner)
{
    FrameKeeper::of(window).place(FrameKeeper::Target::Corner, QRect(corner, QSize()));
}

void setFrameBounds(QWidget *window, const QRect &outer)
{
    FrameKeeper::of(window).place(FrameKeeper::Target::Bounds, outer);
}

void centreFrameOnScreen(QWidget *window, const QWidget *reference)
{
    FrameKeeper::of(window).place(FrameKeeper::Target::ScreenCentre, QRect(), screenOf(reference));
}

void centreFrameBoundsOnScreen(QWidget *window, const QSize &outer, const QWidget *reference)
{
    FrameKeeper::of(window).place(FrameKeeper::Target::CentredBounds, QRect(QPoint(), outer),
                                  screenOf(reference));
}

void keepMinimumFrameSize(QWidget *window, const QSize &outer)
{
    FrameKeeper::of(window).setMinimumOuterSize(outer);
}

#include "framegeometry.moc"
