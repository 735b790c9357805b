// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rocker/rockerl.h"

#include <QImage>
#include <QRegion>

// The four properties that decide a rocker's geometry.
struct Shape
{
    TRockerL::TRckSize size;
    TRockerL::TRckKind kind;
    bool led;
    bool ledLeftTop;
};

inline void shape(TRockerL &rocker, const Shape &s)
{
    rocker.setSize(s.size);
    rocker.setKind(s.kind);
    rocker.setLED(s.led);
    rocker.setLEDLeftTop(s.ledLeftTop);
}

// What the rocker paints, laid over white as 24-bit pixels: the picture of its state, its four
// corners, where the background shows through, white.
inline QImage painted(TRockerL &rocker)
{
    QImage shown(rocker.size(), QImage::Format_RGB888);
    shown.fill(Qt::white);
    // Without the window's background, which a rocker that has no parent would get.
    rocker.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    return shown;
}

// Switches the rocker to `state` and gives what it paints then.
inline QImage paintedIn(TRockerL &rocker, TRockerL::TRckSwitch state)
{
    rocker.setSwitch(state);
    return painted(rocker);
}
