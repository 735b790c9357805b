// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter/core/spokenresult.h"

#include "converter/core/bitconversion.h"

#include <QStringList>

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
        terms.isEmpty() ? QStringLiteral("leer") : terms.join(QStringLiteral(" plus "));
    return QStringLiteral("%1, Dual %2, Addition %3")
        .arg(QString::number(value), digits.join(u' '), breakdown);
}
