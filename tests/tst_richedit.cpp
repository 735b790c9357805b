// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/richedit.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace {

// A cursor reports the format of the character before it, so the character at `position` is read
// from `position` + 1. With 0 the cursor stands at 1 and gives the first character's format.
QTextCharFormat formatAt(const TRichEdit &editor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QString manyLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// `length` characters in lines of a hundred, well within the longest line the editor takes.
QString inShortLines(int length)
{
    QString text(length, u'x');
    // Breaks replace characters instead of being added, so the length stays as asked. For 250 the
    // breaks stand at 99 and 199, which gives lines of 99, 99 and 50 characters.
    for (int at = 99; at < length; at += 100)
        text[at] = u'\n';
    return text;
}

// Every character's format, and every paragraph's format and mark, to compare whole looks.
QList<QTextFormat> allFormats(const QTextDocument &document)
{
    // For each paragraph the list holds its block format, then its mark's format, then one entry
    // per character: "alpha" gives seven entries. `replacingAgainAndAgainUndoesExactly` relies on
    // this order to leave one entry out.
    QList<QTextFormat> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        result.append(block.blockFormat());
        result.append(block.charFormat());
        QTextCursor cursor(block);
        // A block's length counts its closing separator, hence the - 1. The loop starts at 1
        // because the cursor reads the character before it.
        for (int i = 1; i <= block.length() - 1; ++i) {
            cursor.setPosition(block.position() + i);
            result.append(cursor.charFormat());
        }
    }
    return result;
}

QString shippedListing()
{
    // Latin-1 turns each byte into one character, so no byte sequence can fail to decode. A file
    // that cannot be opened gives an empty text.
    QFile file(QStringLiteral(BITRAVA_LISTING));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QTextCharFormat listingFormat()
{
    // What text inserted after `setInsertAttributes(0x000040, {})` must look like; the low byte of
    // that colour is the red part. The styles that are off are set explicitly, because a format
    // with a property set to false does not equal one without that property.
    QTextCharFormat format;
    format.setForeground(QColor(0x40, 0, 0));
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    return format;
}

void paste(TRichEdit &editor, QMimeData *data)
{
    // The clipboard takes ownership of `data`, so callers create it with `new` and must neither
    // delete it nor paste it a second time.
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
}

void paste(TRichEdit &editor, const QString &text)
{
    // Offers plain text alone, with no HTML beside it.
    auto *data = new QMimeData;
    data->setText(text);
    paste(editor, data);
}

// The ways assistive technology changes a text.
enum class AccessibleEdit { Insert, Replace, Delete, SetValue };

// Uses the interface that a screen reader would get from Qt. Insert ignores `end`, Delete ignores
// `text`, and SetValue ignores both positions, as it replaces the whole text.
void editThroughAccessibility(QWidget &widget, AccessibleEdit way, int start, int end,
                              const QString &text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(face && face->editableTextInterface());
    switch (way) {
    case AccessibleEdit::Insert:
        face->editableTextInterface()->insertText(start, text);
        break;
    case AccessibleEdit::Replace:
        face->editableTextInterface()->replaceText(start, end, text);
        break;
    case AccessibleEdit::Delete:
        face->editableTextInterface()->deleteText(start, end);
        break;
    case AccessibleEdit::SetValue:
        // Setting the value belongs to the general interface and not to the editable text one, so
        // it is a separate way into the editor that needs the same bounds.
        face->setText(QAccessible::Value, text);
        break;
    }
}

// A drag over the editor from another program, as Qt hands it on: the entry and a move at
// once; the move's answer is the one the program offering the text gets: the action taken, or
// none for a refusal.
Qt::DropAction dragOver(QWidget &viewport, const QMimeData &data, Qt::DropActions offered)
{
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&viewport, &move);
    // Ends the drag without a drop, so the text stays as it was and the next drag starts afresh.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&viewport, &leave);
    return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
}

// A text of short lines that leaves room for `room` more characters.
QString withRoomFor(int room)
{
    // Full lines of 99 characters and a break come first, then the remainder. A length of 250
    // becomes two such lines and 50 more characters, which is exactly 250 with each break counted
    // as one.
    const int length = TRichEdit::MaxLength - room;
    const QString line = QString(99, u'x') + u'\n';
    return line.repeated(length / 100) + QString(length % 100, u'x');
}

// A page whose markup makes up all but `letters` of its characters.
QString redLetters(int letters)
{
    // One repetition is 32 characters long and shows a single letter, which is where the 32 in the
    // page tests' sums comes from.
    return QStringLiteral("<span style=\"color:red\">a</span>").repeated(letters);
}

} // namespace

// Lets Qt Test keep the enum in a data column and fetch it again. The macro has to stand outside
// any namespace, so it cannot move up beside the enum.
Q_DECLARE_METATYPE(AccessibleEdit)

class tst_RichEdit : public QObject
{
    Q_OBJECT
private slots:
    void lengthCountsALineBreakAsOne();
    void everyLineRunsLeftToRight();
    void textAndSelectionComeWithCrLf();
    // Qt Test calls a slot ending in `_data` to fill the table for the slot of the same name,
    // which then runs once per row. The two names must be kept in step.
    void theWholeTextIsThePlainTextWithCrLf_data();
    void theWholeTextIsThePlainTextWithCrLf();
    void replacingTheTextAnnouncesOnlyADifferentText();
    void findText_data();
    void findText();
    void searchesFollowEveryChangeOfTheText();
    void settingTheStartEmptiesTheSelectionAndKeepsTheView();
    void settingTheLengthExtendsAndScrollsTheCaretIntoView();
    void selectionsMadeWhileColouringReachTheViewAtTheEnd();
    void colouringTheSelectionAloneDoesNotScroll();
    void wordBreaks_data();
    void wordBreaks();
    void attributesSetAllFourStylesTogether();
    void colouringStaysOutOfTheUndoHistory();
    void colouringAnnouncesNoChangeButTypingDoes();
    void updateBracketStopsRepaintingAndAnnouncesAtItsEnd();
    void keyAndMouseReleasesAreReported();
    void selectionStaysVisibleWithoutFocus();
    void wordWrapSetWhileHiddenHoldsWhenShown();
    void aWrapModeSetDirectlyStandsWhenShown();
    void pastedTextIsPlainInTheInsertFormat_data();
    void pastedTextIsPlainInTheInsertFormat();
    void droppedTextIsPlainToo();
    void copiedTextIsPlainWithCrLf();
    void anInsertionPastTheBoundIsRefusedWhole_data();
    void anInsertionPastTheBoundIsRefusedWhole();
    void aDropPastTheBoundIsNotTaken();
    void keysPastTheBoundAreRefused();
    void aLineLongerThanTheBoundIsRefused_data();
    void aLineLongerThanTheBoundIsRefused();
    void anInputMethodCommitPastTheBoundIsRefused();
    void aLongInsertionShowsTheBusyCursorUntilTheEditorIsIdle();
    void aReplacedTextTakesNoFormatFromBefore_data();
    void aReplacedTextTakesNoFormatFromBefore();
    void aReplacementAndItsColouringAreOneUndoStep();
    void colouringAfterTheUsersEditsKeepsTheirHistory();
    void replacingAgainAndAgainUndoesExactly();
    void accessibleEditsKeepTheBounds_data();
    void accessibleEditsKeepTheBounds();
    void accessibleTextReadsAsQtsOwnEditor();
    void aPageTooLongToReadIsRefusedUnread_data();
    void aPageTooLongToReadIsRefusedUnread();
    void aDragIsAnsweredAsItsDropWillGo_data();
    void aDragIsAnsweredAsItsDropWillGo();
};

void tst_RichEdit::lengthCountsALineBreakAsOne()
{
    TRichEdit editor;
    QCOMPARE(editor.textLength(), 0);
    editor.setLinesText(QStringLiteral("ab\r\ncd"));
    // Two characters, one break and two characters make 5, although the text given has 6 with its
    // CR LF.
    QCOMPARE(editor.textLength(), 5);
    editor.setLinesText(QStringLiteral("ab\r\ncd\r\n"));
    // The break at the end counts one more; the empty line it opens adds nothing.
    QCOMPARE(editor.textLength(), 6);
}

