// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/core/bitconversion.h"
#include "converter/core/spokenresult.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "platform/text/finddialog.h"
#include "platform/text/richedit.h"
#include "rocker/rockerl.h"
#include "viewer/form2.h"
#include "viewerfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Finds a control by its object name at any depth below Form1. The type has to match too: a right
// name with a wrong type gives null, just as an unknown name does.
template <class Control> Control *converterControl(const char *name)
{
    return Form1->findChild<Control *>(QLatin1String(name));
}

// Any name other than "converter" means the viewer. The cast gives both branches a common type,
// since the two forms are of different classes.
QWidget *windowOf(const QString &which)
{
    return which == QLatin1String("converter") ? static_cast<QWidget *>(Form1) : Form2;
}

QPushButton *buttonOf(const QString &which, const QString &name)
{
    return windowOf(which)->findChild<QPushButton *>(name);
}

// The window must be active before keys are sent by focus, because the application has no focus
// widget otherwise. A QVERIFY that fails in here leaves only this helper; the failure is recorded,
// but the calling test goes on.
void showConverter()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void showViewerActive()
{
    showViewer();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

// The window's buttons the keyboard reaches, in tab order from its first control.
QList<QWidget *> tabCycle(QWidget *window)
{
    QList<QWidget *> reached;
    // A window without a focus widget gives an empty list, as the loop then never starts.
    QWidget *first = window->focusWidget();
    for (QWidget *at = first; at;) {
        reached << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = window->focusWidget();
        // A full cycle ends with the focus back where it began, so the caller finds the window as
        // it was. The limit ends the walk when Tab gets caught in a circle that no longer passes
        // the first control.
        if (at == first || reached.size() > 20)
            break;
    }
    return reached;
}

// Keys go to the focused control of the active window, as they do from the keyboard.
void pressKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Opens the dialog with the viewer's own button, as a user would. The result is null both when
// there is no such dialog and when it does not become active in time.
TFindDialog *openFindDialog()
{
    QTest::mouseClick(viewerButton("Button3"), Qt::LeftButton);
    auto *dialog = Form2->findChild<TFindDialog *>(QStringLiteral("FindDialog1"));
    if (dialog && !QTest::qWaitForWindowActive(dialog))
        return nullptr;

    return dialog;
}

// Searches depth first, in child order, and returns the first match. The starting interface itself
// is not compared, and a null one simply gives null, so a failed query can be passed straight in.
QAccessibleInterface *descendantWithRole(QAccessibleInterface *face, QAccessible::Role role)
{
    for (int i = 0; face && i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child->role() == role)
            return child;
        if (QAccessibleInterface *found = descendantWithRole(child, role))
            return found;
    }
    return nullptr;
}

// What a screen reader speaks of its own accord: the converter's notification each time it is
// shown, read as the text of the notification and of what it holds. (Qt sends accessibility
// events only to assistive technology that is attached, so the showing itself is what is seen.)
class AnnouncementLog : public QObject
{
public:
    QStringList shown;

    // Looks up the notification inside the window and watches its object; the result is false when
    // there is none. The default argument is evaluated at each call, so it names the Form1 of the
    // current test. A log that lives inside one test function is gone before cleanup destroys the
    // forms, and Qt then drops the filter by itself.
    bool attach(QWidget *window = Form1)
    {
        QAccessibleInterface *face = descendantWithRole(
            QAccessible::queryAccessibleInterface(window), QAccessible::Notification);
        m_notification = face;
        if (face)
            face->object()->installEventFilter(this);
        return face;
    }

    QAccessibleInterface *notification() const { return m_notification; }

    // What has been shown once nothing more has come for a while: an announcement waits for
    // the changes that follow it quickly, and only the last of them is shown.
    QStringList settled() const
    {
        // Waits in steps of half a second until one step brings nothing new. The result is the
        // whole log since it was last cleared, not just the new entries, so a test either clears
        // shown first or compares with the earlier entries included.
        QStringList before;
        do {
            before = shown;
            QTest::qWait(500);
        } while (shown != before);
        return shown;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // The texts are read at the moment of showing, the notification's own name first and
            // then those of its children. Empty ones are dropped before joining, so a notification
            // with a single text is logged as exactly that text.
            QStringList texts{m_notification->text(QAccessible::Name)};
            for (int i = 0; i < m_notification->childCount(); ++i)
                texts << m_notification->child(i)->text(QAccessible::Name);
            texts.removeAll(QString());
            shown << texts.join(u' ');
        }
        // The base class returns false, so the event still reaches the notification and it is
        // shown as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QAccessibleInterface *m_notification = nullptr;
};

