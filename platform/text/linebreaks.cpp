// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/linebreaks.h"

#include <utility>

namespace {

// Calls `line` with each line of `text`, in order.
template <typename Line> void forEachLine(QStringView text, Line line)
{
    qsizetype start = 0;
    for (qsizetype at = nextLineBreak(text); at >= 0; at = nextLineBreak(text, start)) {
        line(text.sliced(start, at - start));
        // A CR LF is found at its CR and must be stepped over whole, or its LF would end an extra
        // empty line: in "a\r\nb" the break is at 1 and the next line starts at 3.
        start = at + (text.sliced(at).startsWith(u"\r\n") ? 2 : 1);
    }
    // Runs even for an empty text or one ending in a break, so `line` is called once more than
    // there are breaks.
    line(text.sliced(start));
}

} // namespace

bool isLineBreak(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

qsizetype nextLineBreak(QStringView text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (isLineBreak(text.at(at)))
            return at;
    }
    return -1;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString withLineBreaks(QStringView text, QStringView lineBreak)
{
    QString joined;
    joined.reserve(text.size());
    bool first = true;
    forEachLine(text, [&joined, &first, lineBreak](QStringView line) {
        // The break goes before each line but the first, so one at the end of the text survives
        // through the empty line after it.
        if (!std::exchange(first, false))
            joined += lineBreak;
        joined += line;
    });
    return joined;
}

qsizetype lineBreakCount(QStringView text)
{
    qsizetype lines = 0;
    forEachLine(text, [&lines](QStringView) { ++lines; });
    return lines - 1;
}

LineLengths lineLengths(QStringView text)
{
    LineLengths lengths;
    qsizetype lines = 0;
    forEachLine(text, [&lengths, &lines](QStringView line) {
        if (lines++ == 0)
            lengths.first = line.size();
        // Overwritten by each line until the last: "ab\ncde\n" gives first 2, longest 3, last 0
        // and 2 breaks.
        lengths.last = line.size();
        lengths.longest = qMax(lengths.longest, line.size());
    });
    lengths.breaks = lines - 1;
    return lengths;
}
