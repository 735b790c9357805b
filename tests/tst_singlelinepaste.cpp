// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/singlelinepaste.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace {

// MenuWithoutKeys: the context menu of a desktop that shows no shortcuts in it.
enum class Way { CtrlV, ShiftInsert, Menu, MenuWithoutKeys, Drop };

// Brings the text to the field as a user would, through key, context menu or drag events sent to
// the widget, so that the field's own event handling runs. The clipboard is filled for a drop too,
// but the drop takes its text from its own mime data.
void insertInto(QLineEdit &field, Way way, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::Menu:
    case Way::MenuWithoutKeys: {
        // The attribute belongs to the whole application, so both menu ways set it: a plain Menu
        // row after a MenuWithoutKeys row switches the shortcuts back on. It has to be set before
        // the request, because the menu's texts are made in answer to it.
        QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus,
                                       way == Way::MenuWithoutKeys);
        const QPoint at = field.rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field.mapToGlobal(at));
        QApplication::sendEvent(&field, &request);
        // Waits until the popup is up, since the next line uses the menu pointer without testing
        // it.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The item a user reads as Paste, with its keys or without.
        const QList<QAction *> actions = menu->actions();
        // Qt writes the shortcut behind a tab, as in "&Paste\tCtrl+V". Cutting at the tab leaves
        // "&Paste" with and without keys, and the tr() of QLineEdit gives the same translation as
        // the menu has.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
            return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        // Triggering the action from code leaves the popup open. It is closed here so that the
        // next call does not find this menu as the active popup.
        menu->close();
        break;
    }
    case Way::Drop: {
        // The drag events hold a plain pointer and do not take ownership, so the data must live
        // until the drop has been handled and is deleted here afterwards.
        auto *data = new QMimeData;
        data->setText(text);
        const QPoint at(field.width() - 2, field.height() / 2);
        // A drop is preceded by an enter event, in which the field decides whether it takes the
        // data at all. Both events carry the same point and the same offer.
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        QVERIFY(drop.isAccepted());
        delete data;
        break;
    }
    }
}

// The ways assistive technology changes a field's text.
enum class AccessibleEdit { Insert, Replace, SetValue };

} // namespace

// Test data travels in QVariant, so addColumn and QFETCH need the enumerations known as meta
// types. The macro specialises a Qt template and therefore stands outside the unnamed namespace,
// ahead of the first use.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(AccessibleEdit)

class tst_SingleLinePaste : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheFirstLine_data();
    void keepsTheFirstLine();
    void aDropCutToItsFirstLineIsACopy_data();
    void aDropCutToItsFirstLineIsACopy();
    void aPasteIsAnUndoStepOfItsOwn();
    void textSetFromCodeKeepsItsLines();
    void accessibleInsertionsKeepTheFirstLine_data();
    void accessibleInsertionsKeepTheFirstLine();
    void accessibleTextReadsAsQtsOwnField();
    void aDragOfLinesIsAnsweredAsACopy_data();
    void aDragOfLinesIsAnsweredAsACopy();
    void qtNamesNoneOfTheFieldsMenuCommands();
};

// The column "field" is the text expected after inserting into an empty field. The test uses it a
// second time as the middle part between "1" and "9".
void tst_SingleLinePaste::keepsTheFirstLine_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");

    QTest::newRow("two lines by Ctrl+V") << Way::CtrlV << "42\nmehr Text"
                                         << "42";
    QTest::newRow("CR LF by Shift+Insert") << Way::ShiftInsert << "42\r\n7"
                                           << "42";
    QTest::newRow("a lone CR") << Way::CtrlV << "4\r2"
                               << "4";
    QTest::newRow("a paragraph separator") << Way::CtrlV << QStringLiteral("4\u20292") << "4";
    // Nothing stands before the break, so nothing is inserted. Over a selection that still removes
    // the selected text: "1xx9" becomes "19".
    QTest::newRow("an empty first line") << Way::CtrlV << "\n42"
                                         << "";
    // The tab must survive, as it is not a line break.
    QTest::newRow("one line as it is") << Way::CtrlV << "4 2\t!"
                                       << "4 2\t!";
    QTest::newRow("two lines from the menu") << Way::Menu << "42\nx"
                                             << "42";
    QTest::newRow("one line from the menu") << Way::Menu << "42"
                                            << "42";
    QTest::newRow("two lines from a menu without keys") << Way::MenuWithoutKeys << "42\nx"
                                                        << "42";
    QTest::newRow("two lines dropped") << Way::Drop << "42\nx"
                                       << "42";
    QTest::newRow("one line dropped") << Way::Drop << "42 x"
                                      << "42 x";
}

