// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/highlighter.h"

// Colours an editor's text by selecting stretches of it and setting attributes on the selection.
// HighlightListing first gives the whole text one plain format, then runs FormatOccurrences once
// for each entry of the two tables, keywords before comment lines. Later passes overwrite earlier
// ones, so the order of the passes decides the final look.
const std::array<QString, 24> ListingKeywords = {
    QStringLiteral("begin"),   QStringLiteral("end"),       QStringLiteral("procedure"),
    QStringLiteral("private"), QStringLiteral("public"),    QStringLiteral("var"),
    QStringLiteral("unit"),    QStringLiteral("interface"), QStringLiteral("type"),
    QStringLiteral("class"),   QStringLiteral("string"),    QStringLiteral("implementation"),
    QStringLiteral("uses"),    QStringLiteral("function"),  QStringLiteral("for"),
    QStringLiteral("downto"),  QStringLiteral("do"),        QStringLiteral("to"),
    QStringLiteral("shl"),     QStringLiteral("if"),        QStringLiteral("or"),
    QStringLiteral("then"),    QStringLiteral("not"),       QStringLiteral("shr"),
};

// Searched for literally, so the spelling and the double blanks must match the listing's text
// exactly.
const std::array<QString, 3> ListingCommentLines = {
    QStringLiteral("// Es wird davon ausgegengen, dass die Schalter von"),
    QStringLiteral("// links nach rechts RockerL1 bis RockerL8 benannt sind."),
    QStringLiteral("// Label5 bis Label12 zeigen die Zahlen: 128  64  32  16  8  4  2  1"),
};

int FormatOccurrences(TRichEdit *Editor, const QString &Word, int StartPos, TColor Color,
                      TFontStyles Style, TSearchTypes Options, int MaxCount, bool WholeWordSelect)
{
    TFormattingBracket bracket(*Editor);
    const int textLen = Editor->textLength();
    const int wordLen = int(Word.size());
    int count = 0;
    int prev = -1;
    int remaining = MaxCount;
    int pos = StartPos;
    for (;;) {
        const int found = Editor->findText(Word, pos, textLen - pos, Options);
        if (found < 0)
            return count;
        // The start is read back from the selection, and the length runs from there to the next
        // word's start, which takes in the blanks between.
        if (WholeWordSelect) {
            Editor->setSelStart(Editor->wordStartLeft(found + 1));
            const int start = Editor->selStart();
            Editor->setSelLength(Editor->nextWordStart(start) - start);
        } else {
            Editor->setSelStart(found);
            Editor->setSelLength(wordLen);
        }
        // Two matches inside one word select the same word; it counts once.
        if (Editor->selStart() != prev) {
            Editor->setSelAttributes(Color, Style);
            ++count;
        }
        // Starts at -1, which no selection start equals, so the first match is formatted.
        prev = Editor->selStart();
        // Each match uses up the limit, even one that count skips: two matches in one word with
        // MaxCount 2 return 1. A negative limit stays unchanged and never stops the loop.
        if (remaining > 0)
            --remaining;
        if (remaining == 0)
            return count;
        // Continues behind the match, so matches never overlap; Word must not be empty, or pos
        // would not advance.
        pos = found + wordLen;
    }
}

void HighlightListing(TRichEdit *Editor)
{
    TFormattingBracket bracket(*Editor);
    Editor->setSelStart(0);
    Editor->setSelLength(Editor->textLength());
    // Clears old bold and colours, which the passes below would leave standing outside their
    // matches.
    Editor->setSelAttributes(ListingTextColor, {});
    for (const QString &keyword : ListingKeywords)
        FormatOccurrences(Editor, keyword, 0, ListingKeywordColor, fsBold, stWholeWord, -1, true);
    // Last, so that a keyword inside a comment ends blue and plain too.
    for (const QString &comment : ListingCommentLines)
        FormatOccurrences(Editor, comment, 0, ListingCommentColor, {}, {}, -1, false);
}