void tst_RichEdit::everyLineRunsLeftToRight()
{
    // A line of Hebrew starts at the left edge, as the lines before it do.
    TRichEdit editor;
    // The editor is shown so that its lines are laid out; `lineAt(0)` needs a finished layout.
    editor.resize(300, 100);
    editor.setLinesText(QStringLiteral("begin\r\n\u05E9\u05DC\u05D5\u05DD end"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QTextBlock hebrew = editor.document()->lastBlock();
    // Left to choose by itself, Qt would take the direction from the first letter with a direction
    // of its own, here a Hebrew one, and run the line from right to left.
    QCOMPARE(hebrew.textDirection(), Qt::LeftToRight);
    const auto left = [](const QTextBlock &block) {
        return block.layout()->lineAt(0).naturalTextRect().left();
    };
    QCOMPARE(left(hebrew), left(editor.document()->firstBlock()));
}

void tst_RichEdit::textAndSelectionComeWithCrLf()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("one\ntwo\rthree\r\n"));
    // LF, CR and CR LF go in mixed and all come out as CR LF, the one at the end included.
    QCOMPARE(editor.linesText(), QStringLiteral("one\r\ntwo\r\nthree\r\n"));
    editor.setSelStart(2);
    // Positions count a break as one character: from 2, the seven are "e", a break, "two", a break
    // and "t". The selected text is nine characters long because each break comes out as two.
    editor.setSelLength(7);
    QCOMPARE(editor.selText(), QStringLiteral("e\r\ntwo\r\nt"));
}

void tst_RichEdit::theWholeTextIsThePlainTextWithCrLf_data()
{
    // Put straight into the document: loading turns every kind of line break into one.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("paragraphs") << QStringLiteral("one\ntwo\n\nthree\n") << QString()
                                << QStringLiteral("one\r\ntwo\r\n\r\nthree\r\n");
    QTest::newRow("a line separator and a carriage return")
        << QStringLiteral("one\u2028two\rthree") << QString()
        << QStringLiteral("one\r\ntwo\r\nthree");
    // The document keeps the non-breaking spaces, but the text handed out has ordinary ones in
    // their place.
    QTest::newRow("non-breaking spaces")
        << QStringLiteral("a\u00a0b\u00a0\u00a0c") << QString() << QStringLiteral("a b  c");
    // Each table cell is a paragraph of its own, so cells come out on separate lines, and the text
    // after the table starts another.
    QTest::newRow("a table") << QStringLiteral("before")
                             << QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>after")
                             << QStringLiteral("before\r\na\r\nb\r\nafter");
    QString listing = shippedListing();
    // The operands of `<<` are evaluated from left to right, so the row takes its copy of the
    // listing before `replace` changes the variable in place. Swapping the columns would put the
    // changed text in both.
    QTest::newRow("the shipped listing")
        << listing << QString() << listing.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void tst_RichEdit::theWholeTextIsThePlainTextWithCrLf()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, expected);
    TRichEdit editor;
    QTextCursor cursor(editor.document());
    cursor.insertText(text);
    // The cursor stands after the text just inserted, so the HTML follows it. Rows without HTML
    // insert nothing here.
    cursor.insertHtml(html);
    QCOMPARE(editor.linesText(), expected);
}

void tst_RichEdit::replacingTheTextAnnouncesOnlyADifferentText()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("a\r\nb"));
    // Created after the first load, so that load is not counted.
    QSignalSpy changes(&editor, &TRichEdit::changed);
    // Only the kind of line break differs, and the editor holds both as the same paragraphs, so
    // there is no change to announce.
    editor.setLinesText(QStringLiteral("a\nb"));
    QCOMPARE(changes.count(), 0);
    editor.setLinesText(QStringLiteral("a\r\nc"));
    QCOMPARE(changes.count(), 1);
}

void tst_RichEdit::findText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("start");
    // The length is counted from `start` and limits where a match may end: it has to lie wholly
    // between `start` and `start` + `length`.
    QTest::addColumn<int>("length");
    QTest::addColumn<TSearchTypes>("options");
    QTest::addColumn<int>("found");

    const TSearchTypes none;
    // In "xxx" a search from 1 over 2 characters may use positions 1 and 2 only, so the answer is
    // 1 and not the earlier match at 0.
    QTest::newRow("match at the start position") << "xxx"
                                                 << "xx" << 1 << 2 << none << 1;
    // "end" covers 6 to 8 and so ends exactly at a limit of 9. The next row lowers the limit to 8,
    // which cuts off its last letter.
    QTest::newRow("match ending at the limit") << "begin end"
                                               << "end" << 0 << 9 << none << 6;
    QTest::newRow("match past the limit") << "begin end"
                                          << "end" << 0 << 8 << none << -1;
    QTest::newRow("match before the start") << "begin end"
                                            << "begin" << 1 << 8 << none << -1;
    QTest::newRow("case ignored") << "End end"
                                  << "end" << 0 << 7 << none << 0;
    QTest::newRow("case matched") << "End end"
                                  << "end" << 0 << 7 << TSearchTypes(stMatchCase) << 4;
    // Found positions count a line break as one: "Begin" takes 0 to 4, the break 5, and "END"
    // starts at 6.
    QTest::newRow("case ignored on a later line") << "Begin\r\nEND"
                                                  << "end" << 0 << 10 << none << 6;
    // Ignoring case must not change the text's length. "Straße " has 7 characters; folding the ß
    // into "ss" would move the answer from 7 to 8.
    QTest::newRow("case ignored beyond ASCII")
        << QStringLiteral("Straße ÄRGER") << QStringLiteral("ärger") << 0 << 12 << none << 7;
    QTest::newRow("part of a word") << "Form1 or"
                                    << "or" << 0 << 8 << none << 1;
    QTest::newRow("whole word") << "Form1 or"
                                << "or" << 0 << 8 << TSearchTypes(stWholeWord) << 6;
    // Digits belong to words, so the "Unit" of "Unit1" is no whole word and the answer is the
    // later "unit" at 6.
    QTest::newRow("whole word not before a digit")
        << "Unit1 unit"
        << "unit" << 0 << 10 << TSearchTypes(stWholeWord) << 6;
    QTest::newRow("whole word not inside downto")
        << "downto"
        << "do" << 0 << 6 << TSearchTypes(stWholeWord) << -1;
    // The hit at 1 is rejected because of the "x" before it. The search has to go on so that it
    // still finds the hit at 5, which begins exactly where the rejected one ends.
    QTest::newRow("whole word right after a rejected hit")
        << "xend;end;"
        << "end;" << 0 << 9 << TSearchTypes(stWholeWord) << 5;
    // The hit at 1 follows a "b" and is rejected; the one at 3 follows a full stop and counts,
    // although the word itself ends in punctuation.
    QTest::newRow("whole word with punctuation after a rejected hit")
        << "ba.a."
        << "a." << 0 << 5 << TSearchTypes(stWholeWord) << 3;
    QTest::newRow("whole word on a later line") << "Form1\r\nor"
                                                << "or" << 0 << 8 << TSearchTypes(stWholeWord) << 6;
    QTest::newRow("on a later line") << "a\r\nbegin"
                                     << "begin" << 0 << 7 << none << 2;
    QTest::newRow("a non-breaking space found as a space")
        << QStringLiteral("a\u00a0b") << "a b" << 0 << 3 << none << 0;
    // Qt's documents use this separator between paragraphs internally, so a search of that raw
    // text would match. The editor must still find nothing across two lines.
    QTest::newRow("not across a line break")
        << "ab\r\ncd" << QStringLiteral("b\u2029c") << 0 << 5 << none << -1;
    // Bounds that leave nothing to search, and an empty word, give -1 instead of a position.
    QTest::newRow("negative length") << "begin"
                                     << "begin" << 0 << -1 << none << -1;
    QTest::newRow("start past the end") << "begin"
                                        << "n" << 9 << 3 << none << -1;
    QTest::newRow("empty word") << "begin"
                                << "" << 0 << 5 << none << -1;
}

void tst_RichEdit::findText()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(TSearchTypes, options);
    QFETCH(int, found);
    TRichEdit editor;
    editor.setLinesText(text);
    QCOMPARE(editor.findText(word, start, length, options), found);
}

