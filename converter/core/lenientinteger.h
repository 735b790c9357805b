// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Reads a 32-bit signed integer the lenient way the decimal field accepts:
// leading spaces (and only spaces), then either an optionally signed decimal
// number or an unsigned hexadecimal number after "$", "x", "X", "0x" or "0X"
// with at most 8 significant digits, taken as two's complement. Nothing may
// follow the number. Gives no value when the text does not fit.
std::optional<std::int32_t> ReadLenientInteger(const QString &text);
