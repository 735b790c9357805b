// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application.h"
#include "platform/finddialog.h"
#include "platform/richedit.h"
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

template <class Control> Control *converterControl(const char *name)
{
    return Form1->findChild<Control *>(QLatin1String(name));
}

QWidget *windowOf(const QString &which)
{
    return which == QLatin1String("converter") ? static_cast<QWidget *>(Form1) : Form2;
}

QPushButton *buttonOf(const QString &which, const QString &name)
{
    return windowOf(which)->findChild<QPushButton *>(name);
}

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
    QWidget *first = window->focusWidget();
    for (QWidget *at = first; at;) {
        reached << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = window->focusWidget();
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

TFindDialog *openFindDialog()
{
    QTest::mouseClick(viewerButton("Button3"), Qt::LeftButton);
    auto *dialog = Form2->findChild<TFindDialog *>(QStringLiteral("FindDialog1"));
    if (dialog && !QTest::qWaitForWindowActive(dialog))
        return nullptr;

    return dialog;
}

QPushButton *dialogButton(TFindDialog *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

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
};

void tst_Access::init()
{
    CreateBitrava(*TApplication::instance());
}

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
    QVERIFY(tabCycle(form).contains(pushButton));
    while (form->focusWidget() != pushButton)
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);

    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    pressKey(Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
}

void tst_Access::enterInTheDecimalFieldKeepsItsOwnMeaning()
{
    showConverter();
    auto *field = converterControl<QLineEdit>("Edit1");
    QCOMPARE(Form1->focusWidget(), field);
    QSignalSpy shown(converterControl<QPushButton>("Button1"), &QPushButton::clicked);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("170"));
        QTest::keyClick(field, key);
        QVERIFY(converterControl<TRockerL>("RockerL1")->Checked());
        QCOMPARE(field->text(), QStringLiteral("170"));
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
    QVERIFY(reset->isEnabled());
    QVERIFY(!tabCycle(Form1).contains(reset));
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(!reset->hasFocus());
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
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Bitrava "));
    }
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
    QVERIFY(face->state().invisible);

    QTest::mouseClick(converterControl<TRockerL>("RockerL8"), Qt::LeftButton);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Addition: 1"));
    QVERIFY(!face->state().invisible);

    QTest::mouseClick(converterControl<QPushButton>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(breakdown->text(), QString());
    QVERIFY(face->state().invisible);
}

void tst_Access::rockersStayCheckBoxesWithAToggle()
{
    showConverter();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form1);
    QStringList names;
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
    QVERIFY2(texts.contains(QStringLiteral("Bis zum Ende durchsucht")),
             qPrintable(texts.join('|')));
}

void tst_Access::resetButtonIsNamedForWhatItDoes()
{
    auto *reset = converterControl<QPushButton>("SpeedButton1");
    QCOMPARE(reset->text(), QStringLiteral("0"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(reset);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Zur\u00fccksetzen auf 0"));
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Access test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_access.moc"
