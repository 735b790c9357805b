// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "platform/application/application.h"
#include "platform/text/finddialog.h"
#include "platform/text/linebreaks.h"
#include "platform/text/richedit.h"
#include "viewer/form2.h"
#include "viewerfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

QCheckBox *wholeWordBox()
{
    return dialogControl<QCheckBox>(QStringLiteral("Nur ganzes Wort suchen"));
}

QCheckBox *matchCaseBox()
{
    return dialogControl<QCheckBox>(QStringLiteral("Groß-/Kleinschreibung beachten"));
}

QList<int> occurrences(const QString &text, const QString &word, bool wholeWord)
{
    // The expected positions are worked out here from the plain text, without the editor's own
    // search, so that the two can be compared. Case is ignored.
    QList<int> found;
    // Each search starts one character after the last hit, so overlapping hits count too: "xx" is
    // in "xxx" at 0 and at 1.
    for (int at = int(text.indexOf(word, 0, Qt::CaseInsensitive)); at >= 0;
         at = int(text.indexOf(word, at + 1, Qt::CaseInsensitive))) {
        const int end = at + int(word.size());
        // A word is whole when neither neighbour is a letter or a digit; the ends of the text
        // count as borders, and so does an underscore. In "downto do" the "do" at 0 is followed by
        // "w" and is dropped, the one at 7 ends the text and is kept.
        const bool whole = (at == 0 || !text.at(at - 1).isLetterOrNumber()) &&
                           (end == text.size() || !text.at(end).isLetterOrNumber());
        if (whole || !wholeWord)
            found << at;
    }
    return found;
}

// The selected match, in the editor's viewport.
QRect matchInView(TRichEdit *edit)
{
    // textCursor() returns a copy, so moving it leaves the editor's selection alone. The end is
    // noted first because setPosition() moves the anchor along. The united caret rectangles of
    // both ends cover the match as long as it stands on one line.
    QTextCursor match = edit->textCursor();
    const int end = match.position();
    match.setPosition(match.anchor());
    const QRect start = edit->cursorRect(match);
    match.setPosition(end);
    return start.united(edit->cursorRect(match));
}

bool caretIsInView(TRichEdit *edit)
{
    // The whole caret rectangle has to lie in the viewport; a caret cut off at an edge does not
    // count.
    return edit->viewport()->rect().contains(edit->cursorRect());
}

} // namespace

// init() builds the forms and shows the viewer for each test, and cleanup() takes them down, so
// find texts, choices, zoom and edits are not meant to pass from one test to the next. Most tests
// open the dialog with openDialogFor() and then step with findNext() or pressF3(), whose result
// tells whether a message box came up.
class tst_Find : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogOffersTheFindChoicesOnly();
    void searchButtonPlacesTheDialogBesideTheEditor();
    void aPastedFindTextKeepsItsFirstLine();
    void walksThroughEveryBeginThenReportsTheEndAndStartsAgain();
    void matchCaseFindsNoCapitalBegin();
    void wholeWord_data();
    void wholeWord();
    void overlappingMatchesAreAllFound();
    void keyReleaseSetsTheSearchBackToTheMatch();
    void clickPlacesTheNextSearchStart();
    void copyCaptionsFollowTheMatchAndCopyTakesIt();
    void closingTheDialogShrinksTheSelectionAndReopeningKeepsItsChoices();
    void escapeClosesTheDialogToo();
    void closingTheViewerClosesTheDialogAfterwards();
    void keysInTheDialogWalkTheMatchesAndNeverTypeIntoTheListing_data();
    void keysInTheDialogWalkTheMatchesAndNeverTypeIntoTheListing();
    void theDialogKeepsTheKeyboardAndTheViewerGoesOnFromTheMatch();
    void ctrlFOpensTheDialogAsSuchenDoes();
    void f3BeforeAnySearchOpensTheDialog();
    void f3FindsAgainWithTheLastTextAndChoices();
    void aKeyPressedInTheEndMessageIsNotTheEditorsWhenReleased();
    void findsWhatTheEditorShows_data();
    void findsWhatTheEditorShows();
    void zoomKeysInTheDialogZoomTheListing();
    void eachMatchStandsClearOfTheDialogWithTheNextLineInSight_data();
    void eachMatchStandsClearOfTheDialogWithTheNextLineInSight();
};

