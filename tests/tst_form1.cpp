// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "rocker/rockerl.h"
#include "viewer/form2.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// Gives null if no rocker has that name. The tests count on numbers 1 to 8 and use the result
// unchecked.
TRockerL *rocker(int n)
{
    return Form1->findChild<TRockerL *>(QStringLiteral("RockerL%1").arg(n));
}

template <class Control> Control *control(const char *name)
{
    // The type is part of the search: a control of this name but of another class gives null.
    return Form1->findChild<Control *>(QString::fromLatin1(name));
}

QLineEdit *edit()
{
    return control<QLineEdit>("Edit1");
}

QLabel *label(int n)
{
    return Form1->findChild<QLabel *>(QStringLiteral("Label%1").arg(n));
}

QPushButton *resetButton()
{
    return control<QPushButton>("SpeedButton1");
}

QPushButton *sourceButton()
{
    return control<QPushButton>("Button1");
}

// What the rockers say, worked out from their states alone.
struct RockerReading
{
    int value = 0;
    QString bits;
    QString breakdown;
};

// Works without the converter's labels and field, so it can serve as the measure for them. With
// rockers 1, 3, 5 and 7 on it gives 170, "10101010" and "Addition: 128 + 32 + 8 + 2".
RockerReading readRockers()
{
    RockerReading reading;
    QStringList terms;
    for (int n = 1; n <= 8; ++n) {
        // The rockers run from the highest bit to the lowest: rocker 1 stands for 128 and rocker 8
        // for 1.
        const int placeValue = 1 << (8 - n);
        const bool on = rocker(n)->Checked();
        reading.bits += on ? QLatin1Char('1') : QLatin1Char('0');
        if (on) {
            reading.value += placeValue;
            terms << QString::number(placeValue);
        }
    }
    // With all rockers off the breakdown stays empty, without the word in front, which is what the
    // label must show for 0.
    if (!terms.isEmpty())
        reading.breakdown = QStringLiteral("Addition: ") + terms.join(QStringLiteral(" + "));
    return reading;
}

// Sends real key presses, so the field takes the same path as for a user. An empty text just
// clears it, and Enter is left to the caller.
void typeIntoField(const QString &text)
{
    QLineEdit *field = edit();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void clickRocker(int n)
{
    TRockerL *target = rocker(n);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// Clicks only those rockers that differ, so it works from any starting value. From 0, the value 3
// (00000011) takes clicks on rockers 7 and 8. The window should be shown first, as the callers do.
void setValueByRockers(int value)
{
    for (int n = 1; n <= 8; ++n) {
        if (rocker(n)->Checked() != bool(value & (1 << (8 - n))))
            clickRocker(n);
    }
}

} // namespace

// The window's fields, the rockers and the labels describe one value, the reset button is
// enabled exactly when that value is not 0, and every label shows its whole text.
#define VERIFY_CONSISTENT() QVERIFY(consistent())

class tst_Form1 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void definitionStoresRockersOnAndOffAndBindsOnlyTheFirst();
    void rockersLookAlikeAsMetalRockersWithTheirLedBelow();
    void everyPressTogglesAndTheHandShowsAllOver();
    void startUpShowsZeroWithEverythingOff();
    void scalingMovesControlsAndKeepsRockerSize_data();
    void scalingMovesControlsAndKeepsRockerSize();
    void enterInTheFieldSetsTheRockers_data();
    void enterInTheFieldSetsTheRockers();
    void enterNeverReachesTheField();
    void keypadEnterWorksLikeReturn();
    void clickingRocker8FromZeroGivesOne();
    void clickingRockersAddsUpTheirPlaceValues();
    void clickOverwritesTypedTextWithTheRockersValue();
    void rockerSetInCodeWhileHiddenChangesNothing();
    void resetButtonClearsEverythingAndDisablesItself();
    void resetButtonNeverTakesTheFocus();
    void tabGoesFromFieldToSourceButtonAndBack();
    void sourceButtonCentresTheViewer_data();
    void sourceButtonCentresTheViewer();
    void accessibleNamesTellWhatEachControlIs();
    void labelsUseTheirColoursAndFonts();

private:
    void showWindow();
    void verifyConsistent();
    // Lets a test stop at the line that asked. Checks that fail inside verifyConsistent() leave
    // that method alone and would let the test run on.
    bool consistent();
};

