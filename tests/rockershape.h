// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rocker/rockerl.h"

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
