// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/floorwindow.h"
#include "bench/openingclock.h"

#include <QApplication>

// The floor that Qt itself sets: a window of the converter window's client size holding
// one label, shown, painted once and closed. A window that draws text loads a font and
// renders glyphs, as any window of a program does; Bitrava's start-up is measured
// against this.
int main(int argc, char **argv)
{
    OpeningClock<QApplication> application(argc, argv);
    FloorWindow window;
    application.quitOnceShown(&window);
    window.show();
    return QApplication::exec();
}
