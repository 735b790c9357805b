// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// What a screen reader says of a value: the number, the bit string digit by digit (so that it
// is not read as one large number) and the place values that are on, in that order. For 170:
// "170, Dual 1 0 1 0 1 0 1 0, Addition 128 plus 32 plus 8 plus 2". Where the window's breakdown
// is empty, for 0, it says so: "Addition leer".
QString SpokenResult(std::uint8_t value);
