// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fittingscale.h"

#include "app/commandline.h"

#include <algorithm>
#include <cmath>

// Lowers a requested enlargement until the window fits the screen, and words the notice about it.
// The frame is subtracted once, unscaled, and the tighter direction decides.
double fittingScale(double asked, const QSizeF &window, const QSizeF &frame,
                    const QSizeF &available)
{
    const QSizeF room = available - frame;
    const auto fits = [&](double factor) {
        return window.width() * factor <= room.width() && window.height() * factor <= room.height();
    };
    if (asked <= 1 || fits(asked))
        return asked;
    // With room 984 by 752 and a window of 400 by 300 this is 2.46, cut to 2.4; rounding up to 2.5
    // would need 1000.
    const double largest = std::min(room.width() / window.width(), room.height() / window.height());
    // Tenths, as a user writes a factor.
    const double tenths = std::floor(largest * 10) / 10;
    return std::clamp(tenths, 1.0, asked);
}

QString fittingScaleMessage(double asked, double fitting)
{
    return QStringLiteral("bitrava: Mit dem Faktor %1 wäre das Hauptfenster größer als der "
                          "Bildschirm; Bitrava startet mit dem Faktor %2.")
        .arg(germanNumber(asked), germanNumber(fitting));
}
