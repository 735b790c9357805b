// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter/core/lenientinteger.h"

namespace {

// Reads an integer in one pass: ReadLenientInteger skips the spaces, picks the notation from the
// prefix and hands the position after it to the hexadecimal or the decimal reader. Both must reach
// the end of the text, so a trailing space or a prefix without digits gives no value.
int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isDecimalDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

std::optional<std::int32_t> readHexDigits(const QString &text, qsizetype pos)
{
    if (pos >= text.size())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigitValue(text.at(pos));
        if (digit < 0)
            return std::nullopt;
        // Leading zeros do not count towards the eight digits: "$000000001F" is 31.
        if (significant == 0 && digit == 0)
            continue;
        if (++significant > 8)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // The top bit becomes the sign: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> readDecimalDigits(const QString &text, qsizetype pos, bool negative)
{
    if (pos >= text.size())
        return std::nullopt;
    // The negative range reaches one further, to -2147483648.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Checked after each digit, so a long text is refused well before the 64-bit magnitude
        // could overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ReadLenientInteger(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text.at(pos) == u' ')
        ++pos;
    if (pos >= text.size())
        return std::nullopt;

    const QChar first = text.at(pos);
    if (first == u'$' || first == u'x' || first == u'X')
        return readHexDigits(text, pos + 1);
    if (first == u'0' && pos + 1 < text.size() &&
        (text.at(pos + 1) == u'x' || text.at(pos + 1) == u'X'))
        return readHexDigits(text, pos + 2);
    // A sign leads to the decimal reader only, so "-$5" gives no value.
    if (first == u'+' || first == u'-')
        return readDecimalDigits(text, pos + 1, first == u'-');
    return readDecimalDigits(text, pos, false);
}
