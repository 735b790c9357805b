// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary texts to the decimal field's reader and checks it against a
// second, independent reading of the same rule built on a regular expression
// and arbitrary-length arithmetic on the digit string.

#include "converter/core/bitconversion.h"
#include "converter/core/lenientinteger.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Returns nothing both for a text that fits neither form and for a decimal outside 32 bits. The
// wider result type lets the range be checked after the sign is applied.
std::optional<std::int64_t> referenceReading(const QString &text)
{
    // \z is used because $ would also accept a line break at the end. Only spaces may lead, and
    // only the decimal form takes a sign.
    static const QRegularExpression decimal(QStringLiteral("\\A *([+-]?)([0-9]+)\\z"));
    static const QRegularExpression hex(QStringLiteral("\\A *(?:\\$|x|X|0x|0X)([0-9A-Fa-f]+)\\z"));

    if (const auto m = decimal.match(text); m.hasMatch()) {
        QString digits = m.captured(2);
        // The last digit stays, so "000" becomes "0" and the length below counts significant
        // digits.
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        // Ten digits always fit in 64 bits, and eleven are beyond 32 bits in any case.
        if (digits.size() > 10)
            return std::nullopt;
        const std::int64_t magnitude = digits.toLongLong();
        const std::int64_t value = m.captured(1) == QStringLiteral("-") ? -magnitude : magnitude;
        // "-2147483648" passes, "2147483648" does not.
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return value;
    }
    if (const auto m = hex.match(text); m.hasMatch()) {
        QString digits = m.captured(1);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        if (digits.size() > 8)
            return std::nullopt;
        // Eight hex digits are taken as a bit pattern, so "$FFFFFFFF" reads as -1.
        const auto bits = static_cast<std::uint32_t>(digits.toULongLong(nullptr, 16));
        return static_cast<std::int64_t>(static_cast<std::int32_t>(bits));
    }
    return std::nullopt;
}

void check(const QString &text)
{
    const std::optional<std::int32_t> number = ReadLenientInteger(text);
    const std::optional<std::int64_t> expected = referenceReading(text);
    if (number.has_value() != expected.has_value())
        std::abort();
    if (number && *number != *expected)
        std::abort();

    // "300" must give 0 with replaceByZero set, "abc" 0 without it, and "200" 200 without it.
    const TDecimalReading reading = ReadDecimalText(text);
    if (reading.value < 0 || reading.value > 255)
        std::abort();
    const bool outOfRange = number && (*number < 0 || *number > 255);
    if (reading.replaceByZero != outOfRange)
        std::abort();
    if (reading.value != (number && !outOfRange ? *number : 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    // The same bytes are tried twice: UTF-8 turns malformed sequences into replacement characters,
    // while Latin-1 keeps one character for each byte.
    check(QString::fromUtf8(chars, length));
    check(QString::fromLatin1(chars, length));
    return 0;
}