// Each step changes the text by another route and then searches again, so an answer taken from the
// text before the change would show up as a wrong position.
void tst_RichEdit::searchesFollowEveryChangeOfTheText()
{
    const TSearchTypes matchCase(stMatchCase);
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("begin end"));
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 9, matchCase), 6);

    editor.setSelStart(0);
    QTest::keyClicks(&editor, QStringLiteral("x"));
    // The "x" typed in front moves "end" from 6 to 7; undo and redo move it back and forth again.
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 10, matchCase), 7);
    editor.undo();
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 10, matchCase), 6);
    editor.redo();
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 10, matchCase), 7);

    // A replacement of as many characters as it removes.
    editor.setSelStart(7);
    // Typing over one selected character keeps the length at 10, so a change of length alone
    // cannot tell the editor that its text is new.
    editor.setSelLength(1);
    QTest::keyClicks(&editor, QStringLiteral("E"));
    QCOMPARE(editor.findText(QStringLiteral("End"), 0, 10, matchCase), 7);

    // Colouring in between changes no text.
    {
        // The search is tried both while the bracket is open and after it has closed.
        TFormattingBracket bracket(editor);
        editor.setSelStart(1);
        editor.setSelLength(5);
        editor.setSelAttributes(0x000044, fsBold);
        QCOMPARE(editor.findText(QStringLiteral("End"), 0, 10, matchCase), 7);
    }
    QCOMPARE(editor.findText(QStringLiteral("End"), 0, 10, matchCase), 7);

    editor.setSelStart(7);
    editor.setSelLength(1);
    QTest::keyClicks(&editor, QStringLiteral("e"));
    // The old spelling must be gone as well as the new one found.
    QCOMPARE(editor.findText(QStringLiteral("End"), 0, 10, matchCase), -1);
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 10, matchCase), 7);

    editor.setLinesText(QStringLiteral("end"));
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 3, matchCase), 0);

    // Another document, then an edit of it that keeps its length.
    QTextDocument other;
    other.setPlainText(QStringLiteral("xx end"));
    editor.setDocument(&other);
    QCOMPARE(editor.findText(QStringLiteral("end"), 0, 6, matchCase), 3);
    // These edits go through the document and not through the editor's keys or methods. One
    // character is added in front and one taken off the end, so "xx end" becomes "yxx en", again 6
    // long.
    QTextCursor(&other).insertText(QStringLiteral("y"));
    QTextCursor last(&other);
    last.movePosition(QTextCursor::End);
    last.deletePreviousChar();
    QCOMPARE(other.toPlainText(), QStringLiteral("yxx en"));
    QCOMPARE(editor.findText(QStringLiteral("en"), 0, 6, matchCase), 4);
    // `other` is declared after `editor` and so is destroyed first; the editor has to let go of it
    // before that.
    editor.setDocument(nullptr);
}

void tst_RichEdit::settingTheStartEmptiesTheSelectionAndKeepsTheView()
{
    TRichEdit editor;
    editor.resize(200, 100);
    editor.setLinesText(manyLines(200));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setSelStart(3);
    editor.setSelLength(4);
    // The caret goes almost to the end of 200 lines, yet the scroll bar stays at 0: setting the
    // start alone must not move the view.
    editor.setSelStart(editor.textLength() - 2);
    QCOMPARE(editor.selLength(), 0);
    QCOMPARE(editor.selStart(), editor.textLength() - 2);
    QCOMPARE(editor.verticalScrollBar()->value(), 0);
    // A negative start is taken as 0.
    editor.setSelStart(-5);
    QCOMPARE(editor.selStart(), 0);
}

void tst_RichEdit::settingTheLengthExtendsAndScrollsTheCaretIntoView()
{
    TRichEdit editor;
    editor.resize(200, 100);
    editor.setLinesText(manyLines(200));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const int start = editor.textLength() - 10;
    editor.setSelStart(start);
    editor.setSelLength(4);
    QCOMPARE(editor.selStart(), start);
    QCOMPARE(editor.selLength(), 4);
    // The caret stands at the selection's end, and that is the end which must be scrolled into
    // view.
    QCOMPARE(editor.textCursor().position(), start + 4);
    QVERIFY(editor.verticalScrollBar()->value() > 0);
    QVERIFY(editor.viewport()->rect().contains(editor.cursorRect().center()));

    // Only 10 characters follow the start, so a longer length is cut to 10.
    editor.setSelLength(1000);
    QCOMPARE(editor.selLength(), 10);
}

// While formatting is under way the editor answers from a selection of its own and leaves the
// visible caret and the scroll position alone; `endFormatting` then hands that selection to the
// view in one go.
void tst_RichEdit::selectionsMadeWhileColouringReachTheViewAtTheEnd()
{
    TRichEdit editor;
    editor.resize(200, 100);
    editor.setLinesText(manyLines(200));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const int far = editor.textLength() - 10;
    editor.beginFormatting();
    editor.setSelStart(far);
    editor.setSelLength(4);
    QCOMPARE(editor.selStart(), far);
    QCOMPARE(editor.selLength(), 4);
    QCOMPARE(editor.selText(), editor.toPlainText().mid(far, 4).replace("\n", "\r\n"));
    // The view's own cursor has not moved yet, although `selStart` already answers with the new
    // position.
    QCOMPARE(editor.textCursor().position(), 0);
    QCOMPARE(editor.verticalScrollBar()->value(), 0);
    editor.endFormatting();

    // Only after the bracket has ended do the visible cursor and the scroll bar follow.
    QCOMPARE(editor.textCursor().selectionStart(), far);
    QCOMPARE(editor.textCursor().position(), far + 4);
    QVERIFY(editor.verticalScrollBar()->value() > 0);
    QVERIFY(editor.viewport()->rect().contains(editor.cursorRect().center()));
}

void tst_RichEdit::colouringTheSelectionAloneDoesNotScroll()
{
    TRichEdit editor;
    editor.resize(200, 100);
    editor.setLinesText(manyLines(200));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setSelStart(editor.textLength() - 10);
    editor.setSelLength(5);
    // Setting the length scrolled to the selection, so the view is put back to the top to see
    // whether colouring moves it again.
    editor.verticalScrollBar()->setValue(0);
    editor.setSelAttributes(0x000044, fsBold);
    QCOMPARE(editor.verticalScrollBar()->value(), 0);
    // Eight characters from the end is the "l" of the last line, inside the five that were
    // coloured. This shows that the colouring did happen.
    QCOMPARE(formatAt(editor, editor.textLength() - 8).fontWeight(), int(QFont::Bold));
}

void tst_RichEdit::wordBreaks_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // "begin end;" then "  procedure TForm1.FormCreate;" on the second line.
    QTest::newRow("at the first word's start") << 0 << 0 << 6;
    // On the first line "begin" starts at 0, "end" at 6 and the semicolon stands at 9. A break at
    // 10 puts the second line's start at 11, "procedure" at 13, "TForm1" at 23 and the full stop
    // at 29.
    QTest::newRow("inside the first word") << 1 << 0 << 6;
    // From the start of a word the search to the left goes on to the word before, so 6 gives 0,
    // while from 7, inside the same word, it gives 6.
    QTest::newRow("at a word start goes to the word before") << 6 << 0 << 9;
    QTest::newRow("inside a word before punctuation") << 7 << 6 << 9;
    // To the right, blanks are skipped up to the next word, so 14 gives 23, but punctuation stops
    // the search, as the semicolon at 9 does in the row above.
    QTest::newRow("inside a word with blanks after it") << 14 << 13 << 23;
    QTest::newRow("inside a name with digits") << 25 << 23 << 29;
}

void tst_RichEdit::wordBreaks()
{
    QFETCH(int, position);
    QFETCH(int, left);
    QFETCH(int, right);
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("begin end;\r\n  procedure TForm1.FormCreate;"));
    QCOMPARE(editor.wordStartLeft(position), left);
    QCOMPARE(editor.nextWordStart(position), right);
}

void tst_RichEdit::attributesSetAllFourStylesTogether()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("alpha beta"));
    editor.setSelStart(0);
    editor.setSelLength(10);
    // The colour has blue in its high byte and red in its low one: 0x102030 is red 0x30, green
    // 0x20 and blue 0x10.
    editor.setSelAttributes(0x102030, fsItalic | fsUnderline | fsStrikeOut | fsBold);
    editor.setSelStart(6);
    editor.setSelLength(4);
    // Passing only `fsBold` has to switch the other three styles off, not leave them as the first
    // call set them.
    editor.setSelAttributes(0xA04000, fsBold);

    const QTextCharFormat alpha = formatAt(editor, 0);
    QCOMPARE(alpha.foreground().color(), QColor(0x30, 0x20, 0x10));
    QVERIFY(alpha.fontItalic() && alpha.fontUnderline() && alpha.fontStrikeOut());
    QCOMPARE(alpha.fontWeight(), int(QFont::Bold));

    const QTextCharFormat beta = formatAt(editor, 7);
    QCOMPARE(beta.foreground().color(), QColor(0x00, 0x40, 0xA0));
    QCOMPARE(beta.fontWeight(), int(QFont::Bold));
    QVERIFY(!beta.fontItalic() && !beta.fontUnderline() && !beta.fontStrikeOut());
}