// Types text into the focused decimal field in place of what it holds, and presses key.
void enterInField(const QString &text, Qt::Key key = Qt::Key_Return)
{
    // The old text is deleted explicitly rather than typed over, so that an empty text really
    // leaves the field empty. Key_unknown stands for pressing no key afterwards, which leaves the
    // text typed but not confirmed.
    auto *field = converterControl<QLineEdit>("Edit1");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    if (key != Qt::Key_unknown)
        QTest::keyClick(field, key);
}

// Finds a rocker by its accessible name, so the argument is the place value, 128 down to 1, and
// not a position in the row. Other values give null.
TRockerL *rockerFor(int placeValue)
{
    for (TRockerL *rocker : Form1->findChildren<TRockerL *>()) {
        if (rocker->accessibleName() == QStringLiteral("Bit %1").arg(placeValue))
            return rocker;
    }
    return nullptr;
}

// Goes through the accessibility interface, the way a screen reader operates the control, so no
// mouse or key event is involved.
void doRockerAction(int placeValue, const QString &action)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(rockerFor(placeValue));
    QVERIFY(face && face->actionInterface());
    face->actionInterface()->doAction(action);
}

// Compares the complete button text, so the caller must pass it exactly as the button holds it.
// Null means that no button has that text.
QPushButton *dialogButton(TFindDialog *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// Checks the keyboard and screen reader behaviour of both windows. Each function, and each row of
// one that has a _data partner, runs between init and cleanup on newly created forms, so it shows
// the window it needs itself and must not keep pointers to controls from an earlier run. Tests of
// spoken text attach an AnnouncementLog, act, and then compare what settled returns, which
// includes the wait for delayed announcements.
class tst_Access : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void enterInTheDecimalFieldKeepsItsOwnMeaning();
    void resetButtonNeverTakesTheFocus();
    void findDialogButtonsBehaveAsADialogsDo();
    void windowsAreWindowsNamedByTheirCaptions();
    void viewerAndEditorSayWhatTheyAre();
    void emptyBreakdownIsNotAnnounced();
    void rockersStayCheckBoxesWithAToggle();
    void endMessageIsAnAlertWithItsText();
    void resetButtonIsNamedForWhatItDoes();
    void eachResultIsSpokenInItsWords_data();
    void eachResultIsSpokenInItsWords();
    void eachActionIsFollowedByItsResultOnce_data();
    void eachActionIsFollowedByItsResultOnce();
    void resultsAreSpokenFromAStatusBarNobodySees();
    void quickChangesEndInOneAnnouncementOfTheLast();
    void eachRockersKeyTogglesItAsAClickDoes_data();
    void eachRockersKeyTogglesItAsAClickDoes();
    void copyAndRestoreAreConfirmed();
    void eachMatchIsReadWithItsLine();
};

// Qt Test calls this before every test function and every data row, so no value, selection or edit
// carries over from one to the next.
void tst_Access::init()
{
    CreateBitrava(*TApplication::instance());
}

// Runs after a failed test as well, so the next init starts without the old forms.
void tst_Access::cleanup()
{
    TApplication::instance()->DestroyForms();
}

void tst_Access::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const struct
    {
        const char *window;
        const char *button;
    } buttons[] = {{"converter", "Button1"},
                   {"viewer", "Button1"},
                   {"viewer", "Button2"},
                   {"viewer", "Button3"}};
    const struct
    {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    // Each of the four buttons is paired with each of the three keys, which gives twelve rows.
    for (const auto &button : buttons) {
        for (const auto &key : keys) {
            QTest::addRow("%s %s, %s", button.window, button.button, key.name)
                << QString::fromLatin1(button.window) << QString::fromLatin1(button.button)
                << int(key.key);
        }
    }
}

void tst_Access::keysPressTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    if (window == QLatin1String("converter")) {
        showConverter();
    } else {
        showViewerActive();
        // Restore is enabled by the first edit.
        QTest::keyClick(editor(), Qt::Key_X);
    }
    QPushButton *pushButton = buttonOf(window, button);
    QVERIFY(pushButton && pushButton->isEnabled());
    // Reached with the keyboard, as a user does.
    QWidget *form = windowOf(window);
    // This check also guards the loop below: that loop ends only if Tab eventually reaches the
    // button.
    QVERIFY(tabCycle(form).contains(pushButton));
    while (form->focusWidget() != pushButton)
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);

    // The spy is created only after the button has the focus, so the single click it counts can
    // come from nothing but the key under test.
    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    pressKey(Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
}