void tst_Find::init()
{
    CreateBitrava(*TApplication::instance());
    showViewer();
    // The tests click at positions and compare window geometry, which needs a window that is
    // really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
}

void tst_Find::cleanup()
{
    // The find dialog is a child of Form2, so it goes when Form2 is deleted, and its text and
    // choices with it.
    TApplication::instance()->DestroyForms();
}

void tst_Find::dialogOffersTheFindChoicesOnly()
{
    // Made when it is first opened.
    QVERIFY(!dialog());
    QTest::mouseClick(viewerButton("Button3"), Qt::LeftButton);
    QVERIFY(dialog()->isVisible());
    // The dialog must not block the viewer, since other tests click and type there while it is
    // open.
    QVERIFY(!dialog()->isModal());
    QCOMPARE(dialog()->windowTitle(), QStringLiteral("Suchen"));
    QVERIFY(dialogControl<QLabel>(QStringLiteral("Suchen nach:")));
    QVERIFY(dialogControl<QPushButton>(QStringLiteral("Abbrechen")));
    QVERIFY(wholeWordBox() && !wholeWordBox()->isChecked());
    QVERIFY(matchCaseBox() && !matchCaseBox()->isChecked());
    QVERIFY(dialog()->findChildren<QRadioButton *>().isEmpty());
    QCOMPARE(findTextEdit()->text(), QString());
    QCOMPARE(findTextEdit()->maxLength(), 255);
    // With no text there is nothing to find, so the button wakes up only with the first character
    // typed.
    QVERIFY(!findNextButton()->isEnabled());
    QTest::keyClicks(findTextEdit(), QStringLiteral("x"));
    QVERIFY(findNextButton()->isEnabled());
    QVERIFY(findNextButton()->isDefault());
    // The button that opens the dialog stays disabled for as long as the dialog is open.
    QVERIFY(!viewerButton("Button3")->isEnabled());
}

void tst_Find::searchButtonPlacesTheDialogBesideTheEditor()
{
    QTest::mouseClick(viewerButton("Button3"), Qt::LeftButton);
    const QRect window = Form2->frameGeometry();
    const QRect re = editor()->geometry();
    // Across, the corner is 380 pixels left of the editor's right edge. Down, the frame's height
    // less the window's own leaves the height of title bar and borders: a frame of 530 around a
    // window of 500 puts the dialog 30 below the frame's top.
    const QPoint corner(re.x() + re.width() + window.x() - 380,
                        window.y() + window.height() - Form2->height());
    // The window system may move a window only some time after it was asked to, so the position is
    // tried until it fits.
    QTRY_COMPARE(dialog()->frameGeometry().topLeft(), corner);
    // Both ways of counting agree because the editor ends 20 pixels before the window's right
    // edge: at a width of 700 that is 680 - 380 = 300 and 700 - 400 = 300.
    QCOMPARE(corner.x(), window.x() + Form2->width() - 400);

    dialog()->setPosition(QPoint(30, 40));
    QTRY_COMPARE(dialog()->frameGeometry().topLeft(), QPoint(30, 40));
}