// With no user edits in the history, colouring adds no step to it.
// `colouringAfterTheUsersEditsKeepsTheirHistory` covers the case where there are some.
void tst_RichEdit::colouringStaysOutOfTheUndoHistory()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("alpha beta"));
    editor.beginFormatting();
    editor.setSelStart(0);
    editor.setSelLength(5);
    editor.setSelAttributes(0x000044, fsBold);
    editor.setSelStart(6);
    editor.setSelLength(4);
    editor.setSelAttributes(0xA04000, {});
    editor.endFormatting();
    QVERIFY(!editor.document()->isUndoAvailable());

    editor.setSelStart(10);
    QTest::keyClicks(&editor, QStringLiteral("xy"));
    QCOMPARE(editor.linesText(), QStringLiteral("alpha betaxy"));
    QVERIFY(editor.document()->isUndoAvailable());
    // Undoes as far as the history goes. Only the typed "xy" may disappear; text and colours from
    // before must survive.
    while (editor.document()->isUndoAvailable())
        editor.undo();
    QCOMPARE(editor.linesText(), QStringLiteral("alpha beta"));
    QCOMPARE(formatAt(editor, 0).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(editor, 7).foreground().color(), QColor(0x00, 0x40, 0xA0));

    // A single colouring outside a bracket stays out of the history too.
    editor.setSelStart(0);
    editor.setSelLength(2);
    editor.setSelAttributes(0x000040, {});
    QVERIFY(!editor.document()->isUndoAvailable());
}

void tst_RichEdit::colouringAnnouncesNoChangeButTypingDoes()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("alpha"));
    // The spy starts after the load, so the counts below belong to the colouring and the keys
    // alone.
    QSignalSpy changes(&editor, &TRichEdit::changed);
    editor.setSelStart(0);
    editor.setSelLength(5);
    editor.setSelAttributes(0x000044, fsBold);
    QCOMPARE(changes.count(), 0);
    editor.setSelStart(5);
    // One key press is one announcement, and so is the Backspace after it.
    QTest::keyClick(&editor, Qt::Key_X);
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(changes.count(), 2);
}

// Ending the update announces a change even though no text was touched in between, so the count is
// 1 for an empty bracket.
void tst_RichEdit::updateBracketStopsRepaintingAndAnnouncesAtItsEnd()
{
    TRichEdit editor;
    QSignalSpy changes(&editor, &TRichEdit::changed);
    editor.beginUpdate();
    QVERIFY(!editor.updatesEnabled());
    // The text is painted on the viewport, so repainting has to stop there as well as on the
    // editor itself.
    QVERIFY(!editor.viewport()->updatesEnabled());
    editor.endUpdate();
    QVERIFY(editor.updatesEnabled());
    QCOMPARE(changes.count(), 1);
}

void tst_RichEdit::keyAndMouseReleasesAreReported()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("alpha"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy keys(&editor, &TRichEdit::keyUp);
    QSignalSpy mice(&editor, &TRichEdit::mouseUp);
    QTest::keyClick(&editor, Qt::Key_Shift);
    // The click's press is not reported; only its release counts.
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Shift));
    QTest::keyEvent(QTest::Release, &editor, Qt::Key_A, Qt::NoModifier);
    QCOMPARE(keys.count(), 2);
    // The last argument marks the release as auto-repeat. A key held down produces a stream of
    // these, and they must not be reported as the key being let go.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&editor, &repeated);
    QCOMPARE(keys.count(), 2);

    // Mouse events of a scrolling text widget arrive at its viewport, so the click has to be sent
    // there.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(mice.count(), 1);
    QCOMPARE(mice.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
}

void tst_RichEdit::selectionStaysVisibleWithoutFocus()
{
    TRichEdit editor;
    // Selections are hidden without focus unless the program asks otherwise.
    QVERIFY(editor.hideSelection());
    editor.setHideSelection(false);
    const QPalette colours = editor.palette();
    // The selection stays visible because the inactive window's highlight colours are made equal
    // to the active one's.
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::HighlightedText),
             colours.color(QPalette::Active, QPalette::HighlightedText));
}

void tst_RichEdit::wordWrapSetWhileHiddenHoldsWhenShown()
{
    TRichEdit editor;
    editor.setWordWrap(false);
    // Two words of 150 letters, each much wider than the 200 pixel view.
    editor.setLinesText(QString(150, QLatin1Char('x')) + QStringLiteral(" ") +
                        QString(150, QLatin1Char('y')));
    editor.resize(200, 100);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.wordWrap());
    // Without wrapping, the paragraph is a single line in the layout and the rest is reached by
    // scrolling sideways.
    QCOMPARE(editor.document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(editor.horizontalScrollBar()->maximum() > 0);

    editor.setWordWrap(true);
    QVERIFY(editor.document()->firstBlock().layout()->lineCount() > 1);
    // For nothing to be left to scroll to, the words themselves must be broken too, as each is
    // wider than the view.
    QCOMPARE(editor.horizontalScrollBar()->maximum(), 0);
}

void tst_RichEdit::aWrapModeSetDirectlyStandsWhenShown()
{
    TRichEdit editor;
    // Uses Qt's own setter, not `setWordWrap`. Showing the editor must not put back another mode,
    // and `wordWrap` has to report this one.
    editor.setLineWrapMode(QTextEdit::NoWrap);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(!editor.wordWrap());
}

void tst_RichEdit::pastedTextIsPlainInTheInsertFormat_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("taken");
    const QString page = QStringLiteral(
        "<h1>Titel</h1><p style=\"background:yellow\">gelb <span style=\"font-size:36pt;"
        "font-family:serif\">gross</span></p><table><tr><td>Zelle</td></tr></table>"
        "<img src=\"missing.png\">");
    // When a page comes with its plain text, that text is what goes in.
    QTest::newRow("web page with its plain text") << page << "Titel\ngelb gross\nZelle"
                                                  << "Titel\ngelb gross\nZelle";
    // With HTML alone the text is drawn from the page. The heading, the paragraph and the table
    // cell become lines, the picture leaves nothing behind, and the last line is empty.
    QTest::newRow("web page alone") << page << QString() << "Titel\ngelb gross\nZelle\n";
    QTest::newRow("plain text with CR LF") << QString() << "a\r\nb\rc"
                                           << "a\nb\nc";
    QTest::newRow("plain text with soft breaks")
        << QString() << QStringLiteral("a\u2028b\u2029c") << "a\nb\nc";
}

void tst_RichEdit::pastedTextIsPlainInTheInsertFormat()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QFETCH(QString, taken);
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("x"));
    editor.setInsertAttributes(0x000040, {});
    editor.setSelStart(0);
    // Selects the whole text, so the paste replaces the "x" and only pasted text is left to
    // compare.
    editor.setSelLength(1);
    auto *data = new QMimeData;
    // An empty column means that this kind of data is not offered at all, which differs from
    // offering an empty text.
    if (!html.isEmpty())
        data->setHtml(html);
    if (!plain.isEmpty())
        data->setText(plain);
    paste(editor, data);

    QCOMPARE(editor.toPlainText(), taken);
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // A default block format means that no alignment, margin, heading level or background came
        // along from the page.
        QCOMPARE(block.blockFormat(), QTextBlockFormat());
        // A table would show up as a child frame of the root frame, and a list through its blocks.
        QVERIFY(!block.textList() && editor.document()->rootFrame()->childFrames().isEmpty());
    }
    // `textLength` counts the breaks, so the places where lines meet are checked as well as the
    // letters.
    for (int position = 0; position < editor.textLength(); ++position)
        QCOMPARE(formatAt(editor, position), listingFormat());
    QVERIFY(editor.document()->isUndoAvailable());
}

