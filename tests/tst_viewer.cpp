// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "platform/application/application.h"
#include "platform/text/richedit.h"
#include "viewer/form2.h"
#include "viewer/highlighter.h"
#include "viewerfixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {

// The caption with nothing selected; the one below stands while there is a selection. The button
// and the menu's action must show the same one.
const QString CopyAll = QStringLiteral("Alles in Zwischenablage kopieren");
const QString CopySelection = QStringLiteral("Markierung in Zwischenablage kopieren");

// Looked up anew on each call, because the forms are built again for every test and a kept pointer
// would belong to an earlier one. Callers use the result without a null check.
QAction *kop()
{
    return Form2->findChild<QAction *>(QStringLiteral("kop"));
}

QString shippedText()
{
    QFile file(QStringLiteral(":/listing/unit1.pas"));
    file.open(QIODevice::ReadOnly);
    // Brings the file to the form toPlainText gives: "a\r\nb\r\n" loses its carriage returns,
    // splits into "a", "b" and an empty last piece, and comes back as "a\nb". Just one empty piece
    // is dropped, so blank lines before it would stay.
    QStringList lines = QString::fromLatin1(file.readAll()).remove(u'\r').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

// Colour and weight of every character, to compare two editors' formatting.
QList<QPair<QColor, int>> formats(const TRichEdit &edit)
{
    QList<QPair<QColor, int>> result;
    QTextCursor cursor(edit.document());
    // A cursor reports the format of the character before it, so the positions run from 1 up to
    // and including the text length. At the start of a paragraph that isn't empty it reports the
    // character after it instead.
    for (int position = 1; position <= edit.textLength(); ++position) {
        cursor.setPosition(position);
        const QTextCharFormat format = cursor.charFormat();
        result.append({format.foreground().color(), format.fontWeight()});
    }
    return result;
}

// Every paragraph's format and mark and every character's format: the whole look.
QList<QTextFormat> wholeLook(const TRichEdit &edit)
{
    QList<QTextFormat> result;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        result.append(block.blockFormat());
        result.append(block.charFormat());
        QTextCursor cursor(block);
        // A block's length counts its paragraph mark. "unit Unit1;" has 11 characters and length
        // 12, so i runs from 1 to 11; an empty paragraph has length 1 and adds only its two block
        // entries.
        for (int i = 1; i < block.length(); ++i) {
            cursor.setPosition(block.position() + i);
            result.append(cursor.charFormat());
        }
    }
    return result;
}

// Ctrl+V in the editor; a message box that comes up is read and closed with OK.
struct PasteResult
{
    // Title and message both stay empty when no box came up, which is how a caller tells that a
    // paste was taken in.
    QString title;
    QString message;
};

PasteResult pasteInto(TRichEdit *edit)
{
    PasteResult result;
    // Only a changed length counts as a paste taken in. Text that replaces a selection of the same
    // length would run into the timeout and the warning.
    const int lengthBefore = edit->textLength();
    QTimer watch;
    // The timer repeats because the box may come up during the key press or only later, and a
    // modal box holds up the code here until it is closed. It must be running before the key is
    // sent.
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            result.title = box->windowTitle();
            result.message = box->text();
            // The texts are read before this click, which closes the box and lets its loop end.
            box->button(QMessageBox::Ok)->click();
        }
    });
    watch.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // A paste taken in changes the text at once; a refusal is told once the paste is over.
    if (!QTest::qWaitFor(
            [&] { return !result.message.isEmpty() || edit->textLength() != lengthBefore; }))
        qWarning("The paste was neither taken in nor refused.");
    watch.stop();
    return result;
}

// The point is in the viewport's coordinates, so mouse events made with it go to the viewport, not
// to the editor. The separate cursor leaves the editor's caret and selection alone. A position
// scrolled out of view gives a point outside the viewport.
QPoint pointOf(TRichEdit *edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    return edit->cursorRect(cursor).center();
}

// The first match at or after `start` of the text the find dialog holds.
int firstMatchFrom(int start)
{
    // Works out the expected match independently of the viewer's own search. For "i" it gives 2
    // from position 0, in "unit", and 13 from position 11, at "interface" on the third line.
    // Without a match it is -1, the value nextMatch also uses.
    return int(editor()->toPlainText().indexOf(findTextEdit()->text(), start, Qt::CaseInsensitive));
}

// Where the next find-next selects its match, which shows where the viewer's next search
// starts; -1 when it finds none. The find dialog must be open.
int nextMatch()
{
    // Searching selects the match and so moves the caret. Checks on the present selection or
    // captions have to come before this call.
    return findNext().shown ? -1 : editor()->selStart();
}

// The height of a line of the listing on the screen.
int lineHeight(TRichEdit *edit)
{
    // Measured on the laid-out first line and not worked out from the font, so a zoom that changed
    // the font without reaching the layout would show.
    QTextCursor cursor(edit->document());
    cursor.setPosition(2);
    return edit->cursorRect(cursor).height();
}

} // namespace