void tst_Find::aPastedFindTextKeepsItsFirstLine()
{
    // A line copied from the editor comes with its line break; the find text is one line,
    // which a match never crosses.
    editor()->setSelStart(0);
    // "unit Unit1;" has 11 characters; the other two reach past the end of the line, so the copied
    // text holds a line break.
    editor()->setSelLength(13);
    QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
    openDialogFor(QString());
    QTest::keyClick(findTextEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(findTextEdit()->text(), QStringLiteral("unit Unit1;"));
    const Message message = findNext();
    QVERIFY(!message.shown);
    QCOMPARE(editor()->selStart(), 0);
    // Just the 11 characters of the first line are matched, so nothing of the break was left in
    // the find text.
    QCOMPARE(editor()->selLength(), 11);
}

void tst_Find::walksThroughEveryBeginThenReportsTheEndAndStartsAgain()
{
    TRichEdit *re = editor();
    const QList<int> expected = occurrences(re->toPlainText(), QStringLiteral("begin"), false);
    QVERIFY(expected.size() > 5);
    openDialogFor(QStringLiteral("begin"));
    // The focus is moved off the editor, so that the check in the loop shows that finding brings
    // it back there.
    viewerButton("Button1")->setFocus();

    for (int at : expected) {
        const Message message = findNext();
        QVERIFY(!message.shown);
        QCOMPARE(Form2->focusWidget(), re);
        QCOMPARE(re->selStart(), at);
        QCOMPARE(re->selText(), QStringLiteral("begin"));
        QVERIFY(caretIsInView(re));
    }

    // One search more than there are matches. It reports the end and shrinks the selection to the
    // start of the last match.
    const Message end = findNext();
    QVERIFY(end.shown);
    QCOMPARE(end.title, QStringLiteral("Bitrava"));
    QCOMPARE(end.text, QStringLiteral("Bis zum Ende durchsucht"));
    QCOMPARE(end.icon, QMessageBox::NoIcon);
    QCOMPARE(end.buttons, 1);
    QVERIFY(end.okIsDefaultAndEscape);
    QCOMPARE(re->selStart(), expected.last());
    QCOMPARE(re->selLength(), 0);

    // After the message the search begins at the top again, without the dialog being reopened.
    QVERIFY(!findNext().shown);
    QCOMPARE(re->selStart(), expected.first());
    QCOMPARE(re->selLength(), 5);
}

void tst_Find::matchCaseFindsNoCapitalBegin()
{
    openDialogFor(QStringLiteral("Begin"));
    QTest::mouseClick(matchCaseBox(), Qt::LeftButton);
    QVERIFY(dialog()->matchCase());
    // The listing has "begin" in small letters only, so the first search with matching case
    // already runs to the end.
    QVERIFY(findNext().shown);
    QCOMPARE(editor()->selLength(), 0);

    QTest::mouseClick(matchCaseBox(), Qt::LeftButton);
    // The search that failed has set the start back to the top, so the same text is found once
    // case no longer matters.
    QVERIFY(!findNext().shown);
    QCOMPARE(editor()->selText(), QStringLiteral("begin"));
}

void tst_Find::wholeWord_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole word") << true;
    QTest::newRow("part of a word") << false;
}

void tst_Find::wholeWord()
{
    QFETCH(bool, whole);
    TRichEdit *re = editor();
    const QString text = re->toPlainText();
    const QList<int> expected = occurrences(text, QStringLiteral("do"), whole);
    // The "do" at the start of "downto" is the hit that tells the two rows apart: it is expected
    // without the whole word choice and not with it.
    const int insideDownto = int(text.indexOf(QLatin1String("downto")));
    QVERIFY(insideDownto > 0);
    QCOMPARE(expected.contains(insideDownto), !whole);

    openDialogFor(QStringLiteral("do"));
    if (whole)
        QTest::mouseClick(wholeWordBox(), Qt::LeftButton);
    QList<int> found;
    // Ends with the message at the end of the text, so the list holds all the matches of one pass.
    while (!findNext().shown)
        found << re->selStart();
    QCOMPARE(found, expected);
}

