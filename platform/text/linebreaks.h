// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What ends a line, wherever text is split into lines, joined, pasted or copied: CR LF as one
// break; CR, LF, VT, FF, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR each alone.
bool isLineBreak(QChar character);

// Where the first line break at or after `from` starts, or -1.
qsizetype nextLineBreak(QStringView text, qsizetype from = 0);

// The lines of `text`, one more than it has line breaks: a break at the end ends an empty
// line.
QStringList splitLines(QStringView text);

// `text` with each line break as `lineBreak`.
QString withLineBreaks(QStringView text, QStringView lineBreak);

qsizetype lineBreakCount(QStringView text);

// The lines of a text as far as their lengths go.
struct LineLengths
{
    qsizetype breaks = 0;
    qsizetype first = 0;
    qsizetype last = 0;
    qsizetype longest = 0;
};
LineLengths lineLengths(QStringView text);
