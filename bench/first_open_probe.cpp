// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Presses the show-source button as a user would after start-up: once the converter
// window has been painted and the program has had `pause` milliseconds to itself, then,
// after closing the viewer, again. Prints the microseconds from each click until the
// viewer's picture is on the screen, on one line. With no presses it only waits out the
// pause and quits, for the memory that start-up and the idle time leave.
class FirstOpenProbe : public QObject
{
public:
    FirstOpenProbe(QAbstractButton *button, int presses, int pause)
        : m_button(button), m_presses(presses), m_pause(pause)
    {
        Form1->installEventFilter(this);
        Form2->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == Form1 && !m_converterPainted) {
            m_converterPainted = true;
            QTimer::singleShot(m_pause, this, [this] { pressOrQuit(); });
        } else if (watched == Form2 && m_waitingForViewer) {
            m_waitingForViewer = false;
            // Queued behind the paint pass, which ends with the picture flushed.
            QMetaObject::invokeMethod(
                this, [this] { m_viewerPainted = true; }, Qt::QueuedConnection);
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
        std::printf(m_pressed++ == 0 ? "%lld" : " %lld", openUntilPainted());
        Form2->close();
        QTimer::singleShot(m_pause, this, [this] { pressOrQuit(); });
    }

    // Not inlined, so that callgrind can count inside it alone.
    Q_NEVER_INLINE long long openUntilPainted()
    {
        QElapsedTimer clock;
        clock.start();
        m_viewerPainted = false;
        m_waitingForViewer = true;
        m_button->click();
        while (!m_viewerPainted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return clock.nsecsElapsed() / 1000;
    }

    QAbstractButton *m_button;
    int m_presses;
    int m_pause;
    int m_pressed = 0;
    bool m_converterPainted = false;
    bool m_waitingForViewer = false;
    bool m_viewerPainted = false;
};

} // namespace

// bitrava_first_open_probe [presses [pause-ms]]: Bitrava as it starts, with the
// show-source button pressed `presses` times (default 2), `pause` milliseconds
// (default 300) after the converter window's first paint and after each close.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 2;
    const int pause = argc > 2 ? std::atoi(argv[2]) : 300;
    CreateBitrava(application);
    auto *button = Form1->findChild<QAbstractButton *>(QStringLiteral("Button1"));
    if (!button)
        return 1;
    FirstOpenProbe probe(button, presses, pause);
    return application.Run();
}