void tst_Find::overlappingMatchesAreAllFound()
{
    TRichEdit *re = editor();
    re->setFocus();
    // Select all and type over it, which leaves "xxx" as the whole text.
    QTest::keyClick(re, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(re, QStringLiteral("xxx"));
    QCOMPARE(re->toPlainText(), QStringLiteral("xxx"));

    openDialogFor(QStringLiteral("xx"));
    QVERIFY(!findNext().shown);
    QCOMPARE(re->selStart(), 0);
    QVERIFY(!findNext().shown);
    // The search goes on one character after the start of the last match. Going on after its end,
    // at 2, would miss this one.
    QCOMPARE(re->selStart(), 1);
    QCOMPARE(re->selLength(), 2);
    // From 2 on only one "x" is left, so the third search comes to the end.
    QVERIFY(findNext().shown);
}

void tst_Find::keyReleaseSetsTheSearchBackToTheMatch()
{
    TRichEdit *re = editor();
    const QList<int> expected = occurrences(re->toPlainText(), QStringLiteral("begin"), false);
    openDialogFor(QStringLiteral("begin"));
    findNext();
    findNext();
    QCOMPARE(re->selStart(), expected.at(1));

    // Without it, the next find-next would go on to the third.
    QTest::keyClick(re, Qt::Key_Shift);
    QCOMPARE(re->selLength(), 5);
    findNext();
    // The second match again, because the search started right at it.
    QCOMPARE(re->selStart(), expected.at(1));
}

void tst_Find::clickPlacesTheNextSearchStart()
{
    TRichEdit *re = editor();
    const QList<int> expected = occurrences(re->toPlainText(), QStringLiteral("begin"), false);
    openDialogFor(QStringLiteral("begin"));
    findNext();
    QCOMPARE(re->selStart(), expected.at(0));

    // A click a little past the second match, on its line: the third comes next.
    QTextCursor past(re->document());
    // Three characters into the match, between "beg" and "in". With a match at 40 the search
    // starts at 43, so that match is behind it. A cursor of its own is used to find the place, and
    // the editor's stays where it is until the click.
    past.setPosition(expected.at(1) + 3);
    QTest::mouseClick(re->viewport(), Qt::LeftButton, {}, re->cursorRect(past).center());
    QCOMPARE(re->selStart(), expected.at(1) + 3);
    findNext();
    QCOMPARE(re->selStart(), expected.at(2));
}

void tst_Find::copyCaptionsFollowTheMatchAndCopyTakesIt()
{
    const QString all = QStringLiteral("Alles in Zwischenablage kopieren");
    const QString selection = QStringLiteral("Markierung in Zwischenablage kopieren");
    auto *kop = Form2->findChild<QAction *>(QStringLiteral("kop"));
    QVERIFY(kop);
    // The button and the action offer the same copy, so their captions have to change together.
    const auto captions = [kop] {
        return QStringList{viewerButton("Button1")->text(), kop->text()};
    };
    openDialogFor(QStringLiteral("begin"));
    findNext();
    QCOMPARE(captions(), QStringList({selection, selection}));
    QTest::mouseClick(viewerButton("Button1"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("begin"));

    // The end message leaves no selection, and closing the dialog shrinks it.
    QLineEdit *edit = findTextEdit();
    edit->selectAll();
    // A word that is not in the listing: the search runs to the end and leaves nothing selected.
    QTest::keyClicks(edit, QStringLiteral("nirgends"));
    QVERIFY(findNext().shown);
    QCOMPARE(captions(), QStringList({all, all}));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("begin"));
    findNext();
    QCOMPARE(captions(), QStringList({selection, selection}));
    QTest::mouseClick(dialogControl<QPushButton>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    QCOMPARE(captions(), QStringList({all, all}));
}

void tst_Find::closingTheDialogShrinksTheSelectionAndReopeningKeepsItsChoices()
{
    TRichEdit *re = editor();
    openDialogFor(QStringLiteral("end"));
    QTest::mouseClick(wholeWordBox(), Qt::LeftButton);
    findNext();
    // Two steps, so that the first match found after reopening cannot be mistaken for the search
    // simply staying where it was.
    findNext();
    const int match = re->selStart();
    QCOMPARE(re->selLength(), 3);

    QTest::mouseClick(dialogControl<QPushButton>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    QVERIFY(!dialog()->isVisible());
    // The selection shrinks to the start of the match, and the caret stays there.
    QCOMPARE(re->selStart(), match);
    QCOMPARE(re->selLength(), 0);
    QVERIFY(viewerButton("Button3")->isEnabled());

    QTest::mouseClick(viewerButton("Button3"), Qt::LeftButton);
    QVERIFY(dialog()->isVisible());
    QCOMPARE(findTextEdit()->text(), QStringLiteral("end"));
    QVERIFY(wholeWordBox()->isChecked());
    QVERIFY(!matchCaseBox()->isChecked());
    findNext();
    // The text and the whole word choice are kept, but the search starts at the top, not after the
    // match where the dialog was closed.
    QCOMPARE(re->selStart(), occurrences(re->toPlainText(), QStringLiteral("end"), true).first());
}

void tst_Find::escapeClosesTheDialogToo()
{
    openDialogFor(QStringLiteral("end"));
    findNext();
    QTest::keyClick(findTextEdit(), Qt::Key_Escape);
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(editor()->selLength(), 0);
    QVERIFY(viewerButton("Button3")->isEnabled());
}

void tst_Find::closingTheViewerClosesTheDialogAfterwards()
{
    openDialogFor(QStringLiteral("end"));
    findNext();
    QVERIFY(Form2->close());
    QVERIFY(!Form2->isVisible());
    // close() hides the viewer at once, while the dialog follows only when events are handled.
    // Nothing between close() and here may run the event loop, or this in-between state would be
    // gone.
    QVERIFY(dialog()->isVisible());
    QVERIFY(!viewerButton("Button3")->isEnabled());
    // Trying again runs the event loop, which lets the dialog close, enable the button and shrink
    // the selection.
    QTRY_VERIFY(!dialog()->isVisible());
    QVERIFY(viewerButton("Button3")->isEnabled());
    QCOMPARE(editor()->selLength(), 0);
}

void tst_Find::keysInTheDialogWalkTheMatchesAndNeverTypeIntoTheListing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // Enter on the number pad is a key of its own and comes with the keypad modifier.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers();
}

void tst_Find::keysInTheDialogWalkTheMatchesAndNeverTypeIntoTheListing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TRichEdit *re = editor();
    const QString listing = re->toPlainText();
    const QList<int> expected = occurrences(listing, QStringLiteral("begin"), false);
    openDialogFor(QStringLiteral("begin"));
    QVERIFY(activate(dialog()));
    const auto press = [&] {
        // The key goes to whatever widget has the keyboard at that moment. Had a search moved it
        // to the editor, the next Return would break a line in the listing, and the checks below
        // would show it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        // An activation the key asked for would have come by now.
        QCoreApplication::processEvents();
    };

    for (int at : expected) {
        QVERIFY(!findNext(press).shown);
        QCOMPARE(re->selStart(), at);
        QCOMPARE(re->selLength(), 5);
        QVERIFY(caretIsInView(re));
        QCOMPARE(QApplication::activeWindow(), dialog());
        QCOMPARE(QApplication::focusWidget(), findTextEdit());
        // Within the viewer the editor is the focus widget although the dialog is the active
        // window, so the editor gets the keyboard as soon as the viewer is activated.
        QCOMPARE(Form2->focusWidget(), re);
    }
    const Message end = findNext(press);
    QVERIFY(end.shown);
    QCOMPARE(end.text, QStringLiteral("Bis zum Ende durchsucht"));
    QCOMPARE(re->selStart(), expected.last());
    QCOMPARE(re->selLength(), 0);

    // The message box has taken the activation, so the dialog is made active again before the next
    // key.
    QVERIFY(activate(dialog()));
    QVERIFY(!findNext(press).shown);
    QCOMPARE(re->selStart(), expected.first());
    QCOMPARE(re->toPlainText(), listing);
    QVERIFY(!viewerButton("Button2")->isEnabled());
}

void tst_Find::theDialogKeepsTheKeyboardAndTheViewerGoesOnFromTheMatch()
{
    TRichEdit *re = editor();
    const QString listing = re->toPlainText();
    const int first = occurrences(listing, QStringLiteral("begin"), false).first();
    openDialogFor(QStringLiteral("begin"));
    QVERIFY(activate(dialog()));
    QTest::keyClick(findTextEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(re->selStart(), first);
    QCOMPARE(re->selLength(), 5);
    QCOMPARE(QApplication::activeWindow(), dialog());

    // What is typed now goes into the find text.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("XYZ"));
    QCOMPARE(findTextEdit()->text(), QStringLiteral("beginXYZ"));
    QCOMPARE(re->toPlainText(), listing);
    QVERIFY(!viewerButton("Button2")->isEnabled());

    // A click into the viewer gives the keyboard to the editor, with the match still selected.
    QVERIFY(activate(Form2));
    QCOMPARE(QApplication::focusWidget(), re);
    QCOMPARE(re->selStart(), first);
    QCOMPARE(re->selLength(), 5);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("XYZ"));
    // The five selected letters of "begin" are replaced by what was typed, and the rest of the
    // listing is unchanged.
    QCOMPARE(re->toPlainText(), listing.left(first) + "XYZ" + listing.mid(first + 5));
    QVERIFY(dialog()->isVisible());
}

void tst_Find::ctrlFOpensTheDialogAsSuchenDoes()
{
    TRichEdit *re = editor();
    QVERIFY(activate(Form2));
    // A click a few lines down, past the listing's first "unit".
    QTest::mouseClick(re->viewport(), Qt::LeftButton, {},
                      re->cursorRect().center() + QPoint(0, 40));
    // The caret has to be away from the top, or the match at 0 further down would not show where
    // the search started.
    QVERIFY(re->selStart() > 0);
    QTest::keyClick(re, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(dialog() && dialog()->isVisible());
    QVERIFY(!viewerButton("Button3")->isEnabled());
    const QRect window = Form2->frameGeometry();
    QTRY_COMPARE(
        dialog()->frameGeometry().topLeft(),
        QPoint(window.x() + Form2->width() - 400, window.y() + window.height() - Form2->height()));

    // The search starts at the top again.
    QTest::keyClicks(findTextEdit(), QStringLiteral("unit"));
    QVERIFY(!findNext().shown);
    QCOMPARE(re->selStart(), 0);

    // While it is open, Ctrl+F brings it to the front, as nothing else is to be done.
    QVERIFY(activate(Form2));
    QTest::keyClick(re, Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), dialog());
    // The open dialog is used again; a second one is not made.
    QCOMPARE(Form2->findChildren<TFindDialog *>().size(), 1);
    QCOMPARE(findTextEdit()->text(), QStringLiteral("unit"));
    QVERIFY(!viewerButton("Button3")->isEnabled());
}

void tst_Find::f3BeforeAnySearchOpensTheDialog()
{
    QVERIFY(activate(Form2));
    // No search text exists yet, so F3 opens the dialog instead of running a search that would end
    // in the message.
    const Message message = pressF3();
    QVERIFY(!message.shown);
    QVERIFY(dialog() && dialog()->isVisible());
    QVERIFY(!viewerButton("Button3")->isEnabled());
    QCOMPARE(editor()->selLength(), 0);
}

void tst_Find::f3FindsAgainWithTheLastTextAndChoices()
{
    TRichEdit *re = editor();
    const QList<int> expected = occurrences(re->toPlainText(), QStringLiteral("end"), true);
    QVERIFY(expected.size() > 3);
    openDialogFor(QStringLiteral("end"));
    QTest::mouseClick(wholeWordBox(), Qt::LeftButton);
    // The dialog is closed without a single search. Its text and its whole word choice still count
    // for F3.
    QTest::mouseClick(dialogControl<QPushButton>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    QVERIFY(!dialog()->isVisible());
    QVERIFY(activate(Form2));

    // Each F3 goes on from the match before, its key release notwithstanding.
    for (int at : expected) {
        QVERIFY(!pressF3().shown);
        QCOMPARE(re->selStart(), at);
        QCOMPARE(re->selText(), QStringLiteral("end"));
    }
    const Message end = pressF3();
    QVERIFY(end.shown);
    QCOMPARE(end.text, QStringLiteral("Bis zum Ende durchsucht"));
    QCOMPARE(re->selLength(), 0);
    // The end message was the active window, so the viewer needs the keyboard back before F3 can
    // reach it.
    QVERIFY(activate(Form2));
    QVERIFY(!pressF3().shown);
    QCOMPARE(re->selStart(), expected.first());
    QVERIFY(!dialog()->isVisible());
    QVERIFY(viewerButton("Button3")->isEnabled());

    // Any other key released in the editor still sets the search back to the match.
    QTest::keyClick(re, Qt::Key_Shift);
    QVERIFY(!pressF3().shown);
    QCOMPARE(re->selStart(), expected.first());
}

void tst_Find::aKeyPressedInTheEndMessageIsNotTheEditorsWhenReleased()
{
    TRichEdit *re = editor();
    const QList<int> expected = occurrences(re->toPlainText(), QStringLiteral("begin"), false);
    openDialogFor(QStringLiteral("begin"));
    QTest::mouseClick(dialogControl<QPushButton>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    QVERIFY(activate(Form2));
    // The caret goes to the last match, and the release of Shift makes that the search start, so
    // that only one match is left before the end.
    re->setSelStart(expected.last());
    QTest::keyClick(re, Qt::Key_Shift);

    // F3 in the editor finds the last match; the next shows the end message, whose OK goes down
    // with Return, and Return comes up in the editor.
    QVERIFY(!pressF3().shown);
    QCOMPARE(re->selStart(), expected.last());
    bool shown = false;
    QTimer watch;
    // The F3 click does not return while the message box is open, so a timer that runs in the
    // box's own event loop has to answer it.
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = true;
            // Pressed but not released here: the press closes the box, and the release is sent to
            // the editor below, as when a user lets go of the key after the box has gone.
            QTest::keyPress(box, Qt::Key_Return);
        }
    });
    watch.start();
    QTest::keyClick(re, Qt::Key_F3);
    watch.stop();
    QVERIFY(shown);
    QTest::keyRelease(re, Qt::Key_Return);
    QCOMPARE(re->selStart(), expected.last());
    QCOMPARE(re->selLength(), 0);

    // The search starts at the top again, not at the match that the released key stands on.
    QVERIFY(activate(Form2));
    QVERIFY(!pressF3().shown);
    // Had the editor taken the release for its own, the search would have been set back to the
    // caret, and F3 would have found the last match again.
    QCOMPARE(re->selStart(), expected.first());
}