void tst_Access::enterInTheDecimalFieldKeepsItsOwnMeaning()
{
    showConverter();
    auto *field = converterControl<QLineEdit>("Edit1");
    QCOMPARE(Form1->focusWidget(), field);
    // Watches the button that opens the viewer. Return and Enter in the field must set the value
    // without pressing it, which the zero count and the hidden viewer confirm at the end.
    QSignalSpy shown(converterControl<QPushButton>("Button1"), &QPushButton::clicked);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("170"));
        QTest::keyClick(field, key);
        QVERIFY(converterControl<TRockerL>("RockerL1")->Checked());
        QCOMPARE(field->text(), QStringLiteral("170"));
        // The reset turns RockerL1 off again, so in the second round the keypad's Enter has to set
        // it anew and cannot pass on the result of Return.
        converterControl<QPushButton>("SpeedButton1")->click();
    }
    QCOMPARE(shown.count(), 0);
    QVERIFY(!Form2->isVisible());
}

void tst_Access::resetButtonNeverTakesTheFocus()
{
    showConverter();
    auto *reset = converterControl<QPushButton>("SpeedButton1");
    auto *field = converterControl<QLineEdit>("Edit1");
    QTest::keyClicks(field, QStringLiteral("5"));
    QTest::keyClick(field, Qt::Key_Return);
    // A disabled button would be missing from the tab order anyway. A value is therefore entered
    // first, so that the next check shows the button is skipped even while it can be used.
    QVERIFY(reset->isEnabled());
    QVERIFY(!tabCycle(Form1).contains(reset));
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(!reset->hasFocus());
    // In a dialog, an auto-default button can be pressed by Return from another control; this one
    // must not be.
    QVERIFY(!reset->autoDefault());
}

void tst_Access::findDialogButtonsBehaveAsADialogsDo()
{
    showViewerActive();
    TFindDialog *dialog = openFindDialog();
    QVERIFY(dialog);
    QSignalSpy found(dialog, &TFindDialog::findNext);
    QSignalSpy closed(dialog, &TFindDialog::closed);
    auto *field = dialog->findChild<QLineEdit *>();
    QTest::keyClicks(field, QStringLiteral("begin"));
    // In the find field, Return is the default button's.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(found.count(), 1);

    // On a focused button it is that button's.
    QPushButton *cancel = dialogButton(dialog, QStringLiteral("Abbrechen"));
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    // The count is still one: Return on the focused cancel button closed the dialog and did not
    // run the default button as well.
    QCOMPARE(found.count(), 1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog->isVisible());
}

void tst_Access::windowsAreWindowsNamedByTheirCaptions()
{
    showConverter();
    showViewerActive();
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
    }
    // The trailing blank belongs to the caption and is expected in the accessible name too.
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1)->text(QAccessible::Name),
             QStringLiteral("Bitrava "));
    // The viewer's caption is the converter's; its name tells the two apart.
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Bitrava "));
    QCOMPARE(QAccessible::queryAccessibleInterface(Form2)->text(QAccessible::Name),
             QStringLiteral("Bitrava – Quelltext"));
    TFindDialog *dialog = openFindDialog();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(dialog);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Suchen"));
}

void tst_Access::viewerAndEditorSayWhatTheyAre()
{
    showViewerActive();
    QAccessibleInterface *viewer = QAccessible::queryAccessibleInterface(Form2);
    QCOMPARE(viewer->text(QAccessible::Description), QStringLiteral("Quelltextansicht"));
    // The two descriptions must differ, so that a user who cannot see the windows can tell which
    // one is in front.
    QVERIFY(QAccessible::queryAccessibleInterface(Form1)->text(QAccessible::Description) !=
            viewer->text(QAccessible::Description));
    QAccessibleInterface *re = QAccessible::queryAccessibleInterface(editor());
    QCOMPARE(re->role(), QAccessible::EditableText);
    QCOMPARE(re->text(QAccessible::Name), QStringLiteral("Quelltext"));
}