void tst_Form1::init()
{
    CreateBitrava(*TApplication::instance());
    QVERIFY(Form1);
    QVERIFY(Form2);
}

void tst_Form1::cleanup()
{
    TApplication::instance()->DestroyForms();
}

void tst_Form1::showWindow()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

// Compares the labels and the reset button with the rockers. The decimal field is left out on
// purpose, since it may rightly hold another spelling of the value, such as $FF or 007.
void tst_Form1::verifyConsistent()
{
    const RockerReading rockers = readRockers();
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: ") + rockers.bits);
    QCOMPARE(label(13)->text(), rockers.breakdown);
    QCOMPARE(resetButton()->isEnabled(), rockers.value != 0);
    // These two labels change their text with the value, so their room is measured again each
    // time.
    for (int n : {1, 13}) {
        QVERIFY2(label(n)->width() >= label(n)->sizeHint().width(),
                 qPrintable(QStringLiteral("Label%1 cuts its text").arg(n)));
        // right() is the last column inside the label, so it must be smaller than the window's
        // width and not merely equal to it.
        QVERIFY2(label(n)->geometry().right() < Form1->width(),
                 qPrintable(QStringLiteral("Label%1 runs out of the window").arg(n)));
    }
}

bool tst_Form1::consistent()
{
    verifyConsistent();
    // True as long as nothing in the current test has failed, so an earlier failure makes it false
    // as well.
    return !QTest::currentTestFailed();
}

void tst_Form1::definitionStoresRockersOnAndOffAndBindsOnlyTheFirst()
{
    // The window as its definition leaves it, before FormCreate switches everything off.
    TForm1 defined;
    for (int n = 1; n <= 8; ++n) {
        // Searches this second window and not Form1, whose rockers are already switched off.
        const auto *stored = defined.findChild<TRockerL *>(QStringLiteral("RockerL%1").arg(n));
        QVERIFY(stored);
        // Rockers 1, 3, 5 and 7 are stored on, the pattern 10101010.
        QCOMPARE(stored->Checked(), n % 2 == 1);
        QCOMPARE(bool(stored->OnChange), n == 1);
    }
    // The size before scaling. Times 199/200 it is 294.52 by 310.44, rounded the 295 by 310 that
    // startUpShowsZeroWithEverythingOff() expects.
    QCOMPARE(defined.size(), QSize(296, 312));
}

void tst_Form1::rockersLookAlikeAsMetalRockersWithTheirLedBelow()
{
    // On the converter's background, which shows through the rockers' rounded corners.
    QWidget holder;
    holder.setPalette(Form1->palette());
    // A single rocker set up by hand is the pattern for all eight. The holder owns it and deletes
    // it at the end.
    auto *metal = new TRockerL(&holder);
    metal->setColorOff(TRockerL::rckMetal);
    metal->setColorOn(TRockerL::rckMetal);
    metal->setSize(TRockerL::rckNormal);
    metal->setKind(TRockerL::rckVertical);
    metal->setLED(true);
    metal->setLEDLeftTop(false);
    for (const TRockerL::TRckSwitch state : {TRockerL::rckOff, TRockerL::rckOn}) {
        metal->setSwitch(state);
        const QImage expected = metal->grab().toImage();
        for (int n = 1; n <= 8; ++n) {
            // Form1 is not shown here, so setting the rockers does not run through the converter.
            rocker(n)->setSwitch(state);
            QVERIFY2(rocker(n)->grab().toImage() == expected,
                     qPrintable(QStringLiteral("RockerL%1 %2").arg(n).arg(state)));
        }
    }
}

void tst_Form1::everyPressTogglesAndTheHandShowsAllOver()
{
    showWindow();
    QWindow *window = Form1->windowHandle();
    for (int n = 1; n <= 8; ++n) {
        TRockerL *r = rocker(n);
        // The top end, the middle and the LED at the bottom.
        for (const int y : {2, r->height() / 2, r->height() - 3}) {
            // Changed into the window's coordinates because the events below go to the window and
            // not to the rocker. Qt then looks up the widget under the point, so something lying
            // over the rocker would be noticed.
            const QPoint at = r->mapTo(Form1, QPoint(r->width() / 2, y));
            QTest::mouseMove(window, at);
            QCOMPARE(r->cursor().shape(), Qt::PointingHandCursor);
            // Compared with the state before each press, because a rocker is pressed three times:
            // on, off and on again. Each one stays on, and the last check sees the value 255.
            const bool wasOn = r->Checked();
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            QVERIFY2(r->Checked() != wasOn,
                     qPrintable(QStringLiteral("RockerL%1 at %2").arg(n).arg(y)));
            VERIFY_CONSISTENT();
        }
    }
}