// Runs each row twice on the same field: first into the empty field, then over a selection inside
// a text. The second pass shows that the text around the selection stays and that the selection is
// replaced.
void tst_SingleLinePaste::keepsTheFirstLine()
{
    QFETCH(Way, way);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QLineEdit edit;
    keepPastesToFirstLine(&edit);
    edit.show();
    // The menu is placed by global coordinates and opens as a popup, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    insertInto(edit, way, pasted);
    QCOMPARE(edit.text(), field);

    // Into the middle of a text, over a selection.
    edit.setText(QStringLiteral("1xx9"));
    // Selects "xx". With "42\nx" pasted the field must then read "1429".
    edit.setSelection(1, 2);
    // A drop lands where it is let go, not on the selection, so the drop rows use Ctrl+V for this
    // half.
    insertInto(edit, way == Way::Drop ? Way::CtrlV : way, pasted);
    QCOMPARE(edit.text(), QStringLiteral("1") + field + QStringLiteral("9"));
}

void tst_SingleLinePaste::aDropCutToItsFirstLineIsACopy_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<Qt::DropAction>("action");
    // A program that offered its text to be moved removes what the field took.
    QTest::newRow("lines: the source keeps them") << "42\nx" << Qt::CopyAction;
    QTest::newRow("one line: moved as offered") << "42" << Qt::MoveAction;
}

