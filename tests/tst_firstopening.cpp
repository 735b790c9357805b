// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "platform/application/application.h"
#include "platform/text/richedit.h"
#include "settle.h"
#include "viewer/form2.h"
#include "viewerfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

namespace {

// Whether the editor's text has been laid out, down to its last line.
bool laidOut(TRichEdit *re)
{
    // Reads just the layout that exists at this moment and asks for nothing that would finish it,
    // so a layout still under way is seen as such. Text is laid out from the top down, which makes
    // a line in the last block the sign that the rest is done too.
    const QTextLayout *layout = re->document()->lastBlock().layout();
    return layout && layout->lineCount() > 0;
}

// Everything the user sees of the opened viewer, and what the next step acts on.
struct ViewerState
{
    // Two states are compared pixel by pixel on this, so whatever is painted differently shows up
    // even if no field below covers it.
    QImage picture;
    QString text;
    // The numbers start at -1, which is neither a caret position nor a scroll position, so a state
    // that was never filled cannot pass for a viewer standing at the start.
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
    // grab() paints the form with its children into a pixmap; the image made from it can be
    // compared with ==.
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
    // The form's own focusWidget() is the child that has the focus or gets it once the window is
    // active, so the answer does not hang on the window being active. Without such a child the
    // name is empty.
    state.focus = Form2->focusWidget() ? Form2->focusWidget()->objectName() : QString();
    return state;
}

} // namespace

class tst_FirstOpening : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openedItIsLaidOutToTheLastLine();
    void openedAtOnceItLooksAsOpenedOnceIdle();
    void openedAgainItKeepsTheEditsWithTheCaretAtTheStart();

private:
    void compare(const ViewerState &actual, const ViewerState &expected);
};

void tst_FirstOpening::initTestCase()
{
    // A caret that does not blink looks the same in every picture.
    QApplication::setCursorFlashTime(0);
}

// Runs before each test, so each one meets forms whose viewer has not been opened yet.
void tst_FirstOpening::init()
{
    CreateBitrava(*TApplication::instance());
}

void tst_FirstOpening::cleanup()
{
    TApplication::instance()->DestroyForms();
}

// The single values come first and the picture last, because a differing value is named in the
// failure while a differing picture only says that something is off. A failed check leaves this
// method but not its caller, so a caller should have nothing after it that relies on a match.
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

void tst_FirstOpening::openedItIsLaidOutToTheLastLine()
{
    Form1->show();
    showViewer();
    // Hit tests and the scroll range need the whole layout from the first moment on.
    TRichEdit *re = editor();
    // Checked before the wait below, which runs the event loop and would give a delayed layout
    // time to finish.
    QVERIFY(laidOut(re));
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const int downRange = re->verticalScrollBar()->maximum();
    QVERIFY(downRange > 0);
    // Asking for the document's size makes Qt finish the layout. If anything had still been open,
    // the scroll range would change here and the next line would fail.
    re->document()->documentLayout()->documentSize();
    QCOMPARE(re->verticalScrollBar()->maximum(), downRange);

    re->verticalScrollBar()->setValue(downRange);
    // With the view scrolled to its end, a point 2 pixels inside the lower left corner has to hit
    // the last block.
    QCOMPARE(re->cursorForPosition(QPoint(2, re->viewport()->height() - 2)).block(),
             re->document()->lastBlock());
}

void tst_FirstOpening::openedAtOnceItLooksAsOpenedOnceIdle()
{
    // Pressed at once, before the program has had a moment to itself.
    Form1->show();
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const ViewerState atOnce = viewerState();
    QCOMPARE(atOnce.selStart, 0);
    QCOMPARE(atOnce.down, 0);
    QCOMPARE(atOnce.focus, QStringLiteral("re"));

    // Calling these by hand gives the second half new forms within one test. The cleanup after the
    // test then destroys this second set.
    cleanup();
    init();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    settle();
    // Whatever runs while the program is idle must not bring the viewer up by itself.
    QVERIFY(!Form2->isVisible());
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    compare(viewerState(), atOnce);
}

void tst_FirstOpening::openedAgainItKeepsTheEditsWithTheCaretAtTheStart()
{
    Form1->show();
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // Page Down moves the caret and scrolls, Shift+End selects the rest of the line and X replaces
    // it. That changes text, scroll position, undo and the restore button at once.
    QTest::keyClick(editor(), Qt::Key_PageDown);
    QTest::keyClick(editor(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_X);
    const ViewerState typed = viewerState();
    // The zero expected after reopening proves something only if the view was scrolled before.
    QVERIFY(typed.down > 0);
    QVERIFY(typed.undo);
    QVERIFY(typed.restore);

    // Closing leaves the form alive, so the same editor and its undo history come back when the
    // viewer is shown again.
    QVERIFY(Form2->close());
    settle();
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const ViewerState again = viewerState();
    QCOMPARE(again.text, typed.text);
    QCOMPARE(again.selStart, 0);
    QCOMPARE(again.selLength, 0);
    QCOMPARE(again.down, 0);
    QCOMPARE(again.downRange, typed.downRange);
    QVERIFY(again.undo);
    QVERIFY(again.restore);
}

// Written out in place of a Qt Test macro because the forms need a TApplication, and it has to
// exist before init() asks for its instance.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_FirstOpening test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstopening.moc"
