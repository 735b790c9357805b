// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// What a screen reader says of a value: the number, the bit string digit by digit (so that it
// is not read as one large number) and the place values that are on, in that order. For 170:
// "170, Dual 1 0 1 0 1 0 1 0, Addition 128 plus 32 plus 8 plus 2". For 0, whose breakdown the
// window leaves empty: "0, Dual 0 0 0 0 0 0 0 0, kein Bit gesetzt".
QString SpokenResult(std::uint8_t value);

// What a screen reader says after Enter in the decimal field holding text: the result of the
// value the text gives, after the text and how it was read wherever that is not the plain
// decimal number: "$FF ergibt 255, …", "abc ist keine Zahl von 0 bis 255, also 0, …",
// "Feld leer, also 0, …".
QString SpokenEntry(const QString &text);