void tst_RichEdit::droppedTextIsPlainToo()
{
    TRichEdit editor;
    editor.setInsertAttributes(0x000040, {});
    editor.resize(200, 100);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QMimeData data;
    data.setHtml(QStringLiteral("<b style=\"font-size:30pt\">fett</b>"));
    data.setText(QStringLiteral("fett"));
    const QPoint at(10, 10);
    // A drop is preceded by the drag's entry, so the editor is sent both, in that order and at its
    // viewport.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    QCOMPARE(editor.toPlainText(), QStringLiteral("fett"));
    // Position 2 is inside "fett": the page's size and weight must be gone, and the insert colour
    // in their place.
    QCOMPARE(formatAt(editor, 2), listingFormat());
}

void tst_RichEdit::copiedTextIsPlainWithCrLf()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("one\r\ntwo"));
    editor.setSelStart(1);
    // From 1, five characters are "ne", a break and "tw". The clipboard gets six, because the
    // break becomes CR LF.
    editor.setSelLength(5);
    // Copy has to come first, since Cut takes away the selection that both of them use.
    for (const QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Cut}) {
        const QKeySequence keys(key);
        QTest::keySequence(&editor, keys);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        // Plain text is the only format offered, so no other program can pick up the colours as
        // HTML.
        QCOMPARE(data->formats(), QStringList({QStringLiteral("text/plain")}));
        QCOMPARE(data->text(), QStringLiteral("ne\r\ntw"));
    }
    // Cut removed the break together with the letters around it, which joins the two outer letters
    // on one line.
    QCOMPARE(editor.linesText(), QStringLiteral("oo"));
}

void tst_RichEdit::anInsertionPastTheBoundIsRefusedWhole_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("taken");
    const int maxLines = TRichEdit::MaxLines;
    const int maxLength = TRichEdit::MaxLength;
    // The editor holds `lines` lines "ab", the last with a "z" typed after it, and has
    // `selected` characters selected at the end.
    QTest::newRow("characters up to the bound") << 1 << 0 << inShortLines(maxLength - 3) << true;
    QTest::newRow("one character past the bound") << 1 << 0 << inShortLines(maxLength - 2) << false;
    QTest::newRow("a selection makes room") << 1 << 3 << inShortLines(maxLength) << true;
    // One line is there already and each break adds one, so MaxLines - 1 breaks reach the bound.
    QTest::newRow("lines up to the bound") << 1 << 0 << QString(maxLines - 1, u'\n') << true;
    QTest::newRow("one line past the bound") << 1 << 0 << QString(maxLines, u'\n') << false;
    QTest::newRow("CR LF counted once")
        << 1 << 0 << QStringLiteral("\r\n").repeated(maxLines - 1) << true;
    // If the bound were 100, the editor would hold 50 lines and the paste would add 51, one too
    // many.
    QTest::newRow("lines of the text held count")
        << maxLines / 2 << 0 << QString(maxLines / 2 + 1, u'\n') << false;
    // The last 9 characters are "ab", a break, "ab", a break and "abz". Replacing them frees two
    // lines, so with a bound of 100 the sum is 50 - 2 + 51 = 99.
    QTest::newRow("selected line breaks make room")
        << maxLines / 2 << 9 << QString(maxLines / 2 + 1, u'\n') << true;
}

void tst_RichEdit::anInsertionPastTheBoundIsRefusedWhole()
{
    QFETCH(int, lines);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("ab\r\n").repeated(lines - 1) + QStringLiteral("ab"));
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    // The typed "z" gives the history a step of its own, which the end of the test uses to see
    // whether a refused paste left anything behind it.
    QTest::keyClick(&editor, Qt::Key_Z);
    editor.setSelStart(editor.textLength() - selected);
    editor.setSelLength(selected);
    const QString before = editor.toPlainText();
    QSignalSpy refusals(&editor, &TRichEdit::maxText);

    paste(editor, pasted);
    QVERIFY(editor.textLength() <= TRichEdit::MaxLength);
    QVERIFY(editor.document()->blockCount() <= TRichEdit::MaxLines);
    if (taken) {
        QVERIFY(editor.toPlainText() != before);
        // Gives a refusal that might be waiting in the event loop the chance to arrive before it
        // is counted as absent.
        QCoreApplication::processEvents();
        QCOMPARE(refusals.count(), 0);
        return;
    }
    QCOMPARE(editor.toPlainText(), before);
    // A refused paste must not delete the selection it would have replaced.
    QCOMPARE(editor.selLength(), selected);
    // Announced from the event loop, not from inside the paste.
    QCOMPARE(refusals.count(), 0);
    QVERIFY(refusals.wait());
    QCOMPARE(refusals.count(), 1);
    // The typing before stays the last step.
    editor.undo();
    // The "z" is the last character, so undoing the typing takes exactly one character off.
    QCOMPARE(editor.toPlainText(), before.chopped(1));
}

void tst_RichEdit::aDropPastTheBoundIsNotTaken()
{
    TRichEdit editor;
    editor.setWordWrap(false);
    editor.resize(200, 100);
    // Lines of 100 characters, two characters short of the bound.
    const QString line = QString(99, u'x') + QStringLiteral("\n");
    // With a bound of 1000 this would be 9 lines of 100 characters and 98 more, 998 in all. The
    // check below confirms the two characters left.
    editor.setLinesText(line.repeated(TRichEdit::MaxLength / 100 - 1) + QString(98, u'x'));
    QCOMPARE(editor.textLength(), TRichEdit::MaxLength - 2);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A drop goes in beside the selection, not in its place.
    editor.setSelStart(0);
    // If the 10 selected characters were counted as room, the three of "abc" would fit. They must
    // not be.
    editor.setSelLength(10);
    QSignalSpy refusals(&editor, &TRichEdit::maxText);
    QMimeData data;
    data.setText(QStringLiteral("abc"));
    const QPoint at(10, 10);
    // Puts the real pointer where the events say it is, so that code asking for the pointer's
    // position gets the same answer.
    QCursor::setPos(editor.viewport()->mapToGlobal(at));
    // Refused while it moves over the editor, so that the drag ends as not taken, and a
    // program that offered its text to be moved keeps it.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QVERIFY(!move.isAccepted());
    // The drop is sent although the move was refused, to see that the editor also refuses by
    // itself at the last step.
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(editor.textLength(), TRichEdit::MaxLength - 2);
    QVERIFY(refusals.wait());
    // Released over the editor, a drag that was refused ends there without a drop, and the
    // refusal is told all the same.
    QDragEnterEvent refused(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &refused);
    QApplication::sendEvent(editor.viewport(), &move);
    QVERIFY(!move.isAccepted());
    QDragLeaveEvent leave;
    QApplication::sendEvent(editor.viewport(), &leave);
    QVERIFY(refusals.wait());

    // The events point to `data`, so from here on a drag offers "ab", whose two characters fill
    // the editor exactly.
    data.setText(QStringLiteral("ab"));
    QDragEnterEvent again(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &again);
    QVERIFY(again.isAccepted());
    QDropEvent fitting(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &fitting);
    QVERIFY(fitting.isAccepted());
    QCOMPARE(editor.textLength(), TRichEdit::MaxLength);
    QCoreApplication::processEvents();
    // One refusal came from the drop and one from the drag that left; the fitting drop must add
    // none.
    QCOMPARE(refusals.count(), 2);
}

void tst_RichEdit::keysPastTheBoundAreRefused()
{
    TRichEdit editor;
    // MaxLines - 1 breaks make MaxLines empty lines, so the line bound is reached while there is
    // still plenty of room for characters.
    editor.setLinesText(QString(TRichEdit::MaxLines - 1, u'\n'));
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_A);
    // Both kinds of Enter would add a line and are refused, while "a" and "b" are taken, so the
    // two letters end up side by side on the last line.
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_B);
    QCOMPARE(editor.document()->blockCount(), TRichEdit::MaxLines);
    QVERIFY(editor.toPlainText().endsWith(QLatin1String("\nab")));
    // Keys that type nothing still work.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    // Backspace has removed the "b", and Left moves the caret before the "a". The Enter that
    // follows would need one more line, so the text still ends in an empty line and "a".
    QTest::keyClick(&editor, Qt::Key_Left);
    QTest::keyClick(&editor, Qt::Key_Return);
    QVERIFY(editor.toPlainText().endsWith(QLatin1String("\n\na")));
}