void tst_Access::emptyBreakdownIsNotAnnounced()
{
    showConverter();
    auto *breakdown = converterControl<QLabel>("Label13");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(breakdown);
    // With no bit set the label has no text, and its interface reports itself invisible so that a
    // screen reader passes over it.
    QVERIFY(face->state().invisible);

    QTest::mouseClick(converterControl<TRockerL>("RockerL8"), Qt::LeftButton);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Addition: 1"));
    QVERIFY(!face->state().invisible);

    // Going back to 0 empties the label again, which shows that the invisible state follows the
    // text and is not just the state at the start.
    QTest::mouseClick(converterControl<QPushButton>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(breakdown->text(), QString());
    QVERIFY(face->state().invisible);
}

void tst_Access::rockersStayCheckBoxesWithAToggle()
{
    showConverter();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form1);
    QStringList names;
    // Only direct children are looked at, in the order a screen reader meets them. Comparing the
    // whole list checks number, names and order together: the highest bit comes first.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->role() != QAccessible::CheckBox)
            continue;
        names << child->text(QAccessible::Name);
        QVERIFY(child->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
    }
    QCOMPARE(names, QStringList({"Bit 128", "Bit 64", "Bit 32", "Bit 16", "Bit 8", "Bit 4", "Bit 2",
                                 "Bit 1"}));
}

void tst_Access::endMessageIsAnAlertWithItsText()
{
    showViewerActive();
    TFindDialog *dialog = openFindDialog();
    QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("nirgends"));
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    // The message box runs its own event loop and holds up the click below until it is closed, so
    // the timer must be set before that click. It fires inside that loop, reads the box into local
    // variables while it still exists, and closes it. If no box is open, role stays NoRole and the
    // comparison fails.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
        role = face->role();
        name = face->text(QAccessible::Name);
        for (int i = 0; i < face->childCount(); ++i)
            texts << face->child(i)->text(QAccessible::Name);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(dialogButton(dialog, QStringLiteral("Weitersuchen")), Qt::LeftButton);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("Bitrava"));
    // On a failure the message lists all the texts that were found, which shows what the box said
    // instead.
    QVERIFY2(texts.contains(QStringLiteral("Bis zum Ende durchsucht")),
             qPrintable(texts.join('|')));
}