// Each test function gets freshly built forms, so none relies on what another typed, searched or
// zoomed. The application object and the clipboard are shared by all of them, which is why tests
// that read the clipboard fill it themselves first.
class tst_Viewer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstShowingStartsAtTheTopWithNothingSelected();
    void everyShowingFromHiddenStartsAtTheTopAgain();
    void showingWhileVisibleKeepsCaretAndSelection();
    void mouseSelectionChangesBothCaptionsAndAClickChangesThemBack();
    void keyReleaseBringsCaptionsUpToDate();
    void typingEnablesRestore();
    void anEditWithoutKeyOrMouseBringsCaptionsUpToDate();
    void restoreBringsBackTheColouredListing();
    void layout_data();
    void layout();
    void copy_data();
    void copy();
    void contextMenuOffersTheCopyCommand();
    void closingOnlyHides();
    void aRichPasteIsPlainAndRestoreBringsBackTheFirstLook();
    void restoreIsOneStepToUndo();
    void aPastePastTheBoundIsRefusedWithAMessage();
    void findCopyAndRestoreWorkAtTheBound();
    void undoAndRedoOfARestoreGoToTheEdit_data();
    void undoAndRedoOfARestoreGoToTheEdit();
    void zoomKeys_data();
    void zoomKeys();
    void zoomLeavesTheListingAsItIs();
    void ctrlWheelZoomsANotchAStep();
    void zoomStaysWithinItsBounds();
    void ctrlWClosesTheViewer();
};

// Runs before every test function and again for every data row, so each row starts with the
// untouched listing and a viewer that isn't shown yet.
void tst_Viewer::init()
{
    CreateBitrava(*TApplication::instance());
}

// Qt Test calls this after a failed test as well, so a check that leaves a test early doesn't hand
// its forms on to the next one.
void tst_Viewer::cleanup()
{
    TApplication::instance()->DestroyForms();
}

void tst_Viewer::firstShowingStartsAtTheTopWithNothingSelected()
{
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Bitrava "));
    QVERIFY(!Form2->isVisible());
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));

    TRichEdit *re = editor();
    QCOMPARE(re->toPlainText(), shippedText());
    // The line break at the end of the file must not become a line of its own: an empty block
    // after the last line would make this 170.
    QCOMPARE(re->document()->blockCount(), 169);
    QCOMPARE(re->selStart(), 0);
    QCOMPARE(re->selLength(), 0);
    QCOMPARE(re->verticalScrollBar()->value(), 0);
    // A point just inside the top left corner hits the first visible line, which shows what is
    // really at the top besides the scroll bar's value.
    QCOMPARE(re->cursorForPosition(QPoint(2, 2)).block().text(), QStringLiteral("unit Unit1;"));
    QCOMPARE(Form2->focusWidget(), re);
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);
    QCOMPARE(kop()->text(), CopyAll);
    QVERIFY(!viewerButton("Button2")->isEnabled());
    QVERIFY(viewerButton("Button3")->isEnabled());
    QCOMPARE(Form2->frameGeometry().size(), QSize(700, 500));
}

void tst_Viewer::everyShowingFromHiddenStartsAtTheTopAgain()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    // A search that has gone on past the first begin.
    openDialogFor(QStringLiteral("begin"));
    // Two searches move the viewer's starting point on, so that starting at the top again later is
    // a real change.
    findNext();
    findNext();
    QTest::mouseClick(dialogControl<QPushButton>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    re->setSelStart(re->textLength() - 20);
    re->setSelLength(5);
    // Makes sure the view did scroll; otherwise finding the scroll bar at 0 after the next showing
    // would prove nothing.
    QVERIFY(re->verticalScrollBar()->value() > 0);
    Form2->close();
    QVERIFY(!Form2->isVisible());

    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(re->selStart(), 0);
    QCOMPARE(re->selLength(), 0);
    QCOMPARE(re->verticalScrollBar()->value(), 0);
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);
    // The next search starts at the top again.
    QVERIFY(activate(Form2));
    // F3 repeats the search for "begin" although the dialog was left with Abbrechen. A starting
    // point kept from before the closing would select a later match than the first.
    QVERIFY(!pressF3().shown);
    QCOMPARE(re->selStart(), firstMatchFrom(0));
}

void tst_Viewer::showingWhileVisibleKeepsCaretAndSelection()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    re->setSelStart(300);
    re->setSelLength(12);
    const int scrolled = re->verticalScrollBar()->value();
    // Kept from the first showing. The window is then moved and resized, and showing it again must
    // bring this geometry back while caret, selection and scrolling stay as they were.
    const QRect centred = Form2->frameGeometry();
    Form2->move(10, 10);
    Form2->resize(550, 350);

    showViewer();
    QCOMPARE(re->selStart(), 300);
    QCOMPARE(re->selLength(), 12);
    QCOMPARE(re->verticalScrollBar()->value(), scrolled);
    // Retried, since a window system may carry out a move or a change of size some time after it
    // was asked for.
    QTRY_COMPARE(Form2->frameGeometry(), centred);
}