// Sends enter and drop with both actions on offer and a move asked for, then reads back which
// action the field reported. The text is "42" in both rows, so the rows differ in the reported
// action alone.
void tst_SingleLinePaste::aDropCutToItsFirstLineIsACopy()
{
    QFETCH(QString, dropped);
    QFETCH(Qt::DropAction, action);
    QLineEdit edit;
    keepPastesToFirstLine(&edit);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QMimeData data;
    data.setText(dropped);
    const QPoint at(2, edit.height() / 2);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // Shift asks for a move.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&edit, &enter);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Makes sure the event really proposes a move. Otherwise a copy at the end could come from
    // Qt's proposal and not from the field's answer.
    QCOMPARE(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&edit, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(edit.text(), QStringLiteral("42"));
    // This is the value a drag source gets back. With "42\nx" the field keeps "42" only, and a
    // reported move would let the source delete the "x" as well.
    QCOMPARE(drop.dropAction(), action);
}

// QLineEdit merges neighbouring typed characters into one undo step. The paste between "1" and "5"
// must not merge with either: undo goes from "1235" to "123" to "1", and redo brings back "23" in
// one go.
void tst_SingleLinePaste::aPasteIsAnUndoStepOfItsOwn()
{
    QLineEdit edit;
    keepPastesToFirstLine(&edit);
    QTest::keyClicks(&edit, QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("23\n4"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("5"));
    QCOMPARE(edit.text(), QStringLiteral("1235"));
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("123"));
    edit.undo();
    QCOMPARE(edit.text(), QStringLiteral("1"));
    edit.redo();
    QCOMPARE(edit.text(), QStringLiteral("123"));
}

// The rule applies to what the user inserts, not to calls from code. setText leaves the caret at
// the end, so insert appends "\nx" to "4\n2" with both breaks kept.
void tst_SingleLinePaste::textSetFromCodeKeepsItsLines()
{
    QLineEdit edit;
    keepPastesToFirstLine(&edit);
    edit.setText(QStringLiteral("4\n2"));
    QCOMPARE(edit.text(), QStringLiteral("4\n2"));
    edit.insert(QStringLiteral("\nx"));
    QCOMPARE(edit.text(), QStringLiteral("4\n2\nx"));
}

// The way decides which positions count: Insert uses "start", Replace uses "start" and "end", and
// SetValue uses neither. "end" lies behind the last replaced character, so 1 to 3 in "1xx9" covers
// "xx" and gives "1429".
void tst_SingleLinePaste::accessibleInsertionsKeepTheFirstLine_data()
{
    QTest::addColumn<AccessibleEdit>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    // Whether assistive technology asked about the field before it got its rule.
    QTest::addColumn<bool>("askedBefore");
    QTest::newRow("lines into an empty field") << AccessibleEdit::Insert << "" << 0 << 0 << "1\n299"
                                               << "1" << false;
    QTest::newRow("lines into a field asked about before")
        << AccessibleEdit::Insert << "" << 0 << 0 << "1\n299"
        << "1" << true;
    QTest::newRow("lines before the text") << AccessibleEdit::Insert << "5" << 0 << 0 << "1\r\n2"
                                           << "15" << false;
    QTest::newRow("one line as it is") << AccessibleEdit::Insert << "19" << 1 << 1 << "2 3"
                                       << "12 39" << false;
    QTest::newRow("lines in place of a part")
        << AccessibleEdit::Replace << "1xx9" << 1 << 3 << "42\u2029x"
        << "1429" << false;
    QTest::newRow("a whole new text of lines")
        << AccessibleEdit::SetValue << "7" << 0 << 0 << "42\nx"
        << "42" << false;
}

void tst_SingleLinePaste::accessibleInsertionsKeepTheFirstLine()
{
    QFETCH(AccessibleEdit, way);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(bool, askedBefore);
    QLineEdit edit;
    edit.setText(before);
    // QAccessible caches the interface it has made for an object. Asking here, before the rule is
    // installed, makes Qt's own interface first, and the later query must nevertheless lead to one
    // that follows the rule.
    if (askedBefore)
        QVERIFY(QAccessible::queryAccessibleInterface(&edit));
    keepPastesToFirstLine(&edit);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&edit);
    // The steps below use both interfaces without further tests, so a missing one has to end the
    // test here.
    QVERIFY(face && face->editableTextInterface() && face->textInterface());
    switch (way) {
    case AccessibleEdit::Insert:
        face->editableTextInterface()->insertText(start, inserted);
        break;
    case AccessibleEdit::Replace:
        face->editableTextInterface()->replaceText(start, end, inserted);
        break;
    case AccessibleEdit::SetValue:
        face->setText(QAccessible::Value, inserted);
        break;
    }
    QCOMPARE(edit.text(), after);
    // The text is read back through the accessible interface too, by its value and by its text
    // range, so what is reported must agree with what the field holds.
    QCOMPARE(face->text(QAccessible::Value), after);
    QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), after);
    // A step the user can undo, as a paste is.
    edit.undo();
    // One undo has to be enough, also for Replace, which takes out "xx" and puts in "42": a single
    // step leads from "1429" back to "1xx9".
    QCOMPARE(edit.text(), before);
}