void tst_Find::findsWhatTheEditorShows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("wholeWord");
    // The position the search returns, or -1 for no match. In "x := a + b;" the "a" stands at 5.
    QTest::addColumn<int>("found");
    const QString nbsp(QChar::Nbsp);
    QTest::newRow("no-break space typed, a space in the text")
        << QStringLiteral("x := a + b;") << "a" + nbsp + "+" << false << 5;
    QTest::newRow("a space typed, a no-break space in the text")
        << "x := a" + nbsp + "+ b;" << QStringLiteral("a +") << false << 5;
    QTest::newRow("no-break spaces on both sides") << "if" + nbsp + "x"
                                                   << "if" + nbsp + "x" << false << 0;
    // The "end" at 0 is followed by a semicolon, so the match is the second one, after the four
    // characters of "end;" and the line break at 4.
    QTest::newRow("no-break space typed, a whole word")
        << QStringLiteral("end;\nend else") << "end" + nbsp + "else" << true << 5;
    // "a+b" has no space between, so the "a" at 0 does not match; the one at 4 does.
    QTest::newRow("no-break space typed, no space there")
        << QStringLiteral("a+b a + b") << "a" + nbsp + "+" << false << 4;
    QTest::newRow("a no-break space typed alone") << QStringLiteral("ab c") << nbsp << false << 2;
    // The lines end just so in the text, yet a find text with a break in any of these three forms
    // matches nothing.
    QTest::newRow("a line break typed, as the lines end")
        << QStringLiteral("begin\nend") << QStringLiteral("begin\nend") << false << -1;
    QTest::newRow("a paragraph separator typed")
        << QStringLiteral("begin\nend") << QStringLiteral("begin\u2029end") << false << -1;
    QTest::newRow("a line separator typed")
        << QStringLiteral("begin\nend") << QStringLiteral("begin\u2028end") << false << -1;
}