void tst_Viewer::mouseSelectionChangesBothCaptionsAndAClickChangesThemBack()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    QWidget *viewport = re->viewport();
    // "unit" holds the first i, "interface" the next, "SysUtils" one further on.
    openDialogFor(QStringLiteral("i"));
    // From the start of "interface" on line 3 into the uses clause.
    const int from = int(re->toPlainText().indexOf(QLatin1String("interface")));
    const int to = int(re->toPlainText().indexOf(QLatin1String("SysUtils")));
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOf(re, from));
    QTest::mouseMove(viewport, pointOf(re, from + 4));
    QTest::mouseMove(viewport, pointOf(re, to));
    // The text under the drag is selected by now, but the captions change only on the release.
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOf(re, to));

    // The exact length is left open, for it depends on which side of a character the mouse lands.
    // The start has to be exact, since the next search is measured from it.
    QVERIFY(re->selLength() > 0);
    QCOMPARE(re->selStart(), from);
    QCOMPARE(viewerButton("Button1")->text(), CopySelection);
    QCOMPARE(kop()->text(), CopySelection);
    // From the start of the selection, not from its end.
    QCOMPARE(nextMatch(), firstMatchFrom(from));

    // The click lands two characters behind the place of the release, outside the selection. A
    // press inside a selection could begin a drag of the text instead of placing the caret.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(re, to + 2));
    QCOMPARE(re->selLength(), 0);
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);
    QCOMPARE(kop()->text(), CopyAll);
    QCOMPARE(nextMatch(), firstMatchFrom(to + 2));
}

void tst_Viewer::keyReleaseBringsCaptionsUpToDate()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    openDialogFor(QStringLiteral("i"));
    // The open dialog may hold the focus, so the editor takes it back before the keys are sent.
    re->setFocus();
    QTest::keyClick(re, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(re, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(re->selText(), QStringLiteral("un"));
    QCOMPARE(viewerButton("Button1")->text(), CopySelection);
    // End drops the selection and puts the caret at 11, behind "unit Unit1;". The next "i" from
    // there is at 13, while a search from the old start of the selection would find the one at 2.
    QTest::keyClick(re, Qt::Key_End);
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);
    // From the caret at the end of the first line, not from where the selection began.
    QCOMPARE(nextMatch(), firstMatchFrom(11));
    QVERIFY(!viewerButton("Button2")->isEnabled());
}

void tst_Viewer::typingEnablesRestore()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QVERIFY(!viewerButton("Button2")->isEnabled());
    openDialogFor(QStringLiteral("x"));
    // The caret is at 0 after the first showing, so the x lands there and leaves the caret at 1. A
    // search that still began at 0 would find the typed x itself, so the comparison tells the two
    // apart.
    QTest::keyClick(editor(), Qt::Key_X);
    QVERIFY(viewerButton("Button2")->isEnabled());
    // From the caret behind the typed x.
    QCOMPARE(nextMatch(), firstMatchFrom(1));
}

void tst_Viewer::anEditWithoutKeyOrMouseBringsCaptionsUpToDate()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    openDialogFor(QStringLiteral("a"));
    re->setSelStart(20);
    re->setSelLength(4);
    // Selecting from code sends neither a key nor a mouse release, so the caption is still the old
    // one although four characters are selected. That leaves the coming edit as the only thing
    // that can change it.
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);

    // Text dropped or pasted elsewhere changes the text without a key or mouse release here.
    QTextCursor elsewhere(re->document());
    // A second cursor on the same document inserts at position 0. The editor's own selection is
    // shifted from 20 to 21 and keeps its four characters.
    elsewhere.insertText(QStringLiteral("x"));

    QCOMPARE(viewerButton("Button1")->text(), CopySelection);
    QCOMPARE(kop()->text(), CopySelection);
    // From the selection's start, which the x has moved on by one.
    QCOMPARE(nextMatch(), firstMatchFrom(21));
    QVERIFY(viewerButton("Button2")->isEnabled());
}

void tst_Viewer::restoreBringsBackTheColouredListing()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    // Taken before the first edit, as the yardstick for the colours and weights after the restore.
    const QList<QPair<QColor, int>> shipped = formats(*re);

    re->setSelStart(200);
    QTest::keyClicks(re, QStringLiteral("begin xyz"));
    QTest::keyClick(re, Qt::Key_Return);
    re->setSelStart(0);
    re->setSelLength(re->textLength());
    // With the whole text selected, whatever Ctrl+B does to the weights has to be gone after the
    // restore.
    QTest::keyClick(re, Qt::Key_B, Qt::ControlModifier);
    re->setSelStart(re->textLength() - 3);
    // Leaves a selection close to the end, so that caret, selection and scroll bar all have
    // something to go back from.
    re->setSelLength(2);
    QTest::keyClick(re, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(viewerButton("Button2")->isEnabled());
    // A search that has gone on past the first begin.
    openDialogFor(QStringLiteral("begin"));
    findNext();

    QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
    QCOMPARE(re->toPlainText(), shippedText());
    QCOMPARE(formats(*re), shipped);
    QCOMPARE(re->selStart(), 0);
    QCOMPARE(re->selLength(), 0);
    QCOMPARE(re->verticalScrollBar()->value(), 0);
    // An editor left with its updates switched off would hold the right text but no longer paint
    // it.
    QVERIFY(re->updatesEnabled());
    QVERIFY(!viewerButton("Button2")->isEnabled());
    QCOMPARE(viewerButton("Button1")->text(), CopyAll);
    QCOMPARE(kop()->text(), CopyAll);
    QCOMPARE(nextMatch(), firstMatchFrom(0));

    // One more edit shows that the viewer notices changes again after a restore and doesn't leave
    // the button disabled.
    QTest::keyClick(re, Qt::Key_Y);
    QVERIFY(viewerButton("Button2")->isEnabled());
}