void tst_RichEdit::aLineLongerThanTheBoundIsRefused_data()
{
    // Into "ab" + line break + "cd", with the caret or selection as given, by pasting `pasted`
    // or else by pressing `key`.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("taken");
    const int most = TRichEdit::MaxLineLength;
    const QString q = QStringLiteral("Q");
    const QString abcd = QStringLiteral("ab\ncd");
    const QKeySequence none;
    // The caret stands inside "ab", so the line becomes 2 characters longer than the paste. With a
    // bound of 10, 8 pasted letters fit and 9 do not.
    QTest::newRow("a line up to the bound")
        << abcd << 1 << 0 << q.repeated(most - 2) << none << true;
    QTest::newRow("one character past it")
        << abcd << 1 << 0 << q.repeated(most - 1) << none << false;
    QTest::newRow("a selection makes room") << abcd << 0 << 2 << q.repeated(most) << none << true;
    // The caret is at the end of "ab", so the first pasted piece joins it: with a bound of 10 that
    // is 2 + 9 = 11.
    QTest::newRow("the first line pasted goes on the line before")
        << abcd << 2 << 0 << q.repeated(most - 1) + u'\n' << none << false;
    // Position 3 is the start of "cd", so the last pasted piece joins what follows the caret,
    // again one too many.
    QTest::newRow("the last line pasted goes on the line after")
        << abcd << 3 << 0 << u'\n' + q.repeated(most - 1) << none << false;
    // The middle line touches neither neighbour and is too long by itself.
    QTest::newRow("a line between them")
        << abcd << 2 << 0 << u'\n' + q.repeated(most + 1) + u'\n' << none << false;
    // Both lines reach the bound exactly: the first together with "ab", the second alone.
    QTest::newRow("lines that fit")
        << abcd << 2 << 0 << q.repeated(most - 2) + u'\n' + q.repeated(most) + u'\n' << none
        << true;
    const QString full = q.repeated(most);
    QTest::newRow("a key typed into a full line")
        << full << most << 0 << QString() << QKeySequence(Qt::Key_X) << false;
    QTest::newRow("a key typed over a selection of a full line")
        << full << 0 << 1 << QString() << QKeySequence(Qt::Key_X) << true;
    // With a bound of 10, `halves` has lines of 5 and 5, which join to 10, and `overHalves` has 5
    // and 6, which would join to 11.
    const QString halves = q.repeated(most / 2) + u'\n' + q.repeated(most / 2);
    const QString overHalves = q.repeated(most / 2) + u'\n' + q.repeated(most / 2 + 1);
    QTest::newRow("Delete joins lines that fit")
        << halves << most / 2 << 0 << QString() << QKeySequence(Qt::Key_Delete) << true;
    // Position `most / 2` is the end of the first line, where Delete takes the break. The next
    // position is the start of the second line, where Backspace does.
    QTest::newRow("Delete would join a line too long")
        << overHalves << most / 2 << 0 << QString() << QKeySequence(Qt::Key_Delete) << false;
    QTest::newRow("Backspace would join a line too long")
        << overHalves << most / 2 + 1 << 0 << QString() << QKeySequence(Qt::Key_Backspace) << false;
    QTest::newRow("Ctrl+Backspace would join a line too long")
        << overHalves << most / 2 + 1 << 0 << QString()
        << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << false;
    // The one selected character is the line break, so even removing text can make a line too
    // long.
    QTest::newRow("cutting a line break would join a line too long")
        << overHalves << most / 2 << 1 << QString() << QKeySequence(QKeySequence::Cut) << false;
    QTest::newRow("cutting within a line")
        << overHalves << 0 << 3 << QString() << QKeySequence(QKeySequence::Cut) << true;
}

void tst_RichEdit::aLineLongerThanTheBoundIsRefused()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QKeySequence, key);
    QFETCH(bool, taken);
    TRichEdit editor;
    editor.setLinesText(text);
    editor.setSelStart(start);
    editor.setSelLength(selected);
    QSignalSpy refusals(&editor, &TRichEdit::maxText);

    // An empty key sequence marks the rows that paste.
    if (key.isEmpty())
        paste(editor, pasted);
    else
        QTest::keySequence(&editor, key);
    // `text` uses LF, as `toPlainText` does, so the two can be compared as they are.
    QCOMPARE(editor.toPlainText() != text, taken);
    for (QTextBlock line = editor.document()->begin(); line.isValid(); line = line.next())
        QVERIFY(line.length() - 1 <= TRichEdit::MaxLineLength);
    // A paste refused is announced; a key refused only beeps.
    QCoreApplication::processEvents();
    // The count is 1 only for a refused paste; refused keys and edits that were taken both give 0.
    QCOMPARE(refusals.count(), int(!taken && key.isEmpty()));
}

void tst_RichEdit::anInputMethodCommitPastTheBoundIsRefused()
{
    TRichEdit editor;
    // Leaves room for exactly two characters, in lines short enough for the line bound to play no
    // part.
    editor.setLinesText(inShortLines(TRichEdit::MaxLength - 2));
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    const auto commit = [&editor](const QString &text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&editor, &event);
    };
    // Three characters do not fit into two places, and the commit is refused whole instead of
    // being cut to two.
    commit(QStringLiteral("\u00e4\u00f6\u00fc"));
    QCOMPARE(editor.textLength(), TRichEdit::MaxLength - 2);
    // What is being composed still shows; it is no part of the text.
    QInputMethodEvent composing(QStringLiteral("\u00e4"), {});
    QApplication::sendEvent(&editor, &composing);
    QCOMPARE(editor.textCursor().block().layout()->preeditAreaText(), QStringLiteral("\u00e4"));
    // Two characters fit exactly. The commit also ends the composition, so the text being composed
    // must be gone afterwards.
    commit(QStringLiteral("\u00e4\u00f6"));
    QCOMPARE(editor.textLength(), TRichEdit::MaxLength);
    QCOMPARE(editor.textCursor().block().layout()->preeditAreaText(), QString());
}

void tst_RichEdit::aLongInsertionShowsTheBusyCursorUntilTheEditorIsIdle()
{
    TRichEdit editor;
    // Lets events left over from creating the editor run first, so the cursor seen below belongs
    // to the pastes.
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
    paste(editor, QStringLiteral("short"));
    QVERIFY(!QGuiApplication::overrideCursor());

    // 20 000 lines of 11 characters each, the break included, make 220 000 characters.
    paste(editor, QStringLiteral("begin end;\n").repeated(20000));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The wait cursor outlives the paste itself and is taken away from the event loop, once the
    // work that the paste left behind has been done.
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());

    // Undoing the paste takes the long text out, redoing it brings it back, and a zoom step
    // lays it out anew.
    const auto busy = [](const std::function<void()> &step) {
        // True only if the wait cursor is still up when the step returns and is gone after the
        // events have run. A cursor that never came and one that stayed both give false.
        step();
        const bool shown = QGuiApplication::overrideCursor() &&
                           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QCoreApplication::processEvents();
        return shown && !QGuiApplication::overrideCursor();
    };
    QVERIFY(busy([&editor] { editor.undo(); }));
    QVERIFY(busy([&editor] { editor.redo(); }));
    QVERIFY(busy([&editor] { editor.setZoom(2); }));
    // Going back to the normal zoom may bring the wait cursor up again, so the events run before
    // the next check starts.
    editor.setZoom(0);
    QCoreApplication::processEvents();

    // A long page to read, even though its text turns out too long to take.
    auto *page = new QMimeData;
    // One paragraph for each line the editor may hold, on top of the long text already there, goes
    // past the line bound.
    page->setHtml(QStringLiteral("<p>begin</p>").repeated(TRichEdit::MaxLines));
    const QString before = editor.toPlainText();
    paste(editor, page);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(editor.toPlainText(), before);
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_RichEdit::aReplacedTextTakesNoFormatFromBefore_data()
{
    QTest::addColumn<bool>("undoable");
    // The same test for both setters: `setLinesText` starts a new history, `replaceLinesText`
    // leaves a step to undo.
    QTest::newRow("loaded") << false;
    QTest::newRow("replaced") << true;
}

