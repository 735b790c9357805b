// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

// Under bitrava_timed_exec: prints the microseconds since the process became the program,
// on a line of its own.
inline void printTimeSinceStart()
{
    bool known = false;
    const qint64 started = qgetenv("BITRAVA_BENCH_STARTED_NS").toLongLong(&known);
    if (!known)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 nanoseconds = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::printf("%lld\n", static_cast<long long>((nanoseconds - started) / 1000));
    std::fflush(stdout);
}

// Times how long a window takes to open as its user sees it: from the call that opens it
// (or, for start-up, from the start of the process) until its picture is on the screen. A window's
// paint pass (its paint event, its controls' paint events, the flush of the picture) runs inside
// the delivery of one event, an expose or an update request, so the picture is on the screen when
// the delivery of the event that carried the window's first paint event has ended. Whatever the
// event loop holds behind it (the window's activation, say) is not part of the opening.
//
// `Application` is the program's application class; the clock is an application of that
// class, so that it sees each delivery end.
template <class Application> class OpeningClock : public Application
{
public:
    using Application::Application;

    // Runs `open` and then the event loop until `window` has been painted; returns the
    // microseconds that took.
    long long timeOpening(QWidget *window, const std::function<void()> &open)
    {
        QElapsedTimer clock;
        clock.start();
        m_window = window;
        m_painted = false;
        m_shown = false;
        m_waitingDepth = m_depth;
        window->installEventFilter(&m_paintWatch);
        open();
        // A platform that paints a window as it is shown does so inside `open`.
        m_shown = m_painted;
        while (!m_shown)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window->removeEventFilter(&m_paintWatch);
        m_window = nullptr;
        return clock.nsecsElapsed() / 1000;
    }

    // For start-up, called before the event loop runs: quits it once `window`'s first
    // paint pass has ended, after printTimeSinceStart.
    void quitOnceShown(QWidget *window)
    {
        m_window = window;
        m_painted = false;
        m_shown = false;
        m_waitingDepth = m_depth;
        m_quitOnceShown = true;
        window->installEventFilter(&m_paintWatch);
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        ++m_depth;
        const bool handled = Application::notify(receiver, event);
        --m_depth;
        if (m_painted && m_depth == m_waitingDepth) {
            m_shown = true;
            if (m_quitOnceShown) {
                m_quitOnceShown = false;
                m_window->removeEventFilter(&m_paintWatch);
                m_window = nullptr;
                printTimeSinceStart();
                QCoreApplication::quit();
            }
        }
        return handled;
    }

private:
    class PaintWatch : public QObject
    {
    public:
        explicit PaintWatch(OpeningClock *clock) : m_clock(clock) {}

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_clock->m_window && event->type() == QEvent::Paint)
                m_clock->m_painted = true;
            return false;
        }

    private:
        OpeningClock *m_clock;
    };

    PaintWatch m_paintWatch{this};
    QWidget *m_window = nullptr;
    int m_depth = 0;
    int m_waitingDepth = 0;
    bool m_painted = false;
    bool m_shown = false;
    bool m_quitOnceShown = false;
};

// Opens a window the way a user does after start-up: once `mainWindow` has been painted
// and the program has had `pause` milliseconds to itself, then, after closing the window,
// again, `presses` times in all. Prints the microseconds of each opening on one line and
// quits.
template <class Application> class OpeningRuns : public QObject
{
public:
    OpeningRuns(OpeningClock<Application> &clock, QWidget *mainWindow, QWidget *window,
                std::function<void()> open, int presses, int pause)
        : m_clock(clock), m_mainWindow(mainWindow), m_window(window), m_open(std::move(open)),
          m_presses(presses), m_pause(pause)
    {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_mainWindow && event->type() == QEvent::Paint) {
            m_mainWindow->removeEventFilter(this);
            QTimer::singleShot(m_pause, this, [this] { pressOrQuit(); });
        }
        return false;
    }

private:
    void pressOrQuit()
    {
        if (m_pressed == m_presses) {
            if (m_pressed > 0)
                std::printf("\n");
            QCoreApplication::quit();
            return;
        }
        std::printf(m_pressed++ == 0 ? "%lld" : " %lld", timeOneOpening());
        m_window->close();
        QTimer::singleShot(m_pause, this, [this] { pressOrQuit(); });
    }

    // Not inlined, so that callgrind can count inside it alone.
    Q_NEVER_INLINE long long timeOneOpening() { return m_clock.timeOpening(m_window, m_open); }

    OpeningClock<Application> &m_clock;
    QWidget *m_mainWindow;
    QWidget *m_window;
    std::function<void()> m_open;
    int m_presses;
    int m_pause;
    int m_pressed = 0;
};