void tst_Viewer::layout_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("outer");
    // Sizes are those of the window with its frame. Asking for less than 500 by 300 must end at
    // that size, as the third row checks; the odd width is there for the halving in the middle
    // button's position.
    QTest::newRow("as the converter shows it") << QSize(700, 500) << QSize(700, 500);
    QTest::newRow("smallest") << QSize(500, 300) << QSize(500, 300);
    QTest::newRow("below the smallest") << QSize(300, 100) << QSize(500, 300);
    QTest::newRow("wide and low") << QSize(1000, 320) << QSize(1000, 320);
    QTest::newRow("odd width") << QSize(701, 411) << QSize(701, 411);
}

void tst_Viewer::layout()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, outer);
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // resize() takes the size without the frame, so the frame's margins come off first. They are
    // known only once the window is on the screen, hence the wait above.
    Form2->resize(asked.shrunkBy(Form2->windowHandle()->frameMargins()));
    QCOMPARE(Form2->frameGeometry().size(), outer);

    const int w = Form2->width();
    const int h = Form2->height();
    // The editor keeps 20 pixels to the left, top and right. It ends at 20 + h - 65 = h - 45, ten
    // pixels above the buttons, which start at h - 35 and are 25 high, leaving ten more below
    // them.
    QCOMPARE(editor()->geometry(), QRect(20, 20, w - 40, h - 65));
    // The expected family depends on the fonts installed. QFontInfo names the font really used,
    // where QFont would just repeat the one asked for.
    const QString fixedFamily = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                                    ? QStringLiteral("Courier New")
                                    : QStringLiteral("Liberation Mono");
    QCOMPARE(QFontInfo(editor()->font()).family(), fixedFamily);
    QCOMPARE(QFontInfo(editor()->font()).pixelSize(), 13);
    QCOMPARE(viewerButton("Button1")->geometry(), QRect(20, h - 35, 219, 25));
    QCOMPARE(viewerButton("Button2")->geometry(), QRect(w - 20 - 173, h - 35, 173, 25));
    QCOMPARE(viewerButton("Button3")->geometry(), QRect((w - 61) / 2 + 23, h - 35, 61, 25));
    QCOMPARE(viewerButton("Button2")->geometry().right(), editor()->geometry().right());
    // At the smallest size the gaps are narrow. With a frame of no width w is 500: Button1 ends at
    // 238, Button3 reaches from 242 to 302 and Button2 starts at 307.
    QVERIFY(viewerButton("Button1")->geometry().right() <
            viewerButton("Button3")->geometry().left());
    QVERIFY(viewerButton("Button3")->geometry().right() <
            viewerButton("Button2")->geometry().left());
}

void tst_Viewer::copy_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("copied");
    // The editor keeps single line feeds, but the clipboard is to get a carriage return and a line
    // feed for each line break.
    const QString whole = shippedText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QTest::newRow("whole listing by button") << false << 0 << 0 << whole;
    // A caret at 5 with nothing selected still means the whole listing, not the text from the
    // caret on.
    QTest::newRow("whole listing by menu") << true << 5 << 0 << whole;
    // The ten characters from position 5 are "Unit1;", two line breaks and "in". Each break
    // becomes two characters, so twelve arrive on the clipboard.
    QTest::newRow("selection over a line break by button")
        << false << 5 << 10 << QStringLiteral("Unit1;\r\n\r\nin");
    QTest::newRow("selection by menu") << true << 0 << 4 << QStringLiteral("unit");
}

void tst_Viewer::copy()
{
    QFETCH(bool, throughMenu);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, copied);
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // Puts HTML on the clipboard first, so that a copy which merely added its text would leave a
    // second format behind. The clipboard takes ownership of the object, so it isn't deleted here.
    auto *formatted = new QMimeData;
    formatted->setHtml(QStringLiteral("<b>old</b>"));
    QGuiApplication::clipboard()->setMimeData(formatted);

    editor()->setSelStart(start);
    editor()->setSelLength(length);
    if (throughMenu)
        kop()->trigger();
    else
        QTest::mouseClick(viewerButton("Button1"), Qt::LeftButton);

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Plain text has to be the one format offered, so that no colours or fonts go along into
    // another program.
    QCOMPARE(data->formats(), QStringList({QStringLiteral("text/plain")}));
    QCOMPARE(data->text(), copied);
    QCOMPARE(editor()->selStart(), start);
    QCOMPARE(editor()->selLength(), length);
}

