// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "platform/application.h"
#include "platform/richedit.h"
#include "viewer/form2.h"
#include "viewerfixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Whether the editor's text has been laid out, down to its last line.
bool laidOut(TRichEdit *re)
{
    const QTextLayout *layout = re->document()->lastBlock().layout();
    return layout && layout->lineCount() > 0;
}

// Everything the user sees of the opened viewer, and what the next step acts on.
struct ViewerState
{
    QImage picture;
    QString text;
    int selStart = -1;
    int selLength = -1;
    int across = -1;
    int acrossRange = -1;
    int down = -1;
    int downRange = -1;
    bool undo = false;
    bool restore = false;
    QString copyCaption;
    QString focus;
};

ViewerState viewerState()
{
    TRichEdit *re = editor();
    ViewerState state;
    state.picture = Form2->grab().toImage();
    state.text = re->toPlainText();
    state.selStart = re->selStart();
    state.selLength = re->selLength();
    state.across = re->horizontalScrollBar()->value();
    state.acrossRange = re->horizontalScrollBar()->maximum();
    state.down = re->verticalScrollBar()->value();
    state.downRange = re->verticalScrollBar()->maximum();
    state.undo = re->document()->isUndoAvailable();
    state.restore = viewerButton("Button2")->isEnabled();
    state.copyCaption = viewerButton("Button1")->text();
    state.focus = Form2->focusWidget() ? Form2->focusWidget()->objectName() : QString();
    return state;
}

// Records, at each paint of the converter window, whether the listing was laid out.
class ConverterPaints : public QObject
{
public:
    ConverterPaints() { Form1->installEventFilter(this); }
    QList<bool> listingLaidOut;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == Form1 && event->type() == QEvent::Paint)
            listingLaidOut.append(laidOut(editor()));
        return false;
    }
};

} // namespace

class tst_FirstOpening : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listingIsLaidOutOnceTheConverterWindowIsPainted();
    void openedAfterThePreparationItLooksAsWithout();
    void pressBeforeThePreparationStaysAsItWas();
    void preparationChangesNothingInTheEditor();
    void openedAgainAfterTheNextPreparationItLooksAsBefore();

private:
    void compare(const ViewerState &actual, const ViewerState &expected);
};

void tst_FirstOpening::initTestCase()
{
    // A caret that does not blink looks the same in every picture.
    QApplication::setCursorFlashTime(0);
}

void tst_FirstOpening::init()
{
    CreateBitrava(*TApplication::instance());
}

void tst_FirstOpening::cleanup()
{
    TApplication::instance()->DestroyForms();
}

void tst_FirstOpening::compare(const ViewerState &actual, const ViewerState &expected)
{
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(actual.selStart, expected.selStart);
    QCOMPARE(actual.selLength, expected.selLength);
    QCOMPARE(actual.across, expected.across);
    QCOMPARE(actual.acrossRange, expected.acrossRange);
    QCOMPARE(actual.down, expected.down);
    QCOMPARE(actual.downRange, expected.downRange);
    QCOMPARE(actual.undo, expected.undo);
    QCOMPARE(actual.restore, expected.restore);
    QCOMPARE(actual.copyCaption, expected.copyCaption);
    QCOMPARE(actual.focus, expected.focus);
    QVERIFY(actual.picture == expected.picture);
}

void tst_FirstOpening::listingIsLaidOutOnceTheConverterWindowIsPainted()
{
    ConverterPaints paints;
    QTest::qWait(20);
    QVERIFY(!laidOut(editor()));

    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QTRY_VERIFY(laidOut(editor()));
    QVERIFY(!paints.listingLaidOut.isEmpty());
    QCOMPARE(paints.listingLaidOut.first(), false);
    QVERIFY(!Form2->isVisible());
}