void tst_Form1::startUpShowsZeroWithEverythingOff()
{
    QCOMPARE(Form1->size(), QSize(295, 310));
    // Equal limits mean that the user cannot change the window's size.
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    // The blank at the end belongs to the title.
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Bitrava "));
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowCloseButtonHint);
    showWindow();
    for (int n = 1; n <= 8; ++n) {
        QVERIFY2(!rocker(n)->Checked(), qPrintable(QStringLiteral("RockerL%1 is on").arg(n)));
        // The tags count from 0 while the names count from 1.
        QCOMPARE(rocker(n)->Tag(), n - 1);
    }
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: 00000000"));
    QCOMPARE(edit()->text(), QStringLiteral("0"));
    QCOMPARE(label(13)->text(), QString());
    QVERIFY(!resetButton()->isEnabled());
    QCOMPARE(Form1->palette().color(QPalette::Window), QColor(0xDD, 0xDD, 0xDD));
    VERIFY_CONSISTENT();
}

// The three rockers lie at different places but are all 26 by 58: scaling moves them and leaves
// their size alone.
void tst_Form1::scalingMovesControlsAndKeepsRockerSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("first rocker") << "RockerL1" << QRect(47, 29, 26, 58);
    QTest::newRow("fourth rocker") << "RockerL4" << QRect(124, 29, 26, 58);
    QTest::newRow("last rocker") << "RockerL8" << QRect(228, 29, 26, 58);
    QTest::newRow("decimal field") << "Edit1" << QRect(109, 171, 91, 24);
    QTest::newRow("reset button") << "SpeedButton1" << QRect(213, 171, 23, 22);
    QTest::newRow("source button") << "Button1" << QRect(73, 250, 158, 25);
}

void tst_Form1::scalingMovesControlsAndKeepsRockerSize()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Looked up as a plain QWidget, so one table can hold rockers, fields and buttons.
    const QWidget *widget = Form1->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

// Before is set by clicking the rockers, so most rows start from a value that Enter has to
// replace. The field's text is rewritten to 0 for a number outside 0 to 255. A text that can be
// read keeps its spelling, and so does one that cannot, though it counts as 0.
void tst_Form1::enterInTheFieldSetsTheRockers_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("fieldAfter");
    QTest::newRow("170") << 0 << "170" << 170 << "170";
    QTest::newRow("255 from 170") << 170 << "255" << 255 << "255";
    QTest::newRow("85 from 170") << 170 << "85" << 85 << "85";
    QTest::newRow("out of range 300") << 170 << "300" << 0 << "0";
    // Starts from 3, so that the fall to 0 can be seen on rockers 7 and 8.
    QTest::newRow("negative") << 3 << "-1" << 0 << "0";
    QTest::newRow("hex with dollar keeps its text") << 0 << "$FF" << 255 << "$FF";
    QTest::newRow("leading zeros keep their text") << 255 << "007" << 7 << "007";
    QTest::newRow("leading blank") << 0 << " 12" << 12 << " 12";
    QTest::newRow("unreadable keeps its text") << 170 << "abc" << 0 << "abc";
    QTest::newRow("empty field stays empty") << 170 << "" << 0 << "";
    QTest::newRow("empty field from zero") << 0 << "" << 0 << "";
}

void tst_Form1::enterInTheFieldSetsTheRockers()
{
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, fieldAfter);
    showWindow();
    setValueByRockers(before);
    // Makes sure of the starting point; otherwise a row could pass without Enter having changed
    // anything.
    QCOMPARE(readRockers().value, before);
    VERIFY_CONSISTENT();

    typeIntoField(typed);
    // The field must take each character as typed, letters and signs too. Reading the number is
    // left to Enter.
    QCOMPARE(edit()->text(), typed);
    QTest::keyClick(edit(), Qt::Key_Return);

    QCOMPARE(readRockers().value, value);
    QCOMPARE(edit()->text(), fieldAfter);
    VERIFY_CONSISTENT();
}