void tst_Viewer::contextMenuOffersTheCopyCommand()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QWidget *viewport = editor()->viewport();
    // The second request, at another point, shows that the menu is used again and moved: there
    // must still be one "pop" among the form's children, now at the new place.
    for (const QPoint at : {QPoint(40, 30), QPoint(60, 50)}) {
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &request);
        // One menu, made when it is first asked for.
        const auto menus = Form2->findChildren<QMenu *>(QStringLiteral("pop"));
        QCOMPARE(menus.size(), 1);
        QMenu *pop = menus.first();
        QCOMPARE(pop->actions(), QList<QAction *>({kop()}));
        QTRY_VERIFY(pop->isVisible());
        QCOMPARE(pop->pos(), viewport->mapToGlobal(at));
        // Closed before the next request, so that its visibility in the next round comes from that
        // request.
        pop->close();
    }
}

void tst_Viewer::closingOnlyHides()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QTest::keyClick(editor(), Qt::Key_Z);
    QVERIFY(Form2->close());
    // A form deleted on closing would take the typed text with it. The pointer must still be set,
    // and the z and the enabled Button2 must outlast the hiding.
    QVERIFY(Form2);
    QVERIFY(!Form2->isVisible());
    showViewer();
    QVERIFY(editor()->toPlainText().startsWith(QLatin1String("zunit Unit1;")));
    QVERIFY(viewerButton("Button2")->isEnabled());
}

void tst_Viewer::aRichPasteIsPlainAndRestoreBringsBackTheFirstLook()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    const QList<QTextFormat> firstLook = wholeLook(*re);
    // The plain text of the listing: the "n" of "Unit1" on the first line.
    QTextCursor plain(re->document());
    // A cursor reports the character before it, so 7 gives the one at index 6, the "n".
    plain.setPosition(7);
    const QTextCharFormat base = plain.charFormat();

    // The same content comes as HTML with a heading, a background, a large font, a table and an
    // image, and as plain text. The editor has to pick the plain one.
    auto *page = new QMimeData;
    page->setHtml(QStringLiteral(
        "<h1>Kopf</h1><p style=\"background-color:yellow\">gelb <span "
        "style=\"font-family:serif;font-size:36pt\">gross</span></p><table border=\"1\">"
        "<tr><td>Zelle</td></tr></table><img src=\"fehlt.png\">"));
    page->setText(QStringLiteral("Kopf\ngelb gross\nZelle"));
    QGuiApplication::clipboard()->setMimeData(page);
    // Selecting everything makes the paste replace the whole listing, so no coloured text stays
    // behind. The length shrinks to 21 characters, which tells pasteInto that the paste went in.
    QTest::keyClick(re, Qt::Key_A, Qt::ControlModifier);
    pasteInto(re);
    QCOMPARE(re->toPlainText(), QStringLiteral("Kopf\ngelb gross\nZelle"));
    for (QTextBlock block = re->document()->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat(), QTextBlockFormat());
        QTextCursor cursor(block);
        for (int i = 1; i < block.length(); ++i) {
            cursor.setPosition(block.position() + i);
            QCOMPARE(cursor.charFormat(), base);
        }
    }
    // A table taken over from the HTML would be a frame of its own below the root frame.
    QCOMPARE(re->document()->rootFrame()->childFrames().size(), 0);
    QVERIFY(viewerButton("Button2")->isEnabled());

    // Restore twice: the second must not take its look from the first.
    for (int round = 0; round < 2; ++round) {
        // Works only while the button is enabled, so the x typed at the end of a round is what
        // makes the next restore possible.
        QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
        QCOMPARE(re->toPlainText(), shippedText());
        QCOMPARE(wholeLook(*re), firstLook);
        QTest::keyClicks(re, QStringLiteral("x"));
    }
}

void tst_Viewer::restoreIsOneStepToUndo()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    const QList<QTextFormat> firstLook = wholeLook(*re);
    re->setSelStart(200);
    QTest::keyClicks(re, QStringLiteral("begin xyz"));
    QTest::keyClick(re, Qt::Key_Return);
    const QString edited = re->toPlainText();
    const QList<QTextFormat> editedLook = wholeLook(*re);

    QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
    QVERIFY(!viewerButton("Button2")->isEnabled());
    QCOMPARE(wholeLook(*re), firstLook);

    // A single Ctrl+Z must undo the whole restore, text and formats alike. If the restore were
    // recorded in several steps, the text would be stuck halfway between the two states.
    QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(re->toPlainText(), edited);
    QCOMPARE(wholeLook(*re), editedLook);
    // The undone restore leaves edited text again, so there is something to restore once more.
    QVERIFY(viewerButton("Button2")->isEnabled());

    QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(re->toPlainText(), shippedText());
    QCOMPARE(wholeLook(*re), firstLook);
}

