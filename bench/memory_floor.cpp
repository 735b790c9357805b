// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/floorwindow.h"
#include "bench/residentmemory.h"

#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include <QWidget>

// The floor of Bitrava's memory: a window of the converter window's client size showing
// one label, and a hidden second window holding the shipped listing in a plain QTextEdit,
// what any program with these two windows holds. Prints its resident memory one second
// after the first paint, as bitrava_memory_probe does.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FloorWindow window;

    QWidget viewer;
    viewer.resize(698, 475);
    QTextEdit editor(&viewer);
    editor.resize(viewer.size());
    QFile listing(QStringLiteral(":/listing/unit1.pas"));
    if (!listing.open(QIODevice::ReadOnly))
        return 1;
    editor.setPlainText(QString::fromLatin1(listing.readAll()));

    ResidentAfterFirstPaint probe(&window, 1000);
    window.show();
    return QApplication::exec();
}