void tst_FirstOpening::openedAfterThePreparationItLooksAsWithout()
{
    // Pressed at once, before the program has had a moment to itself.
    Form1->show();
    QVERIFY(!laidOut(editor()));
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const ViewerState without = viewerState();
    QCOMPARE(without.selStart, 0);
    QCOMPARE(without.down, 0);
    QCOMPARE(without.focus, QStringLiteral("re"));

    cleanup();
    init();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QTRY_VERIFY(laidOut(editor()));
    QVERIFY(!Form2->isVisible());
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    compare(viewerState(), without);
}

void tst_FirstOpening::pressBeforeThePreparationStaysAsItWas()
{
    Form1->show();
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_PageDown);
    QTest::keyClick(editor(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_X);
    const ViewerState typed = viewerState();
    QVERIFY(typed.down > 0);
    QVERIFY(typed.undo);
    QVERIFY(typed.restore);

    // The converter window has long been painted by now, and the program idle. A window
    // manager may have framed the viewer meanwhile, which changes its size, not its text.
    QTest::qWait(50);
    const ViewerState idle = viewerState();
    QCOMPARE(idle.text, typed.text);
    QCOMPARE(idle.selStart, typed.selStart);
    QCOMPARE(idle.selLength, typed.selLength);
    QCOMPARE(idle.down, typed.down);
    QCOMPARE(idle.undo, typed.undo);
    QCOMPARE(idle.copyCaption, typed.copyCaption);
    QCOMPARE(idle.focus, typed.focus);

    // A preparation that comes too late finds the viewer open and leaves it as it is.
    Form2->prepareShowing();
    QTest::qWait(20);
    compare(viewerState(), idle);

    // Closed and opened again: as it is after every closing.
    QVERIFY(Form2->close());
    Form2->prepareShowing();
    QTest::qWait(20);
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const ViewerState reopened = viewerState();
    QCOMPARE(reopened.text, idle.text);
    QCOMPARE(reopened.selStart, 0);
    QCOMPARE(reopened.selLength, 0);
    QCOMPARE(reopened.down, 0);
    QVERIFY(reopened.undo);
    QVERIFY(reopened.restore);
}

void tst_FirstOpening::preparationChangesNothingInTheEditor()
{
    TRichEdit *re = editor();
    // An edit in code, undoable, then a selection: the hidden editor at its busiest.
    QTextCursor(re->document()).insertText(QStringLiteral("{ } "));
    re->setSelStart(9);
    re->setSelLength(12);
    const QString text = re->toPlainText();
    const bool restore = viewerButton("Button2")->isEnabled();
    QVERIFY(restore);
    QVERIFY(re->document()->isUndoAvailable());
    const int revision = re->document()->revision();
    QSignalSpy changes(re, &TRichEdit::changed);
    QSignalSpy contents(re->document(), &QTextDocument::contentsChange);

    Form2->prepareShowing();
    QVERIFY(laidOut(re));
    QCOMPARE(re->toPlainText(), text);
    QCOMPARE(re->selStart(), 9);
    QCOMPARE(re->selLength(), 12);
    QCOMPARE(re->document()->revision(), revision);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(contents.count(), 0);
    QCOMPARE(viewerButton("Button2")->isEnabled(), restore);
    QVERIFY(!Form2->isVisible());

    re->undo();
    QCOMPARE(re->toPlainText(), text.mid(4));
}

void tst_FirstOpening::openedAgainAfterTheNextPreparationItLooksAsBefore()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QTRY_VERIFY(laidOut(editor()));
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QTest::keyClick(editor(), Qt::Key_PageDown);
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    const ViewerState first = viewerState();
    QVERIFY(first.down > 0);

    // The close takes the native window; the preparation that follows makes the next one,
    // unseen.
    QVERIFY(Form2->close());
    QTRY_VERIFY(Form2->windowHandle() && Form2->windowHandle()->handle());
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form2->windowHandle()->isVisible());
    QVERIFY(!Form2->windowHandle()->isExposed());

    // Opened again as after every closing: the caret at the start, scrolled to the top.
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const ViewerState again = viewerState();
    QCOMPARE(again.selStart, 0);
    QCOMPARE(again.down, 0);
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_FirstOpening test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstopening.moc"