void tst_Viewer::aPastePastTheBoundIsRefusedWithAMessage()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    // This x is the one step on the undo stack. After the refused paste a single Ctrl+Z must take
    // it back, which shows that the refusal left no step of its own.
    QTest::keyClicks(re, QStringLiteral("x"));
    const QString before = re->toPlainText();
    // Some 16 MB of the listing: Qt's layout never ended on it.
    const QString listing = shippedText().replace(u'\n', QLatin1String("\r\n")) + "\r\n";
    // The count is rounded down, so the text is at most one listing short of 16,777,216
    // characters, far past the bound of 2,000,000.
    QGuiApplication::clipboard()->setText(
        listing.repeated(qsizetype(16) * 1024 * 1024 / listing.size()));

    const PasteResult refused = pasteInto(re);
    QCOMPARE(refused.title, QStringLiteral("Bitrava"));
    QCOMPARE(refused.message,
             QStringLiteral("Der Text ist zu lang und wurde nicht eingefügt. Der Editor fasst "
                            "höchstens 100.000 Zeilen und 2.000.000 Zeichen, eine Zeile "
                            "höchstens %1 Zeichen.")
                 .arg(QLocale(QLocale::German).toString(TRichEdit::MaxLineLength)));
    QCOMPARE(re->toPlainText(), before);
    QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(re->toPlainText(), shippedText());
}

void tst_Viewer::findCopyAndRestoreWorkAtTheBound()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    const QList<QTextFormat> firstLook = wholeLook(*re);
    const QString listing = shippedText().replace(u'\n', QLatin1String("\r\n")) + "\r\n";
    // As many copies as the bound takes after the listing itself: some 500.
    const int copies = int(TRichEdit::MaxLength / (shippedText().size() + 1) - 1);
    // Guards the purpose of the test: a longer listing or a lower bound would quietly turn it into
    // one with few copies.
    QVERIFY(copies >= 300);
    QGuiApplication::clipboard()->setText(listing.repeated(copies));
    re->setSelStart(re->textLength());
    // An empty title means that no box came up and the paste was taken in.
    QCOMPARE(pasteInto(re).title, QString());
    const QString held = re->toPlainText();
    // The first copy starts right behind the listing's last character with no break between them,
    // since the editor's text has none at its end.
    QCOMPARE(held, shippedText() + listing.repeated(copies).remove(u'\r'));

    const int last = int(held.lastIndexOf(QLatin1String("end.")));
    // The last two numbers are a start and a length. Starting ten characters before the match, the
    // length is ten more than what follows, so the range ends exactly at the end of the text.
    QCOMPARE(re->findText(QStringLiteral("end."), last - 10, re->textLength() - last + 10, {}),
             last);
    // The search must not leave a selection behind here, or the button would copy just that
    // instead of everything.
    re->setSelStart(0);
    re->setSelLength(0);
    QTest::mouseClick(viewerButton("Button1"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), re->linesText());

    QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
    QCOMPARE(wholeLook(*re), firstLook);
    // Even at nearly two million characters the restore has to be a single step to undo.
    QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(re->toPlainText(), held);
}

void tst_Viewer::undoAndRedoOfARestoreGoToTheEdit_data()
{
    // Typing leaves the edited text longer than the listing and deleting leaves it shorter, so a
    // caret placed by wrong counting shows in at least one of them. Both keys for redo have to
    // behave alike.
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QKeyCombination>("redoKey");
    const QKeyCombination shiftZ(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    const QKeyCombination y(Qt::CTRL, Qt::Key_Y);
    QTest::newRow("typed, redone with Ctrl+Shift+Z") << true << shiftZ;
    QTest::newRow("typed, redone with Ctrl+Y") << true << y;
    QTest::newRow("deleted, redone with Ctrl+Shift+Z") << false << shiftZ;
    QTest::newRow("deleted, redone with Ctrl+Y") << false << y;
}

void tst_Viewer::undoAndRedoOfARestoreGoToTheEdit()
{
    QFETCH(bool, typed);
    QFETCH(QKeyCombination, redoKey);
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QVERIFY(activate(Form2));
    TRichEdit *re = editor();
    const QString shipped = re->toPlainText();
    // Halfway down, far from the end and from the comment lines the colouring does last.
    const int edit = int(shipped.indexOf(QLatin1String("procedure"), shipped.size() / 2));
    QVERIFY(edit > 0);
    re->setSelStart(edit);
    if (typed) {
        QTest::keyClicks(re, QStringLiteral("xyz"));
    } else {
        // Nine is the length of "procedure", so the whole word goes.
        re->setSelLength(9);
        QTest::keyClick(re, Qt::Key_Delete);
    }
    const QString edited = re->toPlainText();
    QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
    QCOMPARE(re->toPlainText(), shipped);

    // The second round checks that undo and redo can alternate without the caret drifting or a
    // step being lost.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(re->toPlainText(), edited);
        // The caret goes to where the text was changed, not to the start or end of what the
        // restore replaced, and the view must follow it there.
        QCOMPARE(re->selStart(), edit);
        QCOMPARE(re->selLength(), 0);
        QVERIFY(re->viewport()->rect().contains(re->cursorRect()));

        QTest::keyClick(re, redoKey.key(), redoKey.keyboardModifiers());
        QCOMPARE(re->toPlainText(), shipped);
        QCOMPARE(re->selStart(), edit);
        QCOMPARE(re->selLength(), 0);
        QVERIFY(re->viewport()->rect().contains(re->cursorRect()));
    }
}