void tst_Form1::enterNeverReachesTheField()
{
    showWindow();
    // The spy has to be there before the key is pressed. A count of 0 together with the new value
    // shows that the key was handled before the line edit could act on it.
    QSignalSpy returns(edit(), &QLineEdit::returnPressed);
    typeIntoField(QStringLiteral("170"));
    QTest::keyClick(edit(), Qt::Key_Return);
    QCOMPARE(returns.count(), 0);
    QCOMPARE(readRockers().value, 170);
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: 10101010"));
    QCOMPARE(label(13)->text(), QStringLiteral("Addition: 128 + 32 + 8 + 2"));
    QVERIFY(resetButton()->isEnabled());
    VERIFY_CONSISTENT();
}

void tst_Form1::keypadEnterWorksLikeReturn()
{
    showWindow();
    typeIntoField(QStringLiteral("x1F"));
    // The keypad sends Key_Enter, a different code from the Key_Return of the main keys, so it
    // needs a test of its own.
    QTest::keyClick(edit(), Qt::Key_Enter, Qt::KeypadModifier);
    // x1F is read as hexadecimal: 16 + 15 = 31, which switches on rockers 4 to 8.
    QCOMPARE(readRockers().value, 31);
    QCOMPARE(edit()->text(), QStringLiteral("x1F"));
    VERIFY_CONSISTENT();
}

void tst_Form1::clickingRocker8FromZeroGivesOne()
{
    showWindow();
    clickRocker(8);
    QVERIFY(rocker(8)->Checked());
    QCOMPARE(edit()->text(), QStringLiteral("1"));
    QCOMPARE(label(13)->text(), QStringLiteral("Addition: 1"));
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: 00000001"));
    QVERIFY(resetButton()->isEnabled());
    VERIFY_CONSISTENT();
}

// The field runs through 128, 160, 164 and 165 on the way up and through 37, 5, 1 and 0 on the way
// down, always worked out here without reading the window.
void tst_Form1::clickingRockersAddsUpTheirPlaceValues()
{
    showWindow();
    int expected = 0;
    for (int n : {1, 3, 6, 8}) {
        clickRocker(n);
        expected += 1 << (8 - n);
        QCOMPARE(edit()->text(), QString::number(expected));
        VERIFY_CONSISTENT();
    }
    for (int n : {1, 3, 6, 8}) {
        clickRocker(n);
        expected -= 1 << (8 - n);
        QCOMPARE(edit()->text(), QString::number(expected));
        VERIFY_CONSISTENT();
    }
    // Back at 0 by single clicks, the reset button must be as it was at the start.
    QVERIFY(!resetButton()->isEnabled());
}

void tst_Form1::clickOverwritesTypedTextWithTheRockersValue()
{
    showWindow();
    typeIntoField(QStringLiteral("170"));
    QTest::keyClick(edit(), Qt::Key_Return);
    // Typed but not confirmed with Enter, so the rockers still stand at 170.
    typeIntoField(QStringLiteral("99"));
    clickRocker(8);
    // 170 from the rockers plus 1 for rocker 8. Starting from the typed 99, or joining the digits,
    // would give something else.
    QCOMPARE(edit()->text(), QStringLiteral("171"));
    QCOMPARE(readRockers().value, 171);
    VERIFY_CONSISTENT();
}

void tst_Form1::rockerSetInCodeWhileHiddenChangesNothing()
{
    // The test rests on this: the same calls on a visible window would be another case.
    QVERIFY(!Form1->isVisible());
    rocker(3)->setChecked(true);
    rocker(8)->setSwitch(TRockerL::rckOn);
    QCOMPARE(edit()->text(), QStringLiteral("0"));
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: 00000000"));
    QCOMPARE(label(13)->text(), QString());
    QVERIFY(!resetButton()->isEnabled());

    // Nor did the bit string take them in: the first click after showing starts from zero.
    showWindow();
    clickRocker(1);
    // Had the two rockers been counted, the sum would be 128 + 32 + 1 = 161. They do stay on
    // themselves, so the labels and the rockers differ here and VERIFY_CONSISTENT() is not used.
    QCOMPARE(edit()->text(), QStringLiteral("128"));
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: 10000000"));
}

