// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rocker/rockerl.h"

// The one way for the rocker's tests and benchmarks to look inside a control: the composed
// picture of each state, which Paint shows only for the current one, and the half face that
// the hit test measures from. The program itself never includes this.
class TRockerLTestAccess
{
public:
    static const QImage &faceImage(const TRockerL &rocker, TRockerL::TRckSwitch state)
    {
        return rocker.m_FaceImages[state];
    }
    // To spoil a picture on purpose, so that a test sees whether a setter composed it again.
    // Paint draws the transparent copy composed with it, which a spoiled picture leaves alone.
    static QImage &faceImageToSpoil(TRockerL &rocker, TRockerL::TRckSwitch state)
    {
        return rocker.m_FaceImages[state];
    }
    static int halfFace(const TRockerL &rocker) { return rocker.m_HalfFace; }
};