void tst_Viewer::zoomKeys_data()
{
    // The keypad keys carry a modifier of their own, so they are a key combination different from
    // the ones in the main block. Ctrl with the equals sign serves keyboards where plus needs
    // Shift.
    QTest::addColumn<QKeyCombination>("in");
    QTest::addColumn<QKeyCombination>("out");
    const QKeyCombination minus(Qt::CTRL, Qt::Key_Minus);
    QTest::newRow("Ctrl+Plus") << QKeyCombination(Qt::CTRL, Qt::Key_Plus) << minus;
    QTest::newRow("Ctrl+=") << QKeyCombination(Qt::CTRL, Qt::Key_Equal) << minus;
    QTest::newRow("keypad") << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier,
                                               Qt::Key_Plus)
                            << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier,
                                               Qt::Key_Minus);
}

void tst_Viewer::zoomKeys()
{
    QFETCH(QKeyCombination, in);
    QFETCH(QKeyCombination, out);
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // The window must be the active one, since QApplication::focusWidget() is null without it and
    // the keys below are sent to that widget.
    QVERIFY(activate(Form2));
    TRichEdit *re = editor();
    const int shipped = lineHeight(re);
    const QFont shippedFont = re->font();
    // Wherever the focus is in the viewer.
    viewerButton("Button1")->setFocus();

    QTest::keyClick(QApplication::focusWidget(), in.key(), in.keyboardModifiers());
    const int once = lineHeight(re);
    QTest::keyClick(QApplication::focusWidget(), in.key(), in.keyboardModifiers());
    const int twice = lineHeight(re);
    // Strictly growing, so that no step is lost in rounding to whole pixels. The three heights are
    // printed on failure.
    QVERIFY2(shipped < once && once < twice,
             qPrintable(QStringLiteral("%1 %2 %3").arg(shipped).arg(once).arg(twice)));
    QCOMPARE(re->zoom(), 2);

    // One step out has to give exactly the height measured on the way in. The third one passes the
    // shipped size and ends at a zoom of -1.
    QTest::keyClick(QApplication::focusWidget(), out.key(), out.keyboardModifiers());
    QCOMPARE(lineHeight(re), once);
    QTest::keyClick(QApplication::focusWidget(), out.key(), out.keyboardModifiers());
    QCOMPARE(lineHeight(re), shipped);
    QTest::keyClick(QApplication::focusWidget(), out.key(), out.keyboardModifiers());
    QVERIFY(lineHeight(re) < shipped);

    // From -1 two steps in lead to 1, so that Ctrl+0 has a way to go and doesn't just meet 0
    // again.
    QTest::keyClick(QApplication::focusWidget(), in.key(), in.keyboardModifiers());
    QTest::keyClick(QApplication::focusWidget(), in.key(), in.keyboardModifiers());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(re->zoom(), 0);
    QCOMPARE(lineHeight(re), shipped);
    // The whole font is compared, so stepping up and down must not have left a slightly different
    // size behind.
    QCOMPARE(re->font(), shippedFont);
    QCOMPARE(re->toPlainText(), shippedText());
}

void tst_Viewer::zoomLeavesTheListingAsItIs()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QVERIFY(activate(Form2));
    TRichEdit *re = editor();
    const QFont shippedFont = re->font();
    const QList<QTextFormat> firstLook = wholeLook(*re);
    re->setSelStart(30);
    QTest::keyClicks(re, QStringLiteral("x"));
    const QString edited = re->linesText();
    const QList<QTextFormat> editedLook = wholeLook(*re);
    // The number of steps and the cleared modified flag would both betray a zoom written into the
    // document as formatting.
    const int steps = re->document()->availableUndoSteps();
    re->document()->setModified(false);
    QVERIFY(viewerButton("Button2")->isEnabled());
    // Where a character stands on the screen, which the zoom moves.
    QTextCursor third(re->document());
    // Stands before the third character, so its place depends on the width of two characters and
    // moves with each new size.
    third.setPosition(2);
    const int shownAt = re->cursorRect(third).left();

    // setZoom takes the size itself, not a change to it: -2 after 2 ends two below the shipped
    // size, not at 0. The largest comes last and is the one still set in the checks after the
    // loop.
    for (int zoom : {2, -2, TRichEdit::MaxZoom}) {
        re->setZoom(zoom);
        QCOMPARE(re->linesText(), edited);
        QCOMPARE(wholeLook(*re), editedLook);
        QCOMPARE(re->document()->availableUndoSteps(), steps);
        QVERIFY(!re->document()->isModified());
        QCOMPARE(viewerButton("Button1")->text(), CopyAll);
        QTest::mouseClick(viewerButton("Button1"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), edited);
        QVERIFY(re->cursorRect(third).left() != shownAt);
    }

    // Undo and restore go on as before, and restore keeps the size.
    QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier);
    // One undo removes the x typed before the zooming, as the zoom put no steps on top of it.
    QCOMPARE(re->toPlainText(), shippedText());
    QTest::keyClicks(re, QStringLiteral("y"));
    QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
    QCOMPARE(wholeLook(*re), firstLook);
    QCOMPARE(re->zoom(), TRichEdit::MaxZoom);
    QVERIFY(QFontInfo(re->font()).pixelSize() > QFontInfo(shippedFont).pixelSize());
    // So does closing and opening the viewer again.
    Form2->close();
    showViewer();
    QCOMPARE(re->zoom(), TRichEdit::MaxZoom);
}