void tst_Form1::resetButtonClearsEverythingAndDisablesItself()
{
    showWindow();
    typeIntoField(QStringLiteral("$FF"));
    QTest::keyClick(edit(), Qt::Key_Return);
    QCOMPARE(readRockers().value, 255);
    QVERIFY(resetButton()->isEnabled());

    QTest::mouseClick(resetButton(), Qt::LeftButton);
    QCOMPARE(readRockers().value, 0);
    QCOMPARE(edit()->text(), QStringLiteral("0"));
    QCOMPARE(label(1)->text(), QStringLiteral("Dual: 00000000"));
    QCOMPARE(label(13)->text(), QString());
    QVERIFY(!resetButton()->isEnabled());
    VERIFY_CONSISTENT();

    // A second press, now on the disabled button, must change nothing.
    QTest::mouseClick(resetButton(), Qt::LeftButton);
    QCOMPARE(edit()->text(), QStringLiteral("0"));
    VERIFY_CONSISTENT();
}

void tst_Form1::resetButtonNeverTakesTheFocus()
{
    showWindow();
    Form1->activateWindow();
    // The application has a focus widget only while one of its windows is active.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    edit()->setFocus();
    // Switches on a bit, because at 0 the reset button is disabled and a press would prove
    // nothing.
    clickRocker(2);
    QCOMPARE(resetButton()->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(resetButton(), Qt::LeftButton);
    QCOMPARE(readRockers().value, 0);
    QCOMPARE(QApplication::focusWidget(), edit());
}

void tst_Form1::tabGoesFromFieldToSourceButtonAndBack()
{
    showWindow();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Tried repeatedly, since the focus may arrive a little after the window became active.
    QTRY_COMPARE(QApplication::focusWidget(), edit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sourceButton());
    // The second Tab comes back to the field, so the chain has two stops: neither the rockers nor
    // the reset button take part.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit());
}

// Each row leaves the viewer in another state before the source button is pressed again; "none"
// presses it for the first time.
void tst_Form1::sourceButtonCentresTheViewer_data()
{
    QTest::addColumn<QString>("disturbance");
    QTest::newRow("first show") << "none";
    QTest::newRow("after moving") << "move";
    QTest::newRow("after resizing") << "resize";
    QTest::newRow("after minimising") << "minimise";
    QTest::newRow("after maximising") << "maximise";
    QTest::newRow("after closing") << "close";
}

void tst_Form1::sourceButtonCentresTheViewer()
{
    QFETCH(QString, disturbance);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Makes sure that the screen described in main() is really the one in use.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCOMPARE(screen.size(), QSize(1024, 768));
    // On a screen of 1024 by 768 the corner is (1024 - 700) / 2 = 162 across and (768 - 500) / 2 =
    // 134 down.
    const QPoint expectedCorner(screen.x() + (screen.width() - 700) / 2,
                                screen.y() + (screen.height() - 500) / 2);
    if (screen.size() == QSize(1024, 768))
        QCOMPARE(expectedCorner - screen.topLeft(), QPoint(162, 134));

    showWindow();
    QVERIFY(!Form2->isVisible());
    if (disturbance != QLatin1String("none")) {
        QTest::mouseClick(sourceButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        if (disturbance == QLatin1String("move"))
            Form2->move(10, 20);
        else if (disturbance == QLatin1String("resize"))
            Form2->resize(520, 310);
        else if (disturbance == QLatin1String("minimise"))
            Form2->showMinimized();
        else if (disturbance == QLatin1String("maximise"))
            Form2->showMaximized();
        else if (disturbance == QLatin1String("close"))
            Form2->close();
        // Waits until the disturbance has taken effect, as window changes may arrive later.
        // Without this the second press could meet an untouched viewer and the test would pass for
        // no reason.
        QTRY_VERIFY(Form2->frameGeometry().topLeft() != expectedCorner ||
                    Form2->frameGeometry().size() != QSize(700, 500) ||
                    Form2->windowState() != Qt::WindowNoState || !Form2->isVisible());
    }

    QTest::mouseClick(sourceButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // The state is awaited before the bounds, because a minimised or maximised window has to
    // return to normal before its size counts.
    QTRY_COMPARE(Form2->windowState(), Qt::WindowNoState);
    QTRY_COMPARE(Form2->frameGeometry(), QRect(expectedCorner, QSize(700, 500)));
    QVERIFY(Form1->isVisible());
    VERIFY_CONSISTENT();
}

void tst_Form1::accessibleNamesTellWhatEachControlIs()
{
    showWindow();
    for (int n = 1; n <= 8; ++n) {
        // Named by place value, from "Bit 128" for rocker 1 to "Bit 1" for rocker 8.
        const QString name = QStringLiteral("Bit %1").arg(1 << (8 - n));
        QCOMPARE(rocker(n)->accessibleName(), name);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(rocker(n));
        QVERIFY(face);
        // Asked through the accessibility interface as well, which is what a screen reader gets.
        QCOMPARE(face->text(QAccessible::Name), name);
    }
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Dezimal"));
    // The hint under the field tells what to do with it.
    QCOMPARE(field->text(QAccessible::Description),
             QStringLiteral("Zahl (0..255) eingeben und ENTER dr\u00fccken"));

    QAccessibleInterface *reset = QAccessible::queryAccessibleInterface(resetButton());
    QCOMPARE(reset->text(QAccessible::Name), QStringLiteral("Zur\u00fccksetzen auf 0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(sourceButton())->text(QAccessible::Name),
             QStringLiteral("Source-Code anzeigen"));

    typeIntoField(QStringLiteral("170"));
    QTest::keyClick(edit(), Qt::Key_Return);
    QCOMPARE(QAccessible::queryAccessibleInterface(label(1))->text(QAccessible::Name),
             QStringLiteral("Dual: 10101010"));
    QCOMPARE(QAccessible::queryAccessibleInterface(label(13))->text(QAccessible::Name),
             QStringLiteral("Addition: 128 + 32 + 8 + 2"));
    // The interface was fetched before the typing, so it must report the field's present text and
    // not that of the time it was fetched.
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("170"));
    for (int n = 1; n <= 8; ++n) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(rocker(n));
        QCOMPARE(face->role(), QAccessible::CheckBox);
        // 170 is 10101010, so the rockers with odd numbers are the checked ones.
        QCOMPARE(bool(face->state().checked), n % 2 == 1);
    }
}

void tst_Form1::labelsUseTheirColoursAndFonts()
{
    const QColor green(0x30, 0x77, 0x28);
    QCOMPARE(label(4)->palette().color(QPalette::WindowText), green);
    QCOMPARE(label(3)->palette().color(QPalette::WindowText), green);
    QCOMPARE(label(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Compared with the form's own palette and not with a fixed colour, so this label follows the
    // form.
    QCOMPARE(label(14)->palette().color(QPalette::WindowText),
             Form1->palette().color(QPalette::Dark));
    // The definitions' 8 and 10 points as their stand-in's pixels.
    for (int n = 1; n <= 14; ++n) {
        // Labels 1 and 2 are the bold 10 point ones, which become 13 pixels; the others have 8
        // points and become 10.
        const bool bold = n == 1 || n == 2;
        QCOMPARE(label(n)->font().pixelSize(), bold ? 13 : 10);
        QCOMPARE(label(n)->font().bold(), bold);
        // Label13 holds the breakdown, which is empty while the value is 0.
        if (n != 13)
            QVERIFY2(!label(n)->text().isEmpty(), qPrintable(QString::number(n)));
    }
    // The casts give the list one common type, which the loop needs since a line edit and a button
    // are different classes.
    for (QWidget *widget :
         {static_cast<QWidget *>(edit()), static_cast<QWidget *>(resetButton())}) {
        QCOMPARE(widget->font().pixelSize(), 13);
        QVERIFY(widget->font().bold());
    }
    QCOMPARE(sourceButton()->font().pixelSize(), 10);
    // The hint ends above the source button.
    QVERIFY(label(3)->geometry().bottom() < sourceButton()->y());
}

int main(int argc, char **argv)
{
    // A primary screen of 1024 by 768 pixels for the offscreen platform.
    QTemporaryDir screens;
    // Only a plain "offscreen" is extended. A setting that already carries options, or another
    // platform, is left as it is.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen" && screens.isValid()) {
        const QString path = screens.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        // If the file cannot be written the tests still run, on the platform's own default screen.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "Bitrava", "x": 0, "y": 0, "width": 1024,
                "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            // Closed here so that the whole text is on disk before the platform reads it.
            file.close();
            // Has to happen before the application is created, because Qt reads the variable while
            // starting up. The temporary directory lives until the end of main(), so the file
            // stays as long as the application does.
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
        }
    }
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Form1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
