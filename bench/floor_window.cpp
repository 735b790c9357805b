// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/floorviewer.h"
#include "bench/floorwindow.h"
#include "bench/openingclock.h"

#include <QApplication>

// The floor that Qt itself sets for Bitrava's start-up: a window of the converter window's
// client size holding one label, shown, painted once and closed, and a hidden second window
// holding the listing in a plain QTextEdit. A window that draws text loads a font and renders
// glyphs, and an editor lays its text out, as in any program with these two windows;
// Bitrava's time until visible is measured against this.
int main(int argc, char **argv)
{
    OpeningClock<QApplication> application(argc, argv);
    FloorWindow window;
    const FloorViewer viewer;
    if (!viewer.holdsListing())
        return 1;
    application.quitOnceShown(&window);
    window.show();
    return QApplication::exec();
}
