// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/highlighter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>

namespace {

// One character per position of the text: 'k' bold in the keyword colour,
// 'c' plain in the comment colour, '.' plain in the text colour, '?' other.
// Line breaks show as '|'.
QString formatMask(const TRichEdit &editor)
{
    // The plain text has one character for each document position, a line break included, so an
    // index into it also serves as a cursor position.
    const QString text = editor.document()->toPlainText();
    QString mask;
    QTextCursor cursor(editor.document());
    for (int position = 0; position < text.size(); ++position) {
        if (text.at(position) == QLatin1Char('\n')) {
            mask += QLatin1Char('|');
            continue;
        }
        // charFormat() describes the character before the cursor, so the cursor goes one past the
        // character being read. Without the + 1 the whole mask would be off by one.
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        const QColor colour = format.foreground().color();
        const bool bold = format.fontWeight() == QFont::Bold;
        const bool otherStyle =
            format.fontItalic() || format.fontUnderline() || format.fontStrikeOut();
        // Colour and weight must both fit: a bold comment or a keyword in normal weight ends up as
        // '?' and fails the comparison instead of passing for a near match.
        if (!otherStyle && bold && colour == toQColor(ListingKeywordColor))
            mask += QLatin1Char('k');
        else if (!otherStyle && !bold && colour == toQColor(ListingCommentColor))
            mask += QLatin1Char('c');
        else if (!otherStyle && !bold && colour == toQColor(ListingTextColor))
            mask += QLatin1Char('.');
        else
            mask += QLatin1Char('?');
    }
    return mask;
}

// Gives the whole text the text colour and no style, so that formatMask() shows '.' wherever a
// later step has changed nothing.
void paintPlain(TRichEdit &editor)
{
    editor.setSelStart(0);
    editor.setSelLength(editor.textLength());
    editor.setSelAttributes(ListingTextColor, {});
}

// Returns an empty list when the resource can't be opened, so callers that loop over the lines
// need a check that there are some.
QStringList shippedListingLines()
{
    QFile file(QStringLiteral(":/listing/unit1.pas"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into exactly one character, so a byte outside ASCII stays visible to
    // the test that looks for it.
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line break at the end of the file leaves an empty last item: "a\nb\n" splits into "a", "b"
    // and "". Only that one item goes; further empty lines before it are kept and counted.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An underscore is neither letter nor number, so a keyword next to one still counts as a whole
// word here.
bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber();
}

// Where each keyword occurs as a whole word, regardless of case.
QList<QPair<int, int>> keywordOccurrences(const QString &text)
{
    // The pairs are start and length, grouped by keyword in the order of ListingKeywords, not
    // sorted by position in the text.
    QList<QPair<int, int>> found;
    for (const QString &keyword : ListingKeywords) {
        int from = 0;
        for (;;) {
            const int at = int(text.indexOf(keyword, from, Qt::CaseInsensitive));
            if (at < 0)
                break;
            const int end = at + int(keyword.size());
            // The start and the end of the text count as word borders, and testing for them first
            // keeps at() within range. For "to" in "downto 1", at is 4 and the character at 3 is
            // 'n', so it is not whole.
            const bool whole = (at == 0 || !isWordCharacter(text.at(at - 1))) &&
                               (end == text.size() || !isWordCharacter(text.at(end)));
            if (whole)
                found.append({at, keyword.size()});
            // The search goes on one character after the start of the hit, whether or not it was
            // whole, so from grows each time and the loop ends.
            from = at + 1;
        }
    }
    return found;
}

} // namespace

// The tests fall into two groups. The first runs FormatOccurrences() and HighlightListing() on
// short texts and compares the result, read back by formatMask(), with a mask written by hand. The
// second checks the shipped listing itself, and at the end colours it and compares it with a mask
// worked out from the text. Each test that needs an editor makes its own, so no formatting carries
// over between them.
class tst_Highlighter : public QObject
{
    Q_OBJECT
private slots:
    void formatOccurrences_data();
    void formatOccurrences();
    void keywordInsideACommentEndsPlainAndBlue();
    void highlightListing_data();
    void highlightListing();
    void colouringTheListingLeavesNoUndoStep();

    void listingIsTheOneShipped();
    void listingIsPlainAsciiWithoutTabsOrTrailingBlanks();
    void listingCarriesTheCommentLinesAndTheLongestLine();
    void listingWritesEveryKeywordInLowerCase();
    void colouredListingMarksKeywordsCommentsAndText();
};

// Each mask has one character for each position of the text as the editor holds it. Rows pass -1
// as maxCount where the number of matches is not to be limited.
void tst_Highlighter::formatOccurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("startPos");
    QTest::addColumn<TSearchTypes>("options");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<bool>("wholeWordSelect");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("mask");

    const TSearchTypes whole(stWholeWord);
    const TSearchTypes none;
    QTest::newRow("upper-case END is bold") << "x END;"
                                            << "end" << 0 << whole << -1 << true << 1 << "..kkk.";
    // The five letters and the three blanks make eight 'k'; the selection stops before the x.
    QTest::newRow("blanks after the word are taken in")
        << "begin   x"
        << "begin" << 0 << whole << -1 << true << 1 << "kkkkkkkk.";
    QTest::newRow("Unit1 is not the keyword unit")
        << "Unit1 unit"
        << "unit" << 0 << whole << -1 << true << 1 << "......kkkk";
    QTest::newRow("downto is coloured whole")
        << "downto 1"
        << "downto" << 0 << whole << -1 << true << 1 << "kkkkkkk.";
    QTest::newRow("do is not found inside downto")
        << "downto 1"
        << "do" << 0 << whole << -1 << true << 0 << "........";
    QTest::newRow("to is not found inside downto")
        << "downto 1"
        << "to" << 0 << whole << -1 << true << 0 << "........";
    QTest::newRow("MaxCount 1 formats the first only")
        << "end end end"
        << "end" << 0 << whole << 1 << true << 1 << "kkkk.......";
    QTest::newRow("MaxCount 0 behaves like 1")
        << "end end end"
        << "end" << 0 << whole << 0 << true << 1 << "kkkk.......";
    // Matches do not overlap: they are found at 0 and 2, and the single 'a' left at 4 is too short
    // for a third.
    QTest::newRow("aa in aaaaa without whole-word select")
        << "aaaaa"
        << "aa" << 0 << none << -1 << false << 2 << "kkkk.";
    // The first "end" starts at 0, before startPos 1, so only the one at 6 is formatted.
    QTest::newRow("StartPos beyond an occurrence")
        << "end x end"
        << "end" << 1 << whole << -1 << true << 1 << "......kkk";
    QTest::newRow("StartPos past the end") << "end"
                                           << "end" << 9 << whole << -1 << true << 0 << "...";
    QTest::newRow("two matches in one word count once")
        << "xaxa yy"
        << "a" << 0 << none << -1 << true << 1 << "kkkkk..";
    // maxCount limits the matches, while the result counts the words formatted. The matches at 1
    // and 3 use up the two allowed but lie in the same word, so the count is 1 and the 'a' at 6 is
    // not reached.
    QTest::newRow("the next search starts after the match, not the selection")
        << "xaxa ya"
        << "a" << 0 << none << 2 << true << 1 << "kkkkk..";
    // The CR LF takes up one position, shown as '|'. The blanks that start the second line are not
    // taken in with the "end" before the break.
    QTest::newRow("the search runs on across lines")
        << "end\r\n  end;"
        << "end" << 0 << whole << -1 << true << 2 << "kkk|..kkk.";
    QTest::newRow("word that does not occur")
        << "begin end"
        << "then" << 0 << whole << -1 << true << 0 << ".........";
    QTest::newRow("empty editor") << ""
                                  << "end" << 0 << whole << -1 << true << 0 << "";
}

void tst_Highlighter::formatOccurrences()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, startPos);
    QFETCH(TSearchTypes, options);
    QFETCH(int, maxCount);
    QFETCH(bool, wholeWordSelect);
    QFETCH(int, count);
    QFETCH(QString, mask);

    TRichEdit editor;
    editor.setLinesText(text);
    // The mask tells formatted from unformatted text only if everything starts out plain.
    paintPlain(editor);
    QCOMPARE(FormatOccurrences(&editor, word, startPos, ListingKeywordColor, fsBold, options,
                               maxCount, wholeWordSelect),
             count);
    QCOMPARE(formatMask(editor), mask);
}

