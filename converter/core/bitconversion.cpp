// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter/core/bitconversion.h"

#include "converter/core/lenientinteger.h"

// Pure conversions between a byte, its binary digits and the texts shown for them. The leftmost
// character is the highest bit in both directions, so BinToByte undoes ByteToBin.
std::uint8_t BinToByte(const QString &b)
{
    const qsizetype n = b.size();
    std::uint8_t result = 0;
    for (qsizetype x = n; x >= 1; --x) {
        const unsigned digit = b.at(x - 1) == u'1' ? 1u : 0u;
        const qsizetype shift = n - x;
        // Digits more than eight places from the right are ignored: a byte has no room for them.
        if (shift < 8)
            result = static_cast<std::uint8_t>(result + (digit << shift));
    }
    return result;
}

QString ByteToBin(std::uint8_t i)
{
    QString result;
    // Always eight rounds, so leading zeros stay: 5 gives "00000101".
    for (int k = 0; k < 8; ++k) {
        result.prepend((i & 1) ? u'1' : u'0');
        i >>= 1;
    }
    return result;
}

int PlaceValue(int p)
{
    return 256 >> p;
}

TDecimalReading ReadDecimalText(const QString &text)
{
    const std::optional<std::int32_t> number = ReadLenientInteger(text);
    if (!number)
        return {0, false};
    // An integer outside a byte, such as 300, reads as 0 and replaces the field's text; unreadable
    // text also reads as 0 but stays.
    if (*number > 255 || *number < 0)
        return {0, true};
    return {*number, false};
}

QString DualLabelText(const QString &bitString)
{
    return QStringLiteral("Dual: ") + bitString;
}

QString BreakdownText(const TBitStates &on)
{
    QString text;
    for (int p = 1; p <= 8; ++p) {
        if (!on[p - 1])
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(" + ");
        text += QString::number(PlaceValue(p));
    }
    if (!text.isEmpty())
        text.prepend(QStringLiteral("Addition: "));
    return text;
}
