// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/linebreaks.h"
#include "platform/text/richedit.h"
#include "platform/text/singlelinepaste.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

namespace {

// The editor's lines as its document holds them: one paragraph each.
QStringList paragraphs(const TRichEdit &editor)
{
    // An empty document still has one paragraph, so an empty editor gives a list with one empty
    // string.
    QStringList lines;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

void paste(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // Goes through the widget's own key handling, so it works for any widget that pastes on
    // Ctrl+V.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// Not by its keys, which an editor already past its bound refuses as it refuses any typing.
void paste(TRichEdit *editor, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    editor->paste();
}

} // namespace

// Runs one table of texts through the splitting functions, the rich editor and a single-line
// field, so that all of them agree on what ends a line. Each `_data` slot only calls `cases()`, so
// a row added there reaches all four tests.
class tst_LineBreaks : public QObject
{
    Q_OBJECT
private slots:
    void theRuleSplitsAndJoinsLines_data() { cases(); }
    void theRuleSplitsAndJoinsLines();
    void theEditorHoldsTheLinesLoadedPastedOrCommitted_data() { cases(); }
    void theEditorHoldsTheLinesLoadedPastedOrCommitted();
    void theEditorsBoundCountsTheLines_data() { cases(); }
    void theEditorsBoundCountsTheLines();
    void aSingleLineFieldTakesTheFirstLine_data() { cases(); }
    void aSingleLineFieldTakesTheFirstLine();
    void enterAndShiftEnterEndALineAlike();

private:
    // The same cases for every path that splits, joins, pastes or copies lines.
    static void cases();
};

void tst_LineBreaks::cases()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The two lines expected wherever the text between "a" and "b" counts as a single break.
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR") << QStringLiteral("a\rb") << ab;
    QTest::newRow("LF") << QStringLiteral("a\nb") << ab;
    QTest::newRow("CR LF, one break") << QStringLiteral("a\r\nb") << ab;
    // Only CR followed by LF forms a pair. In the opposite order each character ends a line, which
    // leaves an empty line between "a" and "b".
    QTest::newRow("LF CR, two breaks")
        << QStringLiteral("a\n\rb") << QStringList{"a", QString(), "b"};
    // The first CR stands alone and the second pairs with the LF, so there are two breaks and not
    // three.
    QTest::newRow("CR CR LF, two breaks")
        << QStringLiteral("a\r\r\nb") << QStringList{"a", QString(), "b"};
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << ab;
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << ab;
    QTest::newRow("vertical tab") << QStringLiteral("a\vb") << ab;
    QTest::newRow("form feed") << QStringLiteral("a\fb") << ab;
    QTest::newRow("next line") << QStringLiteral("a\u0085b") << ab;
    // A break at the end opens one more line, which is empty.
    QTest::newRow("a break at the end") << QStringLiteral("a\r\n") << QStringList{"a", QString()};
    QTest::newRow("no break") << QStringLiteral("a b\t") << QStringList{"a b\t"};
}

void tst_LineBreaks::theRuleSplitsAndJoinsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
    // There is one line more than there are breaks: "a\n\rb" has three lines and two breaks, "a
    // b\t" one line and none.
    QCOMPARE(lineBreakCount(text), lines.size() - 1);
    // The first break stands right after the first line, so its position is that line's length: 1
    // for "a\rb", and -1 when there is no break.
    QCOMPARE(nextLineBreak(text), lines.size() > 1 ? lines.first().size() : -1);
    QCOMPARE(withLineBreaks(text, u"\r\n"), lines.join(QStringLiteral("\r\n")));
}

void tst_LineBreaks::theEditorHoldsTheLinesLoadedPastedOrCommitted()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const QString copied = lines.join(QStringLiteral("\r\n"));
    // Checks the same lines four ways: as paragraphs, as the whole text, as the selected text and
    // as what Ctrl+C puts on the clipboard.
    const auto verify = [&](TRichEdit &editor) {
        QCOMPARE(paragraphs(editor), lines);
        QCOMPARE(editor.linesText(), copied);
        editor.setSelStart(0);
        editor.setSelLength(editor.textLength());
        QCOMPARE(editor.selText(), copied);
        QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    };

    TRichEdit loaded;
    loaded.setLinesText(text);
    verify(loaded);

    TRichEdit pasted;
    paste(&pasted, text);
    verify(pasted);

    TRichEdit committed;
    // Text committed by an input method arrives without key presses or the clipboard, so it needs
    // a check of its own.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&committed, &commit);
    verify(committed);
}

void tst_LineBreaks::theEditorsBoundCountsTheLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // Pasted into an editor that has room for exactly the text's lines, and into one that
    // holds a line more.
    for (const int over : {0, 1}) {
        TRichEdit editor;
        // Pasting n lines adds n - 1 paragraphs. For two lines the editor holds MaxLines - 1
        // paragraphs and ends at the bound, or with `over` holds MaxLines and would end one past
        // it. For a text without a break, `over` starts the editor one line past the bound
        // already.
        const int held = TRichEdit::MaxLines - int(lines.size()) + 1 + over;
        // One paragraph more than there are breaks, so `held` - 1 breaks make `held` paragraphs.
        editor.setLinesText(QString(held - 1, u'\n'));
        QSignalSpy refusals(&editor, &TRichEdit::maxText);
        paste(&editor, text);
        if (over) {
            // The refusal is announced from the event loop, so the test has to wait for it.
            QVERIFY(refusals.wait());
            QCOMPARE(editor.document()->blockCount(), held);
        } else {
            QCOMPARE(editor.document()->blockCount(), TRichEdit::MaxLines);
        }
    }
}

void tst_LineBreaks::aSingleLineFieldTakesTheFirstLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QLineEdit field;
    keepPastesToFirstLine(&field);
    paste(&field, text);
    // Whatever follows the first break is dropped, not joined on with a blank.
    QCOMPARE(field.text(), lines.first());
}

void tst_LineBreaks::enterAndShiftEnterEndALineAlike()
{
    TRichEdit editor;
    QTest::keyClicks(&editor, QStringLiteral("a"));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral("b"));
    // Qt's own editor puts a line separator inside the paragraph on Shift+Enter; here it has to
    // start a new paragraph, as Enter does.
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&editor, QStringLiteral("c"));
    QTest::keyClick(&editor, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(paragraphs(editor), QStringList({"a", "b", "c", ""}));
    // The last Enter leaves an empty fourth paragraph, which shows as the closing CR LF.
    QCOMPARE(editor.linesText(), QStringLiteral("a\r\nb\r\nc\r\n"));
}

QTEST_MAIN(tst_LineBreaks)

#include "tst_linebreaks.moc"
