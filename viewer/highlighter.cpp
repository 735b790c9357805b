// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/highlighter.h"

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

const std::array<QString, 3> ListingCommentLines = {
    QStringLiteral("// Es wird davon ausgegengen, dass die Schalter von"),
    QStringLiteral("// links nach rechts RockerL1 bis RockerL8 benannt sind."),
    QStringLiteral("// Label5 bis Label12 zeigen die Zahlen: 128  64  32  16  8  4  2  1"),
};

int FormatOccurrences(TRichEdit *Editor, const QString &Word, int StartPos, TColor Color,
                      TFontStyles Style, TSearchTypes Options, int MaxCount, bool WholeWordSelect)
{
    TFormattingBracket bracket(*Editor);
    const int TextLen = Editor->textLength();
    const int WordLen = Word.size();
    int Count = 0;
    int Prev = -1;
    int Remaining = MaxCount;
    int Pos = StartPos;
    for (;;) {
        const int Found = Editor->findText(Word, Pos, TextLen - Pos, Options);
        if (Found < 0)
            return Count;
        if (WholeWordSelect) {
            Editor->setSelStart(Editor->wordStartLeft(Found + 1));
            const int start = Editor->selStart();
            Editor->setSelLength(Editor->nextWordStart(start) - start);
        } else {
            Editor->setSelStart(Found);
            Editor->setSelLength(WordLen);
        }
        // Two matches inside one word select the same word; it counts once.
        if (Editor->selStart() != Prev) {
            Editor->setSelAttributes(Color, Style);
            ++Count;
        }
        Prev = Editor->selStart();
        if (Remaining > 0)
            --Remaining;
        if (Remaining == 0)
            return Count;
        Pos = Found + WordLen;
    }
}

void HighlightListing(TRichEdit *Editor)
{
    TFormattingBracket bracket(*Editor);
    Editor->setSelStart(0);
    Editor->setSelLength(Editor->textLength());
    Editor->setSelAttributes(ListingTextColor, {});
    for (const QString &keyword : ListingKeywords)
        FormatOccurrences(Editor, keyword, 0, ListingKeywordColor, fsBold, stWholeWord, -1, true);
    // Last, so that a keyword inside a comment ends blue and plain too.
    for (const QString &comment : ListingCommentLines)
        FormatOccurrences(Editor, comment, 0, ListingCommentColor, {}, {}, -1, false);
}