void tst_Access::resetButtonIsNamedForWhatItDoes()
{
    auto *reset = converterControl<QPushButton>("SpeedButton1");
    // The button shows just "0", which says nothing about what it does when read aloud; the
    // accessible name has to carry the action.
    QCOMPARE(reset->text(), QStringLiteral("0"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(reset);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Zur\u00fccksetzen auf 0"));
}

void tst_Access::eachResultIsSpokenInItsWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("zero, whose breakdown is empty") << "0"
                                                    << "0, Dual 0 0 0 0 0 0 0 0, kein Bit gesetzt";
    QTest::newRow("one") << "1"
                         << "1, Dual 0 0 0 0 0 0 0 1, Addition 1";
    QTest::newRow("the highest bit alone") << "128"
                                           << "128, Dual 1 0 0 0 0 0 0 0, Addition 128";
    // 170 is 128 + 32 + 8 + 2, so set and clear bits alternate and a reversed order of digits
    // would be noticed.
    QTest::newRow("every other bit")
        << "170"
        << "170, Dual 1 0 1 0 1 0 1 0, Addition 128 plus 32 plus 8 plus 2";
    QTest::newRow("all bits") << "255"
                              << "255, Dual 1 1 1 1 1 1 1 1, Addition 128 plus 64 plus 32 plus 16 "
                                 "plus 8 plus 4 plus 2 plus 1";
    // A text not read as written is named before the value it gave.
    QTest::newRow("hex") << "$81"
                         << "$81 ergibt 129, Dual 1 0 0 0 0 0 0 1, Addition 128 plus 1";
    QTest::newRow("leading zeros")
        << "007"
        << "007 ergibt 7, Dual 0 0 0 0 0 1 1 1, Addition 4 plus 2 plus 1";
    QTest::newRow("leading blanks are not named") << "  12"
                                                  << "12, Dual 0 0 0 0 1 1 0 0, Addition 8 plus 4";
    // Whatever cannot be read as 0 to 255 leaves the value 0, so these rows end in the same
    // sentence and differ only in the reason given before it.
    const QString zero = QStringLiteral("0, Dual 0 0 0 0 0 0 0 0, kein Bit gesetzt");
    QTest::newRow("not a number") << "abc"
                                  << "abc ist keine Zahl von 0 bis 255, also " + zero;
    // A number that is too large counts as 0 and is not cut down to its low eight bits, which
    // would give 44 here.
    QTest::newRow("out of range") << "300"
                                  << "300 ist keine Zahl von 0 bis 255, also " + zero;
    QTest::newRow("negative") << "-1"
                              << "-1 ist keine Zahl von 0 bis 255, also " + zero;
    QTest::newRow("empty field") << ""
                                 << "Feld leer, also " + zero;
    // Thirty characters would take long to hear, so the text is not repeated and is called just
    // "Der Text".
    QTest::newRow("long text named in short")
        << QString(30, u'x') << "Der Text ist keine Zahl von 0 bis 255, also " + zero;
}

void tst_Access::eachResultIsSpokenInItsWords()
{
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    showConverter();
    AnnouncementLog log;
    QVERIFY(log.attach());
    // From a value other than the one typed, so that every row changes something.
    enterInField(QStringLiteral("7"));
    // Lets the announcement for 7 appear before the log is cleared; otherwise it could be replaced
    // by the next one or turn up among the results.
    log.settled();
    log.shown.clear();
    enterInField(typed);
    // Comparing with a list of one entry also fails when the right text is spoken twice.
    QCOMPARE(log.settled(), QStringList{spoken});
}

void tst_Access::eachActionIsFollowedByItsResultOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("spoken");
    const QString fortyTwo = QStringLiteral("42, Dual 0 0 1 0 1 0 1 0, Addition 32 plus 8 plus 2");
    QTest::newRow("Return in the field") << "Return" << QStringList{fortyTwo};
    QTest::newRow("keypad Enter in the field") << "Enter" << QStringList{fortyTwo};
    // Text that is typed but not confirmed changes no value yet, so nothing may be spoken.
    QTest::newRow("typing without Return") << "typing" << QStringList{};
    // The test starts from 10, which is 8 + 2. Toggling bit 1 gives 11, and clicking bit 128 gives
    // 138.
    QTest::newRow("Toggle action of a rocker")
        << "toggle" << QStringList{"11, Dual 0 0 0 0 1 0 1 1, Addition 8 plus 2 plus 1"};
    QTest::newRow("Press action of a rocker")
        << "press" << QStringList{"11, Dual 0 0 0 0 1 0 1 1, Addition 8 plus 2 plus 1"};
    QTest::newRow("click on a rocker")
        << "click" << QStringList{"138, Dual 1 0 0 0 1 0 1 0, Addition 128 plus 8 plus 2"};
    QTest::newRow("reset button") << "reset"
                                  << QStringList{"0, Dual 0 0 0 0 0 0 0 0, kein Bit gesetzt"};
}

void tst_Access::eachActionIsFollowedByItsResultOnce()
{
    QFETCH(QString, action);
    QFETCH(QStringList, spoken);
    showConverter();
    AnnouncementLog log;
    QVERIFY(log.attach());
    // The window's first showing says nothing.
    QCOMPARE(log.settled(), QStringList());
    // Sets the common starting value 10; its own announcement is waited for and then thrown away.
    enterInField(QStringLiteral("10"));
    log.settled();
    log.shown.clear();
    auto *field = converterControl<QLineEdit>("Edit1");

    if (action == QLatin1String("Return"))
        enterInField(QStringLiteral("42"), Qt::Key_Return);
    else if (action == QLatin1String("Enter"))
        enterInField(QStringLiteral("42"), Qt::Key_Enter);
    else if (action == QLatin1String("typing"))
        enterInField(QStringLiteral("42"), Qt::Key_unknown);
    else if (action == QLatin1String("toggle"))
        doRockerAction(1, QAccessibleActionInterface::toggleAction());
    else if (action == QLatin1String("press"))
        doRockerAction(1, QAccessibleActionInterface::pressAction());
    else if (action == QLatin1String("click"))
        QTest::mouseClick(rockerFor(128), Qt::LeftButton);
    else if (action == QLatin1String("reset"))
        QTest::mouseClick(converterControl<QPushButton>("SpeedButton1"), Qt::LeftButton);

    QCOMPARE(log.settled(), spoken);
    // Speaking moves nothing.
    QCOMPARE(QApplication::focusWidget(), field);
}

