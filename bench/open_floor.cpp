// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/floorwindow.h"
#include "bench/openingclock.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

// bitrava_open_floor [presses [pause-ms]]: what opening a window costs the window system
// and Qt alone. A window of the converter window's size is shown; a second one of the
// viewer's size, holding one label, is opened as Bitrava opens its viewer (shown, raised
// and activated) and timed as bitrava_first_open_probe times the viewer, with the same
// presses and pauses.
int main(int argc, char **argv)
{
    OpeningClock<QApplication> application(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 2;
    const int pause = argc > 2 ? std::atoi(argv[2]) : 300;
    FloorWindow mainWindow;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bitrava "));
    window.resize(698, 475);
    QLabel label(QStringLiteral("unit Unit1;"), &window);
    label.move(24, 24);
    OpeningRuns<QApplication> runs(
        application, &mainWindow, &window,
        [&window] {
            window.show();
            window.raise();
            window.activateWindow();
        },
        presses, pause);
    mainWindow.show();
    return QApplication::exec();
}
