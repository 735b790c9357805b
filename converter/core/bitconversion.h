// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The bit string has 8 characters "0" or "1"; position 1 (index 0) is worth
// 128, position 8 (index 7) is worth 1.
using TBitStates = std::array<bool, 8>;

std::uint8_t BinToByte(const QString &b);
QString ByteToBin(std::uint8_t i);

// Place value of bit string position p, 1 to 8.
int PlaceValue(int p);

struct TDecimalReading
{
    int value = 0;              // 0 to 255
    bool replaceByZero = false; // the field must show "0" instead of its text
};

// What Enter in the decimal field makes of the field's text.
TDecimalReading ReadDecimalText(const QString &text);

QString DualLabelText(const QString &bitString);

// "Addition: " and the place values that are on, largest first, joined by
// " + "; empty when none is on.
QString BreakdownText(const TBitStates &on);