// Runs the passes by hand in the order keywords, then comment. The keyword passes leave bold runs
// inside the comment, and the comment pass must replace both their colour and their weight.
void tst_Highlighter::keywordInsideACommentEndsPlainAndBlue()
{
    const QString comment = QStringLiteral("// begin to end");
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("  ") + comment);
    paintPlain(editor);
    for (const QString &keyword : {QStringLiteral("begin"), QStringLiteral("to")})
        FormatOccurrences(&editor, keyword, 0, ListingKeywordColor, fsBold, stWholeWord, -1, true);
    // "begin " gives six 'k' and "to " three. The "end" stays plain because the loop above does
    // not search for it.
    QCOMPARE(formatMask(editor), QStringLiteral(".....kkkkkkkkk..."));
    QCOMPARE(FormatOccurrences(&editor, comment, 0, ListingCommentColor, {}, {}, -1, false), 1);
    QCOMPARE(formatMask(editor), QStringLiteral("..ccccccccccccccc"));
}

// The masks cover the result of all passes together, so a row can show a keyword, a comment and
// plain text side by side.
void tst_Highlighter::highlightListing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    QTest::newRow("keyword in capitals") << "BEGIN x END;"
                                         << "kkkkkk..kkk.";
    QTest::newRow("or not inside Form1") << "Form1 or x"
                                         << "......kkk.";
    // "downto " is marked as one run of seven, although it contains both "do" and "to"; the "do"
    // at the end is a match of its own.
    QTest::newRow("loop with downto")
        << "for i := 8 downto 1 do" << QStringLiteral("kkkk.......kkkkkkk..kk");
    QTest::newRow("indented comment line")
        << "  // Es wird davon ausgegengen, dass die Schalter von"
        << QStringLiteral("..") + QString(51, QLatin1Char('c'));
    QTest::newRow("comment between code")
        << "begin\r\n  // links nach rechts RockerL1 bis RockerL8 benannt sind.\r\nend."
        << QStringLiteral("kkkkk|..") + QString(56, QLatin1Char('c')) + QStringLiteral("|kkk.");
    QTest::newRow("comment in another case")
        << "// LABEL5 BIS LABEL12 ZEIGEN DIE ZAHLEN: 128  64  32  16  8  4  2  1"
        << QString(68, QLatin1Char('c'));
    QTest::newRow("styles set before are cleared") << "x"
                                                   << ".";
}