void tst_Access::resultsAreSpokenFromAStatusBarNobodySees()
{
    showConverter();
    AnnouncementLog log;
    QVERIFY(log.attach());
    // Orca names a notification as such, unless it stands in a status bar.
    QAccessibleInterface *bar = log.notification()->parent();
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->parent()->object(), Form1);
    enterInField(QStringLiteral("0"));
    QCOMPARE(log.settled().size(), 1);
    for (QAccessibleInterface *face : {bar, log.notification()}) {
        auto *widget = qobject_cast<QWidget *>(face->object());
        QVERIFY(widget);
        // An empty size keeps both widgets out of sight although they count as shown, which the
        // log needs and has just recorded. Without a focus policy, Tab does not stop at them
        // either.
        QVERIFY(widget->size().isEmpty());
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }
}

void tst_Access::quickChangesEndInOneAnnouncementOfTheLast()
{
    showConverter();
    AnnouncementLog log;
    QVERIFY(log.attach());
    // The steps lead from 10 to 11, then 9 as bit 2 goes off, 13 with bit 4 and 141 with bit 128.
    // They follow one another without a pause, so just the last value is spoken.
    enterInField(QStringLiteral("10"));
    QTest::mouseClick(rockerFor(1), Qt::LeftButton);
    doRockerAction(2, QAccessibleActionInterface::toggleAction());
    QTest::mouseClick(rockerFor(4), Qt::LeftButton);
    doRockerAction(128, QAccessibleActionInterface::pressAction());
    QCOMPARE(log.settled(),
             QStringList{"141, Dual 1 0 0 0 1 1 0 1, Addition 128 plus 8 plus 4 plus 1"});

    // A change after a pause is spoken in its turn.
    QTest::mouseClick(rockerFor(128), Qt::LeftButton);
    // The log was not cleared, so the first entry is expected again. Switching bit 128 off takes
    // 141 back to 13.
    QCOMPARE(log.settled(),
             QStringList({"141, Dual 1 0 0 0 1 1 0 1, Addition 128 plus 8 plus 4 plus 1",
                          "13, Dual 0 0 0 0 1 1 0 1, Addition 8 plus 4 plus 1"}));
}

void tst_Access::eachRockersKeyTogglesItAsAClickDoes_data()
{
    QTest::addColumn<int>("placeValue");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("toggled");
    // From 170, 1 0 1 0 1 0 1 0.
    const struct
    {
        // Each expected value is 170 with one bit flipped: bit 128 is set, so its rocker gives 42,
        // while bit 64 is clear and gives 234.
        int placeValue;
        const char *toggled;
    } rows[] = {{128, "42"}, {64, "234"}, {32, "138"}, {16, "186"},
                {8, "162"},  {4, "174"},  {2, "168"},  {1, "171"}};
    // The keys count positions from the left, so Alt+1 belongs to bit 128 and Alt+8 to bit 1.
    int position = 1;
    for (const auto &row : rows) {
        QTest::addRow("Bit %d", row.placeValue)
            << row.placeValue << QStringLiteral("Alt+%1").arg(position++)
            << QString::fromLatin1(row.toggled);
    }
}

void tst_Access::eachRockersKeyTogglesItAsAClickDoes()
{
    QFETCH(int, placeValue);
    QFETCH(QString, binding);
    QFETCH(QString, toggled);
    showConverter();
    AnnouncementLog log;
    QVERIFY(log.attach());
    auto *field = converterControl<QLineEdit>("Edit1");
    enterInField(QStringLiteral("170"));
    log.settled();
    log.shown.clear();

    // The key a screen reader names is the one that works.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(rockerFor(placeValue));
    QAccessibleActionInterface *actions = face->actionInterface();
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
             QStringList{binding});
    // The action listed first must report the same key, since a screen reader may ask about that
    // one rather than about the toggle.
    QCOMPARE(actions->keyBindingsForAction(actions->actionNames().constFirst()),
             QStringList{binding});
    // The sequence pressed is parsed from the reported text, so a binding that is announced but
    // not installed fails here.
    const QKeySequence key = QKeySequence::fromString(binding, QKeySequence::NativeText);

    QSignalSpy changed(rockerFor(placeValue), &TRockerL::toggled);
    QTest::keySequence(field, key);
    // A bit that is set in 170 must now be off and a clear one on: 170 & 128 is not zero, so the
    // rocker for 128 is expected unchecked.
    QCOMPARE(rockerFor(placeValue)->Checked(), !(170 & placeValue));
    QCOMPARE(field->text(), toggled);
    QCOMPARE(converterControl<QLabel>("Label1")->text(),
             QStringLiteral("Dual: ") + ByteToBin(std::uint8_t(toggled.toInt())));
    // The expected words come from the converter's own function here; the words themselves are
    // checked literally in eachResultIsSpokenInItsWords.
    QCOMPARE(log.settled(), QStringList{SpokenResult(std::uint8_t(toggled.toInt()))});

    // From the other control the keyboard reaches too, and back.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), converterControl<QPushButton>("Button1"));
    // Flipping the same bit a second time restores 170, whichever rocker the row is about.
    QTest::keySequence(QApplication::focusWidget(), key);
    QCOMPARE(field->text(), QStringLiteral("170"));
    QCOMPARE(converterControl<QLabel>("Label13")->text(),
             QStringLiteral("Addition: 128 + 32 + 8 + 2"));
    // Two key presses, two changes: a higher count would mean that one press toggled the rocker
    // more than once.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!Form2->isVisible());
}