void tst_RichEdit::aReplacedTextTakesNoFormatFromBefore()
{
    QFETCH(bool, undoable);
    // An editor that has held nothing else gives the formats to compare with.
    TRichEdit fresh;
    fresh.setLinesText(QStringLiteral("alpha\r\nbeta"));

    TRichEdit editor;
    editor.setLinesText(QStringLiteral("x"));
    QTextCursor cursor(editor.document());
    // Brings in alignment, a background, a font size and a slant, each of which would show in the
    // new text if any format were carried over.
    cursor.insertHtml(QStringLiteral(
        "<h1 align=\"center\">Titel</h1><p style=\"background:yellow\"><span "
        "style=\"font-size:36pt;font-family:serif;font-style:italic\">gross</span></p>"));
    // The caret inside the big yellow text, where the next typing would take its format.
    editor.setSelStart(editor.textLength() - 3);
    editor.setTextCursor(editor.textCursor());
    if (undoable)
        editor.replaceLinesText(QStringLiteral("alpha\r\nbeta"));
    else
        editor.setLinesText(QStringLiteral("alpha\r\nbeta"));

    QCOMPARE(editor.toPlainText(), QStringLiteral("alpha\nbeta"));
    QCOMPARE(allFormats(*editor.document()), allFormats(*fresh.document()));
    // The two ways of setting the text may differ in this alone.
    QCOMPARE(editor.document()->isUndoAvailable(), undoable);
}

void tst_RichEdit::aReplacementAndItsColouringAreOneUndoStep()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("alpha beta"));
    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClicks(&editor, QStringLiteral(" gamma"));
    // Taken after the typing and just before the replacement, as the look that one undo has to
    // bring back.
    const QList<QTextFormat> typed = allFormats(*editor.document());
    QSignalSpy changes(&editor, &TRichEdit::changed);

    editor.replaceLinesText(QStringLiteral("begin\r\nend"));
    {
        // The colouring follows the replacement directly and has to join its undo step; otherwise
        // the first undo would take back only the colours.
        TFormattingBracket bracket(editor);
        editor.setSelStart(0);
        editor.setSelLength(5);
        editor.setSelAttributes(0x000044, fsBold);
    }
    // The replacement is announced once and the colouring not at all.
    QCOMPARE(changes.count(), 1);
    const QList<QTextFormat> coloured = allFormats(*editor.document());
    QCOMPARE(formatAt(editor, 2).fontWeight(), int(QFont::Bold));

    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("alpha beta gamma"));
    QCOMPARE(allFormats(*editor.document()), typed);
    editor.redo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("begin\nend"));
    QCOMPARE(allFormats(*editor.document()), coloured);
    editor.undo();
}

// Once the user has typed something, colouring cannot stay out of the history without upsetting
// the steps recorded there, so it becomes a step of its own.
void tst_RichEdit::colouringAfterTheUsersEditsKeepsTheirHistory()
{
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("alpha"));
    const QList<QTextFormat> loaded = allFormats(*editor.document());
    editor.setSelStart(5);
    QTest::keyClicks(&editor, QStringLiteral("xyz"));
    // Home moves the caret between the two pieces of typing, so "xyz" and "!" are two steps and
    // not one.
    QTest::keyClick(&editor, Qt::Key_Home);
    QTest::keyClicks(&editor, QStringLiteral("!"));
    QCOMPARE(editor.toPlainText(), QStringLiteral("!alphaxyz"));

    editor.setSelStart(1);
    editor.setSelLength(5);
    editor.setSelAttributes(0x000044, fsBold);
    QVERIFY(editor.document()->isUndoAvailable());
    QCOMPARE(formatAt(editor, 2).fontWeight(), int(QFont::Bold));

    // The colouring is a step of its own; the user's steps stay behind it.
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("!alphaxyz"));
    QCOMPARE(formatAt(editor, 2).fontWeight(), int(QFont::Normal));
    // Takes away the "!", and the next undo the "xyz", which leaves the text and formats as
    // loaded.
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("alphaxyz"));
    QVERIFY(editor.document()->isUndoAvailable());
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("alpha"));
    QCOMPARE(allFormats(*editor.document()), loaded);
    QVERIFY(!editor.document()->isUndoAvailable());
    // Three steps forward again: "xyz", "!" and the colouring.
    editor.redo();
    editor.redo();
    editor.redo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("!alphaxyz"));
    QCOMPARE(formatAt(editor, 2).fontWeight(), int(QFont::Bold));
}

void tst_RichEdit::replacingAgainAndAgainUndoesExactly()
{
    // Enough text replaced for the editor to clear out what Qt keeps of it.
    TRichEdit editor;
    // 7000 lines of 11 characters, each break counted as one, are 77 000 characters for the
    // replacement to remove.
    editor.setLinesText(QStringLiteral("begin end;\r\n").repeated(7000));
    editor.replaceLinesText(QStringLiteral("alpha"));
    QTextCursor(editor.document())
        .insertHtml(QStringLiteral("<h1 align=\"right\">Kopf</h1><p><b>fett</b> <span "
                                   "style=\"background:yellow;font-size:20pt\">gelb</span></p>"));
    const QString text = editor.toPlainText();
    // What shows: every paragraph's format and every character's. (Qt's undo does not bring
    // back the format of the first paragraph's mark, which only a text typed into an empty
    // first line would take.)
    const auto shown = [&editor] {
        QList<QTextFormat> formats = allFormats(*editor.document());
        // `allFormats` lists the first paragraph's format at 0 and its mark at 1, so this leaves
        // out the mark.
        formats.removeAt(1);
        return formats;
    };
    const QList<QTextFormat> look = shown();
    // Several rounds, because a fault in restoring the text or its formats could build up from one
    // replacement to the next.
    for (int round = 0; round < 3; ++round) {
        editor.replaceLinesText(QStringLiteral("omega"));
        QCOMPARE(editor.toPlainText(), QStringLiteral("omega"));
        editor.undo();
        QCOMPARE(editor.toPlainText(), text);
        QCOMPARE(shown(), look);
        // Undoing the replacement leaves nothing further to undo, not even the page inserted
        // before the loop.
        QVERIFY(!editor.document()->isUndoAvailable());
    }
}

void tst_RichEdit::accessibleEditsKeepTheBounds_data()
{
    QTest::addColumn<AccessibleEdit>("way");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    const int maxLength = TRichEdit::MaxLength;
    const int maxLines = TRichEdit::MaxLines;
    const QString refused = QStringLiteral("ab\ncd");
    // The editor holds "ab\ncd".
    QTest::newRow("an insertion") << AccessibleEdit::Insert << 2 << 2 << "x\r\ny"
                                  << "abx\ny\ncd";
    // The text held has 5 characters, so MaxLength - 4 more would make MaxLength + 1.
    QTest::newRow("characters past the bound")
        << AccessibleEdit::Insert << 0 << 0 << QString(maxLength - 4, u'Q') << refused;
    QTest::newRow("lines past the bound")
        << AccessibleEdit::Insert << 0 << 0 << QString(maxLines - 1, u'\n') << refused;
    // Two lines are there already, so MaxLines - 2 breaks reach the bound exactly.
    QTest::newRow("lines up to the bound")
        << AccessibleEdit::Insert << 5 << 5 << QString(maxLines - 2, u'\n')
        << QStringLiteral("ab\ncd") + QString(maxLines - 2, u'\n');
    // The 5 characters being replaced are counted off first, so a text of full length fits.
    QTest::newRow("a replacement making room")
        << AccessibleEdit::Replace << 0 << 5 << inShortLines(maxLength) << inShortLines(maxLength);
    // Goes into the line "ab", which would then be 2 + MaxLineLength - 1 characters long, one too
    // many.
    QTest::newRow("a line past the bound")
        << AccessibleEdit::Insert << 1 << 1 << QString(TRichEdit::MaxLineLength - 1, u'Q')
        << refused;
    // Replacing 2 of the 5 characters leaves 3, and 3 + MaxLength - 2 is one past the bound.
    QTest::newRow("a replacement past the bound")
        << AccessibleEdit::Replace << 0 << 2 << QString(maxLength - 2, u'Q') << refused;
    // The end is not included: 1 to 4 covers "b", the break and "c".
    QTest::newRow("a deletion") << AccessibleEdit::Delete << 1 << 4 << QString() << "ad";
    QTest::newRow("the whole text") << AccessibleEdit::SetValue << 0 << 0 << "neu\r\nzwei"
                                    << "neu\nzwei";
    QTest::newRow("the whole text past the bound")
        << AccessibleEdit::SetValue << 0 << 0 << QString(maxLength + 1, u'Q') << refused;
}