void tst_Highlighter::highlightListing()
{
    QFETCH(QString, text);
    QFETCH(QString, mask);
    TRichEdit editor;
    editor.setLinesText(text);
    editor.setSelStart(0);
    editor.setSelLength(editor.textLength());
    // Every text starts out italic, underlined and struck out, which formatMask() would show as
    // '?'. A mask without '?' therefore proves that HighlightListing() also resets the text it
    // does not mark.
    editor.setSelAttributes(0x00FF00, fsItalic | fsUnderline | fsStrikeOut);
    HighlightListing(&editor);
    QCOMPARE(formatMask(editor), mask);
}

// Undo must take back what the user typed and stop there, without reaching the colouring or the
// loading of the text.
void tst_Highlighter::colouringTheListingLeavesNoUndoStep()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("begin\r\n  x := 1;\r\nend;"));
    HighlightListing(&editor);
    QVERIFY(!editor.document()->isUndoAvailable());
    const QString coloured = formatMask(editor);

    editor.setSelStart(6);
    QTest::keyClicks(&editor, QStringLiteral("abc"));
    // Typed characters may be merged into one undo step or not, so the loop goes on until none is
    // left. A step left by the colouring would be undone here too and show up in the mask.
    while (editor.document()->isUndoAvailable())
        editor.undo();
    QCOMPARE(editor.linesText(), QStringLiteral("begin\r\n  x := 1;\r\nend;"));
    QCOMPARE(formatMask(editor), coloured);
}

void tst_Highlighter::listingIsTheOneShipped()
{
    // The lines as the viewer holds and copies them, joined by CR LF. Any edit of the listing,
    // even of a blank, changes the sum; an edit on purpose states its new sum here.
    const QByteArray text = shippedListingLines().join(QLatin1String("\r\n")).toLatin1();
    // The lines were split and joined again, so the line endings of the file and a single break at
    // its end do not affect the sum. An unreadable resource gives empty text and fails here.
    QCOMPARE(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex(),
             QByteArray("bf7c9e4629a997abc57fe17f57ca9981299e30e5805dc4154d92706e41fb4d7f"));
}

