// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter/core/spokenresult.h"

#include "converter/core/bitconversion.h"
#include "converter/core/lenientinteger.h"

#include <QStringList>

namespace {

// A longer text is not read out: it is hardly a mistyped number, and hearing all of it would
// keep the learner from the result.
constexpr qsizetype longestNamedText = 20;

// The text without the blanks the field skips before a number.
QString withoutLeadingBlanks(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

// No quotation marks: a screen reader at its usual punctuation level speaks their names.
QString named(const QString &typed)
{
    return typed.size() <= longestNamedText ? typed : QStringLiteral("Der Text");
}

// What comes before the result where the field's text was not read as written: how it was
// read, ending so that the result's value follows; empty where it was read as written.
QString readingBefore(const QString &text)
{
    const QString typed = withoutLeadingBlanks(text);
    if (typed.isEmpty())
        return QStringLiteral("Feld leer, also ");
    const std::optional<std::int32_t> number = ReadLenientInteger(typed);
    if (!number || *number < 0 || *number > 255)
        return QStringLiteral("%1 ist keine Zahl von 0 bis 255, also ").arg(named(typed));
    if (typed != QString::number(*number))
        return QStringLiteral("%1 ergibt ").arg(named(typed));
    return {};
}

} // namespace

QString SpokenResult(std::uint8_t value)
{
    const QString bits = ByteToBin(value);
    QStringList digits;
    QStringList terms;
    for (int p = 1; p <= 8; ++p) {
        digits << bits.mid(p - 1, 1);
        if (bits.at(p - 1) == u'1')
            terms << QString::number(PlaceValue(p));
    }
    const QString breakdown =
        terms.isEmpty() ? QStringLiteral("kein Bit gesetzt")
                        : QStringLiteral("Addition ") + terms.join(QStringLiteral(" plus "));
    return QStringLiteral("%1, Dual %2, %3")
        .arg(QString::number(value), digits.join(u' '), breakdown);
}

QString SpokenEntry(const QString &text)
{
    return readingBefore(text) +
           SpokenResult(static_cast<std::uint8_t>(ReadDecimalText(text).value));
}