void tst_Find::findsWhatTheEditorShows()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(bool, wholeWord);
    QFETCH(int, found);
    TRichEdit *re = editor();
    re->setLinesText(text);
    const TSearchTypes options = wholeWord ? TSearchTypes(stWholeWord) : TSearchTypes();
    // The search itself first, over the whole text from 0, without the dialog.
    QCOMPARE(re->findText(find, 0, re->textLength(), options), found);
    // The rest is for rows with a match. A find text with a line break could not be typed either,
    // as the dialog's field holds one line.
    if (found < 0 || nextLineBreak(find) >= 0)
        return;

    // The same through the dialog, the text typed.
    openDialogFor(find);
    // The field keeps the no-break space as typed; it is the search that treats it like a space.
    QCOMPARE(findTextEdit()->text(), find);
    if (wholeWord)
        QTest::mouseClick(wholeWordBox(), Qt::LeftButton);
    QVERIFY(!findNext().shown);
    QCOMPARE(re->selStart(), found);
    // A space and a no-break space are one character each, so the match is as long as the find
    // text.
    QCOMPARE(re->selLength(), find.size());
}

void tst_Find::zoomKeysInTheDialogZoomTheListing()
{
    TRichEdit *re = editor();
    openDialogFor(QStringLiteral("begin"));
    QVERIFY(activate(dialog()));
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    };

    // Two steps in, one out, then Ctrl+0 back to none, each sent to the dialog's focus widget and
    // read off the editor.
    press(Qt::Key_Plus);
    press(Qt::Key_Plus);
    QCOMPARE(re->zoom(), 2);
    press(Qt::Key_Minus);
    QCOMPARE(re->zoom(), 1);
    press(Qt::Key_0);
    QCOMPARE(re->zoom(), 0);
    // The keys went to the listing only: the dialog keeps the keyboard and its text.
    QCOMPARE(QApplication::activeWindow(), dialog());
    QCOMPARE(findTextEdit()->text(), QStringLiteral("begin"));
}