void tst_Highlighter::listingIsPlainAsciiWithoutTabsOrTrailingBlanks()
{
    const QStringList lines = shippedListingLines();
    // Without this check a missing resource would pass, since the loop would have nothing to look
    // at.
    QVERIFY(!lines.isEmpty());
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Counted from 1, as an editor shows lines, so that a failure names the line to look up.
        const QByteArray where = QByteArray::number(i + 1);
        for (QChar character : line)
            QVERIFY2(character.unicode() >= 32 && character.unicode() < 127, where);
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), where);
    }
}

void tst_Highlighter::listingCarriesTheCommentLinesAndTheLongestLine()
{
    const QStringList lines = shippedListingLines();
    // A failed comparison leaves the test, so the fixed indexes below are within range.
    QCOMPARE(lines.size(), 169);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines.at(55 + i), QStringLiteral("  ") + ListingCommentLines.at(i));
    // Index 57 is the last of the three comment lines: two blanks and 68 characters make 70. The
    // loop below requires all other lines to be shorter, so it is the single longest.
    QCOMPARE(lines.at(57).size(), 70);
    for (int i = 0; i < lines.size(); ++i) {
        if (i != 57)
            QVERIFY2(lines.at(i).size() < 70, QByteArray::number(i + 1));
    }
}

void tst_Highlighter::listingWritesEveryKeywordInLowerCase()
{
    const QString text = shippedListingLines().join(QLatin1Char('\n'));
    const QList<QPair<int, int>> occurrences = keywordOccurrences(text);
    // Keeps the loop below from passing on an empty or nearly empty list.
    QVERIFY(occurrences.size() > 50);
    // The search ignores case, so a keyword written "END" is found as well and then fails the
    // comparison with its lower-case form.
    for (const auto &[at, length] : occurrences) {
        const QString word = text.mid(at, length);
        QVERIFY2(word == word.toLower(), qPrintable(word));
    }
    // The other direction: each entry of ListingKeywords must occur at least once as a whole word,
    // in exactly the spelling of the list.
    for (const QString &keyword : ListingKeywords) {
        const bool occurs = std::any_of(occurrences.begin(), occurrences.end(), [&](auto entry) {
            return text.mid(entry.first, entry.second) == keyword;
        });
        QVERIFY2(occurs, qPrintable(keyword));
    }
}

// Works out the expected mask from the text with this test's own keyword search, so that it does
// not depend on the search under test.
void tst_Highlighter::colouredListingMarksKeywordsCommentsAndText()
{
    const QString text = shippedListingLines().join(QLatin1Char('\n'));
    QString expected(text.size(), QLatin1Char('.'));
    for (const auto &[at, length] : keywordOccurrences(text)) {
        int end = at + length;
        // Blanks after a keyword are marked with it, as FormatOccurrences() does with whole-word
        // selection. A line break ends the run.
        while (end < text.size() && text.at(end) == QLatin1Char(' '))
            ++end;
        for (int i = at; i < end; ++i)
            expected[i] = QLatin1Char('k');
    }
    // Comments have to come after the keywords, because they overwrite the marks of keywords found
    // inside them.
    for (const QString &comment : ListingCommentLines) {
        const int at = int(text.indexOf(comment));
        // The comment lines are indented, so none can start at 0; -1 would mean that the listing
        // lacks the line.
        QVERIFY(at > 0);
        for (int i = at; i < at + comment.size(); ++i)
            expected[i] = QLatin1Char('c');
    }
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n'))
            expected[i] = QLatin1Char('|');
    }

    TRichEdit editor;
    editor.setLinesText(text);
    HighlightListing(&editor);
    const QString actual = formatMask(editor);
    const QStringList expectedLines = expected.split(QLatin1Char('|'));
    const QStringList actualLines = actual.split(QLatin1Char('|'));
    QCOMPARE(actualLines.size(), expectedLines.size());
    // Comparing line by line with the number in front makes a failure show the line and its two
    // masks rather than the whole listing.
    for (int i = 0; i < expectedLines.size(); ++i)
        QCOMPARE(QString::number(i + 1) + QLatin1Char(' ') + actualLines.at(i),
                 QString::number(i + 1) + QLatin1Char(' ') + expectedLines.at(i));
}

QTEST_MAIN(tst_Highlighter)

#include "tst_highlighter.moc"