void tst_RichEdit::accessibleEditsKeepTheBounds()
{
    QFETCH(AccessibleEdit, way);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, result);
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("ab\r\ncd"));
    QSignalSpy refusals(&editor, &TRichEdit::maxText);
    QSignalSpy changes(&editor, &TRichEdit::changed);

    editThroughAccessibility(editor, way, start, end, text);
    QCOMPARE(editor.toPlainText(), result);
    // A row whose text is unchanged is a refused one. It has to be announced, but must count
    // neither as a change nor as a step to undo.
    if (result == QLatin1String("ab\ncd")) {
        QVERIFY(refusals.wait());
        QCOMPARE(changes.count(), 0);
        QVERIFY(!editor.document()->isUndoAvailable());
        return;
    }
    // A replacement removes and inserts, yet it is announced as a single change.
    QCOMPARE(changes.count(), 1);
    // One step to undo, as a paste is.
    editor.undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("ab\ncd"));
    QVERIFY(!editor.document()->isUndoAvailable());
    QCoreApplication::processEvents();
    QCOMPARE(refusals.count(), 0);
}

void tst_RichEdit::accessibleTextReadsAsQtsOwnEditor()
{
    // The same text in a plain QTextEdit, which has Qt's own interface, at the same place.
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("unit Unit1;\r\n\r\n  { blau }\r\nbegin x := 1; end.\r\n"));
    editor.setSelStart(16);
    editor.setSelLength(4);
    editor.setSelAttributes(0xA00000, fsItalic | fsUnderline);
    editor.setSelStart(0);
    editor.setSelLength(4);
    editor.setSelAttributes(0x000040, fsBold);
    editor.setSelStart(6);
    QTextEdit plain;
    // The clone carries the text and its formats but belongs to `plain`, so the two editors do not
    // share edits.
    plain.setDocument(editor.document()->clone(&plain));
    plain.setTextCursor(editor.textCursor());
    plain.setFont(editor.font());
    // The cast gives both pointers one type, which the list in the loop needs.
    for (QTextEdit *widget : {static_cast<QTextEdit *>(&editor), &plain}) {
        widget->setLineWrapMode(QTextEdit::NoWrap);
        // Font, wrapping and geometry are the same for both, since the character boxes compared
        // below are in screen coordinates.
        widget->setGeometry(40, 50, 300, 120);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
    }
    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(&editor);
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(&plain);
    QCOMPARE(ours->role(), qts->role());
    QCOMPARE(ours->state().editable, qts->state().editable);
    QCOMPARE(ours->state().multiLine, qts->state().multiLine);
    QCOMPARE(ours->state().selectableText, qts->state().selectableText);
    QCOMPARE(ours->text(QAccessible::Value), qts->text(QAccessible::Value));

    QAccessibleTextInterface *a = ours->textInterface();
    QAccessibleTextInterface *b = qts->textInterface();
    QCOMPARE(a->characterCount(), b->characterCount());
    const int end = a->characterCount();
    // Goes up to and including the end, the place after the last character where a caret can still
    // stand.
    for (int position = 0; position <= end; ++position) {
        QCOMPARE(a->text(position, end), b->text(position, end));
        // A character's box stands where Qt's own interface puts it, and points back at it.
        const QRect box = a->characterRect(position);
        const QRect qtBox = b->characterRect(position);
        // Where Qt gives no box, the editor must give none either, and there is nothing more to
        // compare.
        QCOMPARE(box.isEmpty(), qtBox.isEmpty());
        if (box.isEmpty())
            continue;
        // The box need not equal Qt's to the pixel; it has to hold the centre of Qt's box, and its
        // own centre must lead back to the same character.
        QVERIFY(box.contains(qtBox.center()));
        QCOMPARE(a->offsetAtPoint(box.center()), position);
    }
    // Caret and selection, set through either and read back through both.
    a->setSelection(0, 3, 9);
    b->setSelection(0, 3, 9);
    // The interface takes a start and an end, the editor a start and a length, so 3 to 9 reads
    // back as 3 and 6.
    QCOMPARE(editor.selStart(), 3);
    QCOMPARE(editor.selLength(), 6);
    QCOMPARE(a->selectionCount(), b->selectionCount());
    int aStart = 0, aEnd = 0, bStart = 0, bEnd = 0;
    a->selection(0, &aStart, &aEnd);
    b->selection(0, &bStart, &bEnd);
    QCOMPARE(std::pair(aStart, aEnd), std::pair(bStart, bEnd));
    QCOMPARE(a->cursorPosition(), b->cursorPosition());
    a->removeSelection(0);
    QCOMPARE(a->selectionCount(), 0);
    a->setCursorPosition(7);
    QCOMPARE(editor.textCursor().position(), 7);
}

void tst_RichEdit::aPageTooLongToReadIsRefusedUnread_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("taken");
    // The editor has room for 1000 more characters.
    QTest::newRow("markup within the margin") << redLetters(3900 / 32) << true;
    // 4001 / 32 + 1 is 126 repetitions: 126 letters, which would fit, in 4032 characters of
    // markup, which is too much to read. The row above has 121 letters in 3872 characters and is
    // taken.
    QTest::newRow("markup past the margin, though its text fits")
        << redLetters(4001 / 32 + 1) << false;
    // The page is only 1008 characters long, so it is read, but its 1001 letters are one more than
    // there is room for.
    QTest::newRow("text past the bound, within the margin")
        << QStringLiteral("<p>%1</p>").arg(QString(1001, u'b')) << false;
}

void tst_RichEdit::aPageTooLongToReadIsRefusedUnread()
{
    QFETCH(QString, page);
    QFETCH(bool, taken);
    TRichEdit editor;
    editor.setLinesText(withRoomFor(1000));
    QSignalSpy refusals(&editor, &TRichEdit::maxText);
    auto *data = new QMimeData;
    data->setHtml(page);
    paste(editor, data);
    // The editor started at MaxLength - 1000 characters, so anything longer means that the page
    // went in.
    QCOMPARE(editor.textLength() > TRichEdit::MaxLength - 1000, taken);
    // The wait ends at once when a refusal comes and gives up after 100 ms, which is how a page
    // that was taken shows that there was none.
    QCOMPARE(refusals.wait(100), !taken);

    // Dragged over it, the page is answered as its drop will go.
    QMimeData dragged;
    dragged.setHtml(page);
    // Takes out what the paste may have added, so the drag meets the same room for 1000
    // characters.
    editor.setLinesText(withRoomFor(1000));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(dragOver(*editor.viewport(), dragged, Qt::CopyAction),
             taken ? Qt::CopyAction : Qt::IgnoreAction);
}

void tst_RichEdit::aDragIsAnsweredAsItsDropWillGo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("answer");
    // The editor holds "x", and its caret stands inside a selection of it.
    QTest::newRow("a text that fits, moved")
        << "abc" << Qt::DropActions(Qt::MoveAction) << Qt::MoveAction;
    QTest::newRow("a text that fits, copied")
        << "abc" << Qt::DropActions(Qt::CopyAction) << Qt::CopyAction;
    // The "x" stays beside the dropped text even though it is selected, so MaxLength more
    // characters are one too many.
    QTest::newRow("characters past the bound")
        << QString(TRichEdit::MaxLength, u'Q') << (Qt::CopyAction | Qt::MoveAction)
        << Qt::IgnoreAction;
    // One line is there and each break adds another, so MaxLines breaks go one past the bound and
    // MaxLines - 1, in the next row, reach it.
    QTest::newRow("lines past the bound") << QString(TRichEdit::MaxLines, u'\n')
                                          << (Qt::CopyAction | Qt::MoveAction) << Qt::IgnoreAction;
    QTest::newRow("lines up to the bound") << QString(TRichEdit::MaxLines - 1, u'\n')
                                           << Qt::DropActions(Qt::MoveAction) << Qt::MoveAction;
}

void tst_RichEdit::aDragIsAnsweredAsItsDropWillGo()
{
    QFETCH(QString, text);
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, answer);
    TRichEdit editor;
    editor.setLinesText(QStringLiteral("x"));
    // Without a call to `setSelStart` the selection starts at 0, so this selects the "x".
    editor.setSelLength(1);
    editor.resize(200, 100);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QMimeData data;
    data.setText(text);
    QCOMPARE(dragOver(*editor.viewport(), data, offered), answer);
    // Answering a drag must not change the text, whichever way the answer goes.
    QCOMPARE(editor.toPlainText(), QStringLiteral("x"));
}

QTEST_MAIN(tst_RichEdit)

#include "tst_richedit.moc"
