// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "viewer/form2.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// Separators carry no text to compare and are left out; the rest keeps the menu's order, so a
// moved entry fails a comparison just as a missing one does.
QStringList textsOf(const QMenu *menu)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// The texts of the menu that a right-click on the widget pops up, whether the widget opens
// it and returns or waits in it until it is closed.
QStringList rightClickMenuOf(QWidget *widget)
{
    QStringList texts;
    // Without an open menu this does nothing, so it can be called a second time. Closing the menu
    // also ends the loop of a widget that waits in it, and only then does sendEvent below return.
    const auto readAndClose = [&texts] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            texts = textsOf(menu);
            menu->close();
        }
    };
    // Fires only inside a menu's own loop; goes when this returns.
    QTimer inMenuLoop;
    inMenuLoop.setSingleShot(true);
    QObject::connect(&inMenuLoop, &QTimer::timeout, readAndClose);
    // Started before the event is sent: if the widget waits in its menu, that inner loop fires the
    // timer. If the menu is merely popped up, no event loop has run by the time sendEvent returns,
    // so the texts are still empty and the direct call reads them.
    inMenuLoop.start(0);
    const QPoint inside = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &event);
    if (texts.isEmpty())
        readAndClose();
    return texts;
}

// Each entry is the text with its mnemonic sign, a tab and the shortcut, so a German word beside
// an English "Ctrl" fails too. The entry for deleting has no shortcut and hence no tab.
const QStringList editMenu{
    QStringLiteral("&R\u00fcckg\u00e4ngig\tStrg+Z"), QStringLiteral("Wieder&herstellen\tStrg+Y"),
    QStringLiteral("&Ausschneiden\tStrg+X"),         QStringLiteral("&Kopieren\tStrg+C"),
    QStringLiteral("Einf&\u00fcgen\tStrg+V"),        QStringLiteral("L\u00f6schen"),
    QStringLiteral("Alles ausw\u00e4hlen\tStrg+A")};

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the whole class, so the forms and the translation carry over from one test to
    // the next. The tests run in the order declared here, and the first one shows both windows and
    // waits for the German texts the others expect.
    void initTestCase();
    void cleanupTestCase();

    void theTranslationComesOnceTheConverterWindowIsOnTheScreen();

    void theDecimalFieldsMenuIsGerman();
    void theEditorsMenusAreGerman();
    void standardButtonsAreGerman();
};

void tst_Translations::initTestCase()
{
    CreateBitrava(*TApplication::instance());
}

void tst_Translations::cleanupTestCase()
{
    TApplication::instance()->DestroyForms();
}

void tst_Translations::theTranslationComesOnceTheConverterWindowIsOnTheScreen()
{
    // Looks the text up afresh on each call, so the same lambda gives "Cancel" before the
    // translation is there and "Abbrechen" after it.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // Showing the window needs none of Qt's own texts.
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    // Retried while events are handled, since the translation may arrive a little after the window
    // is exposed.
    QTRY_COMPARE(cancel(), QStringLiteral("Abbrechen"));
    Form1->Button1Click(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
}

void tst_Translations::theDecimalFieldsMenuIsGerman()
{
    auto *field = Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QVERIFY(field);
    QCOMPARE(rightClickMenuOf(field), editMenu);
}

void tst_Translations::theEditorsMenusAreGerman()
{
    auto *editor = Form2->findChild<QTextEdit *>(QStringLiteral("re"));
    QVERIFY(editor);
    // The editing menu Qt keeps for the editor, though the viewer pops up its own copy menu.
    const std::unique_ptr<QMenu> standard(editor->createStandardContextMenu());
    // The menu belongs to the caller, hence the unique_ptr. It is read without being shown.
    QCOMPARE(textsOf(standard.get()), editMenu);

    const QStringList scrolling{QStringLiteral("Hierher scrollen"),
                                QStringLiteral("Anfang"),
                                QStringLiteral("Ende"),
                                QStringLiteral("Eine Seite nach oben"),
                                QStringLiteral("Eine Seite nach unten"),
                                QStringLiteral("Nach oben scrollen"),
                                QStringLiteral("Nach unten scrollen")};
    QCOMPARE(rightClickMenuOf(editor->verticalScrollBar()), scrolling);
}

void tst_Translations::standardButtonsAreGerman()
{
    // The buttons take their texts as the box is made, so it has to be built after the translation
    // has come.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close |
                         QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(box.button(QDialogButtonBox::Close)->text(), QStringLiteral("Schlie\u00dfen"));
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nein"));
}

int main(int argc, char **argv)
{
    // German whatever the desktop's language.
    qputenv("LC_ALL", "C");
    // Both variables must be set before the application object is made, because Qt reads the
    // locale while it starts.
    qputenv("LANGUAGE", "en");
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Translations test;
    // The result is the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