void tst_Access::copyAndRestoreAreConfirmed()
{
    showViewerActive();
    AnnouncementLog log;
    QVERIFY(log.attach(Form2));
    QPushButton *copy = viewerButton("Button1");
    // Nothing is selected yet, so the button copies the whole text and says so.
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(log.settled(), QStringList{"Alles kopiert"});

    // Selecting a single character is enough to make the same button copy the selection and use
    // the other wording.
    QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(log.settled(), QStringList({"Alles kopiert", "Markierung kopiert"}));

    log.shown.clear();
    // The text must differ from the original first, because the restore button is enabled only by
    // an edit.
    QTest::keyClick(editor(), Qt::Key_X);
    QTest::mouseClick(viewerButton("Button2"), Qt::LeftButton);
    QCOMPARE(log.settled(), QStringList{"Original-Code wiederhergestellt"});
}

void tst_Access::eachMatchIsReadWithItsLine()
{
    showViewerActive();
    AnnouncementLog log;
    QVERIFY(log.attach(Form2));
    TFindDialog *dialog = openFindDialog();
    QLineEdit *field = dialog->findChild<QLineEdit *>();
    QPushButton *findNext = dialogButton(dialog, QStringLiteral("Weitersuchen"));
    QTest::keyClicks(field, QStringLiteral("StdCtrls"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(
        log.settled(),
        QStringList{"Zeile 6, Windows, SysUtils, Classes, Forms, RockerL, Controls, StdCtrls,"});

    log.shown.clear();
    // Selects the old search text so that typing replaces it and does not append to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("begin"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(log.settled(), QStringList{"Zeile 61, begin"});
    // Quick presses end in the line of the last match.
    QTest::mouseClick(findNext, Qt::LeftButton);
    // The match reached by the first of these two clicks gets no entry of its own, because the
    // second click follows before it is spoken.
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(log.settled(), QStringList({"Zeile 61, begin", "Zeile 106, begin"}));

    // Of a long line, the part from a little before the match.
    log.shown.clear();
    TRichEdit *re = editor();
    const QString filler = QString(25, u'a') + u' ';
    // Ten fillers of 26 characters stand on each side, so the line has 260 + 7 + 260 = 527
    // characters and the match lies in its middle.
    re->setLinesText(filler.repeated(10) + QStringLiteral("target ") + filler.repeated(10));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("target"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    QCOMPARE(re->selText(), QStringLiteral("target"));
    const QStringList spoken = log.settled();
    QCOMPARE(spoken.size(), 1);
    QVERIFY2(spoken.first().startsWith(QStringLiteral("Zeile 1, ")), qPrintable(spoken.first()));
    // The blanks on both sides show that the spoken part reaches beyond the match in both
    // directions and does not cut into it.
    QVERIFY2(spoken.first().contains(QStringLiteral(" target ")), qPrintable(spoken.first()));
    // Far below the 527 characters of the line, so the test fails if the line is read out whole.
    QVERIFY2(spoken.first().size() < 140, qPrintable(spoken.first()));
}

int main(int argc, char **argv)
{
    // The program's own application class has to exist before the first test, as init and cleanup
    // reach it through TApplication::instance(). That is why main is written out here: the usual
    // Qt Test macro would create a plain QApplication.
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Access test;
    // The result is not zero when a test failed, and it becomes the exit code that a test runner
    // looks at.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_access.moc"
