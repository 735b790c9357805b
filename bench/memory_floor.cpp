// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/floorviewer.h"
#include "bench/floorwindow.h"
#include "bench/residentmemory.h"

#include <QApplication>

// The floor of Bitrava's memory: the same two windows as bitrava_floor_window, a window of the
// converter window's client size showing one label and a hidden second window holding the
// shipped listing in a plain QTextEdit. Prints its resident memory one second after the first
// paint, as bitrava_memory_probe does.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FloorWindow window;
    const FloorViewer viewer;
    if (!viewer.holdsListing())
        return 1;
    ResidentAfterFirstPaint probe(&window, 1000);
    window.show();
    return QApplication::exec();
}