void tst_Viewer::ctrlWheelZoomsANotchAStep()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    TRichEdit *re = editor();
    QWidget *viewport = re->viewport();
    const QPoint at = viewport->rect().center();
    // A wheel's turn is given in eighths of a degree, and 120 of them, 15 degrees, make one notch
    // of an ordinary wheel.
    const auto turn = [&](int eighths, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    const int shipped = lineHeight(re);

    turn(120, Qt::ControlModifier);
    QCOMPARE(re->zoom(), 1);
    QVERIFY(lineHeight(re) > shipped);
    QCOMPARE(re->verticalScrollBar()->value(), 0);
    // A touchpad's small turns add up to a notch.
    for (int part = 0; part < 3; ++part) {
        // After 40 and 80 the zoom is still 1; the third part makes 120 and brings it to 2. The
        // -240 that follows is two whole notches back to 0.
        turn(40, Qt::ControlModifier);
        QCOMPARE(re->zoom(), part < 2 ? 1 : 2);
    }
    turn(-240, Qt::ControlModifier);
    QCOMPARE(re->zoom(), 0);
    QCOMPARE(lineHeight(re), shipped);

    // Without Ctrl the wheel scrolls.
    turn(-120, Qt::NoModifier);
    QCOMPARE(re->zoom(), 0);
    QVERIFY(re->verticalScrollBar()->value() > 0);
    // The line at the top stays there.
    const int top = re->cursorForPosition(QPoint(0, 0)).blockNumber();
    QVERIFY(top > 0);
    turn(240, Qt::ControlModifier);
    QCOMPARE(re->zoom(), 2);
    QCOMPARE(re->cursorForPosition(QPoint(0, 0)).blockNumber(), top);
}

void tst_Viewer::zoomStaysWithinItsBounds()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QVERIFY(activate(Form2));
    TRichEdit *re = editor();
    const int shipped = QFontInfo(re->font()).pixelSize();
    // The presses go on after the bound is reached, and the surplus ones must leave the zoom
    // there.
    for (int press = 0; press < 3 * TRichEdit::MaxZoom; ++press)
        QTest::keyClick(re, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(re->zoom(), TRichEdit::MinZoom);
    QVERIFY(QFontInfo(re->font()).pixelSize() >= shipped / 2);
    for (int press = 0; press < 3 * TRichEdit::MaxZoom; ++press)
        QTest::keyClick(re, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(re->zoom(), TRichEdit::MaxZoom);
    QVERIFY(QFontInfo(re->font()).pixelSize() >= 2 * shipped);

    // At the largest size the longest line the editor holds still has its width.
    re->setLinesText(QString(TRichEdit::MaxLength, u'x'));
    const qreal width = re->document()->size().width();
    // A width that was cut off or overflowed in the layout would fall short of the number of
    // letters times the width of one.
    QVERIFY2(width >= TRichEdit::MaxLength * QFontMetricsF(re->font()).horizontalAdvance(u'x'),
             qPrintable(QString::number(width)));
    // Puts the caret behind the last letter and scrolls to it, so that the far end of the line can
    // really be reached and seen.
    re->setSelStart(re->textLength());
    re->setSelLength(0);
    re->scrollCaret();
    QVERIFY(re->viewport()->rect().contains(re->cursorRect()));

    // And the most lines it holds are laid out whole, each as high as the font's lines.
    re->setLinesText(QStringLiteral("x\n").repeated(TRichEdit::MaxLines - 1) + u'x');
    const qreal height = re->document()->size().height();
    QVERIFY2(height >= TRichEdit::MaxLines * QFontMetricsF(re->font()).lineSpacing(),
             qPrintable(QString::number(height)));
}

void tst_Viewer::ctrlWClosesTheViewer()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // The find dialog is left open behind the active viewer, to check that it goes away together
    // with the viewer.
    openDialogFor(QStringLiteral("end"));
    QVERIFY(activate(Form2));
    QTest::keyClick(editor(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!Form2->isVisible());
    QTRY_VERIFY(!dialog()->isVisible());
    QVERIFY(viewerButton("Button3")->isEnabled());
    // The shortcut must not reach the text as a typed "w".
    QVERIFY(editor()->toPlainText().startsWith(QLatin1String("unit Unit1;")));
}

int main(int argc, char **argv)
{
    // Must exist before any form or editor is made, and outlives the test object, which is
    // destroyed first.
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Viewer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewer.moc"
