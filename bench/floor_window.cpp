// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/firstpaintquitter.h"

#include <QApplication>
#include <QWidget>

// The floor that Qt itself sets: an empty window of the converter window's client size,
// shown, painted once and closed. Bitrava's start-up is measured against this.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bitrava "));
    window.setFixedSize(295, 310);
    FirstPaintQuitter quitter(&window);
    window.show();
    return application.exec();
}