// Compares the accessible interface of a field under the rule with that of an untouched QLineEdit
// in the same state. The last part then changes the selection and the caret through the interface
// and looks at the field itself.
void tst_SingleLinePaste::accessibleTextReadsAsQtsOwnField()
{
    // A plain field beside it has Qt's own interface.
    QLineEdit ours;
    keepPastesToFirstLine(&ours);
    QLineEdit plain;
    // Both fields get the same text, size and selection, so a difference found below comes from
    // the interfaces.
    for (QLineEdit *field : {&ours, &plain}) {
        field->setText(QStringLiteral("$FF und 12 mehr"));
        field->setGeometry(40, 50, 120, 24);
        field->show();
        QVERIFY(QTest::qWaitForWindowExposed(field));
        // Selects "und", positions 4 to 7, with 7 behind the last selected character.
        field->setSelection(4, 3);
    }
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&ours);
    QAccessibleInterface *b = QAccessible::queryAccessibleInterface(&plain);
    QCOMPARE(a->role(), b->role());
    QCOMPARE(a->state().editable, b->state().editable);
    QCOMPARE(a->state().selectableText, b->state().selectableText);
    QCOMPARE(a->state().multiLine, b->state().multiLine);
    QCOMPARE(a->text(QAccessible::Value), b->text(QAccessible::Value));
    QAccessibleTextInterface *at = a->textInterface();
    QAccessibleTextInterface *bt = b->textInterface();
    QCOMPARE(at->characterCount(), bt->characterCount());
    QCOMPARE(at->cursorPosition(), bt->cursorPosition());
    QCOMPARE(at->selectionCount(), bt->selectionCount());
    int aStart = 0, aEnd = 0, bStart = 0, bEnd = 0;
    at->selection(0, &aStart, &aEnd);
    bt->selection(0, &bStart, &bEnd);
    QCOMPARE(std::pair(aStart, aEnd), std::pair(bStart, bEnd));

    const int end = at->characterCount();
    // Starts left of the first character, so that its box passes the comparison too.
    int left = -1;
    for (int position = 0; position < end; ++position) {
        // Compares the rest of the text from each position on; position 8, for example, gives "12
        // mehr".
        QCOMPARE(at->text(position, end), bt->text(position, end));
        // Each character's box lies in the field, right of the one before, and points back
        // at the character.
        const QRect box = at->characterRect(position);
        // characterRect answers in screen coordinates, so the field's rectangle is mapped to the
        // screen before the two are compared.
        QVERIFY(QRect(ours.mapToGlobal(QPoint(0, 0)), ours.size()).contains(box.center()));
        QVERIFY(box.left() > left);
        left = box.left();
        // The point is one pixel inside the left edge, at half height, so it belongs to this
        // character and not to its neighbour.
        QCOMPARE(at->offsetAtPoint(box.topLeft() + QPoint(1, box.height() / 2)), position);
    }

    // The first argument is the index of the selection, the others its range: positions 1 and 2 of
    // "$FF", with 3 excluded.
    at->setSelection(0, 1, 3);
    QCOMPARE(ours.selectedText(), QStringLiteral("FF"));
    at->removeSelection(0);
    QVERIFY(!ours.hasSelectedText());
    at->setCursorPosition(5);
    QCOMPARE(ours.cursorPosition(), 5);
}

void tst_SingleLinePaste::aDragOfLinesIsAnsweredAsACopy_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("answer");
    // The answer to the moves is what a program offering its text to be moved goes by.
    QTest::newRow("lines: a copy, and the source keeps them")
        << "42\nx" << (Qt::CopyAction | Qt::MoveAction) << Qt::CopyAction;
    QTest::newRow("one line: moved as offered")
        << "42" << (Qt::CopyAction | Qt::MoveAction) << Qt::MoveAction;
    // A copy is not among the offered actions, so the field has no fitting answer for cut text and
    // must refuse. The single action is wrapped because the column holds flags.
    QTest::newRow("lines that may only be moved: refused")
        << "42\nx" << Qt::DropActions(Qt::MoveAction) << Qt::IgnoreAction;
}

// Stops before the drop: enter, one move, then leave. A source may already go by the answer to the
// move event, so that answer must agree with what a drop would do.
void tst_SingleLinePaste::aDragOfLinesIsAnsweredAsACopy()
{
    QFETCH(QString, dragged);
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, answer);
    QLineEdit edit;
    keepPastesToFirstLine(&edit);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QMimeData data;
    data.setText(dragged);
    const QPoint at(2, edit.height() / 2);
    // Shift asks for a move.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&edit, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(move.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&edit, &move);
    // The drop action counts only if the event was accepted, so a refused event is read as
    // IgnoreAction.
    QCOMPARE(move.isAccepted() ? move.dropAction() : Qt::IgnoreAction, answer);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&edit, &leave);
    // A drag that leaves again must not have inserted anything.
    QCOMPARE(edit.text(), QString());
}

// The field's menu is searched for its paste command by text only because Qt names none of the
// line edit's menu commands. Once this fails, the command is found by its object name alone.
void tst_SingleLinePaste::qtNamesNoneOfTheFieldsMenuCommands()
{
    QLineEdit edit(QStringLiteral("42"));
    // With a selection and a filled clipboard, the cut, copy and paste commands have something to
    // work on.
    edit.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    // The caller owns the menu that createStandardContextMenu returns.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // Without this an empty menu would pass, as the loop below would compare nothing.
    QVERIFY(!menu->actions().isEmpty());
    for (const QAction *action : menu->actions())
        QCOMPARE(action->objectName(), QString());
}

// Supplies main() with an application object. The moc file is included behind it because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_SingleLinePaste)

#include "tst_singlelinepaste.moc"