void tst_Find::eachMatchStandsClearOfTheDialogWithTheNextLineInSight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("viewerSize");
    QTest::addColumn<bool>("dialogBelowTheViewer");
    QTest::newRow("begin, down the whole listing") << "begin" << QSize(700, 500) << false;
    QTest::newRow("end, to the listing's last line") << "end" << QSize(700, 500) << false;
    // On a line the listing cannot scroll away from the dialog.
    QTest::newRow("StdCtrls, near the listing's top") << "StdCtrls" << QSize(700, 500) << false;
    QTest::newRow("begin in the smallest viewer") << "begin" << QSize(500, 300) << false;
    // Over the match's columns, but not over the listing.
    QTest::newRow("begin, the dialog moved below the viewer") << "begin" << QSize(700, 500) << true;
}

void tst_Find::eachMatchStandsClearOfTheDialogWithTheNextLineInSight()
{
    QFETCH(QString, text);
    QFETCH(QSize, viewerSize);
    QFETCH(bool, dialogBelowTheViewer);
    // Resized before the dialog opens, because the dialog takes its place from the viewer's size.
    Form2->resize(viewerSize);
    TRichEdit *re = editor();
    const QList<int> expected = occurrences(re->toPlainText(), text, false);
    QVERIFY(!expected.isEmpty());
    openDialogFor(text);
    if (dialogBelowTheViewer)
        dialog()->move(dialog()->x(), Form2->frameGeometry().bottom() + 10);
    // Blocks are counted from 0, so the last one has the number blockCount() - 1.
    const int lastLine = re->document()->blockCount() - 1;
    for (int at : expected) {
        // Noted before the search, to tell further down whether the listing had to scroll for this
        // match.
        const int scrolledFrom = re->verticalScrollBar()->value();
        QVERIFY(!findNext().shown);
        QCOMPARE(re->selStart(), at);
        const QRect match = matchInView(re);
        // A window moves once the window system has moved it.
        const auto dialogInView = [re] {
            // The frame counts, title bar and borders included, since they hide the text as well.
            // It is in screen coordinates and is mapped into the viewport, where the match is
            // measured.
            const QRect frame = dialog()->frameGeometry();
            return QRect(re->viewport()->mapFromGlobal(frame.topLeft()), frame.size());
        };
        QTRY_VERIFY2(!match.intersects(dialogInView()),
                     qPrintable(QStringLiteral("match at %1 under the dialog").arg(at)));
        QVERIFY(re->viewport()->rect().contains(match));
        // The last line has no next line that could be in sight, so it is left out.
        if (re->document()->findBlock(at).blockNumber() < lastLine) {
            // The next line is taken to be as high as the match. With the match from 100 to 115,
            // 16 high, the next line ends at 131, so the viewport has to be at least 132 high.
            QVERIFY2(match.bottom() + match.height() < re->viewport()->height(),
                     qPrintable(QStringLiteral("match at %1 on the last line in sight").arg(at)));
        }
        // With nothing in its way a match that had to come into sight stands a third down.
        if (dialogBelowTheViewer && re->verticalScrollBar()->value() != scrolledFrom &&
            re->verticalScrollBar()->value() != re->verticalScrollBar()->maximum()) {
            // In a viewport 300 high the match starts at 100 or above. Matches already in sight do
            // not scroll the listing, and at the end of its range it cannot scroll further, so the
            // condition leaves both out.
            QVERIFY2(match.top() <= re->viewport()->height() / 3,
                     qPrintable(QStringLiteral("match at %1 at %2 of %3")
                                    .arg(at)
                                    .arg(match.top())
                                    .arg(re->viewport()->height())));
        }
    }
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    // The end message is expected to carry this same title.
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Find test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_find.moc"
