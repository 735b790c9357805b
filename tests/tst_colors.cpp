// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "platform/forms/colors.h"
#include "viewer/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// A dark desktop palette as a dark theme gives it (Breeze Dark's colours).
QPalette darkDesktop()
{
    // The constructor takes a button and a window colour and derives the other roles from them.
    // The roles set below replace what it works out for text, fields and selections.
    QPalette palette(QColor(0x31, 0x36, 0x3b), QColor(0x31, 0x36, 0x3b));
    const QColor light(0xef, 0xf0, 0xf1);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::HighlightedText, QPalette::ToolTipText})
        palette.setColor(role, light);
    palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    // setColor() without a group writes all three groups, so the disabled greys have to come after
    // the loop, which would otherwise replace them with the light text colour.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x71, 0x73));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x71, 0x73));
    return palette;
}

bool isLight(const QColor &color)
{
    // Lightness is the mean of the largest and the smallest channel, from 0 to 255. The grey 0xdd,
    // 0xdd, 0xdd gives 221 and counts as light; 0x31, 0x36, 0x3b gives (59 + 49) / 2 = 54 and does
    // not.
    return color.lightness() >= 128;
}

template <class Control> Control *control(QWidget *window, const char *name)
{
    // A missing control ends the whole program: QVERIFY can only return from a void function, and
    // the callers use the pointer without a check.
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The colour the control shows a little inside its right edge, away from its text.
QColor insideColour(QWidget *widget)
{
    // grab() paints the widget into a pixmap, so this sees what the style really draws, which can
    // differ from what the palette says.
    return widget->grab().toImage().pixelColor(widget->width() - 5, widget->height() / 2);
}

} // namespace

// The palette and the style belong to the whole application, so each test sets what it needs and
// cleanup() puts the saved ones back. The tests with forms set the palette before CreateBitrava(),
// so that the forms are built under the desktop in question.
class tst_Colors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void theConverterKeepsLightControlsOnADarkDesktop();
    void theViewerFollowsADarkDesktopBesideItsEditor();
    void aLightDesktopLeavesTheConverterItsControls();
    void aDarkStyleStillGivesTheConverterLightControls();
    void aWindowWithoutItsOwnBackgroundFollowsTheDesktop();

private:
    QPalette m_desktop;
    QString m_style;
};

void tst_Colors::initTestCase()
{
    m_desktop = QApplication::palette();
    m_style = QApplication::style()->name();
    // The desktop the tests start from has to be light; if this check fails, QTest runs none of
    // them.
    QVERIFY(isLight(m_desktop.color(QPalette::Window)));
}

void tst_Colors::cleanup()
{
    // The forms go first, so that none of them is restyled while the style and the palette change
    // back.
    TApplication::instance()->DestroyForms();
    if (QApplication::style()->name() != m_style)
        QApplication::setStyle(m_style);
    // Set after the style, so that the saved palette stands whatever the change of style did to
    // the application's.
    QApplication::setPalette(m_desktop);
}

void tst_Colors::theConverterKeepsLightControlsOnADarkDesktop()
{
    QApplication::setPalette(darkDesktop());
    CreateBitrava(*TApplication::instance());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    QCOMPARE(Form1->palette().color(QPalette::Window), QColor(0xdd, 0xdd, 0xdd));
    auto *field = control<QLineEdit>(Form1, "Edit1");
    QVERIFY(isLight(field->palette().color(QPalette::Base)));
    QVERIFY(!isLight(field->palette().color(QPalette::Text)));
    QVERIFY(isLight(insideColour(field)));
    for (const char *name : {"Button1", "SpeedButton1"}) {
        auto *button = control<QPushButton>(Form1, name);
        // Disabled text may be a middling grey, so the text is only asked to be darker than its
        // button, not to be dark by isLight().
        for (auto group : {QPalette::Active, QPalette::Disabled}) {
            QVERIFY2(isLight(button->palette().color(group, QPalette::Button)), name);
            QVERIFY2(button->palette().color(group, QPalette::ButtonText).lightness() <
                         button->palette().color(group, QPalette::Button).lightness(),
                     name);
        }
        QVERIFY2(isLight(insideColour(button)), name);
    }
    // The labels keep the colours their definition gives them, dark on the light window.
    QCOMPARE(control<QLabel>(Form1, "Label3")->palette().color(QPalette::WindowText),
             QColor(0x30, 0x77, 0x28));
    QCOMPARE(control<QLabel>(Form1, "Label1")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    // This label's colour is the window palette's Dark role, not a fixed one, and it has to stay
    // darker than the window's 0xdd to be seen on it.
    const QColor shadow = control<QLabel>(Form1, "Label14")->palette().color(QPalette::WindowText);
    QVERIFY(shadow.lightness() < 0xdd);
    QCOMPARE(shadow, Form1->palette().color(QPalette::Dark));
}

void tst_Colors::theViewerFollowsADarkDesktopBesideItsEditor()
{
    const QPalette dark = darkDesktop();
    QApplication::setPalette(dark);
    CreateBitrava(*TApplication::instance());
    Form1->show();
    // The click handler is called directly, with no sender; the wait below is for the viewer it
    // brings up.
    Form1->Button1Click(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));

    QCOMPARE(Form2->palette().color(QPalette::Window), dark.color(QPalette::Window));
    for (const char *name : {"Button1", "Button2", "Button3"}) {
        auto *button = control<QPushButton>(Form2, name);
        for (auto role : {QPalette::Button, QPalette::ButtonText}) {
            QCOMPARE(button->palette().color(QPalette::Active, role),
                     dark.color(QPalette::Active, role));
        }
    }
    auto *editor = control<QTextEdit>(Form2, "re");
    QCOMPARE(editor->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(editor->palette().color(QPalette::Text), QColor(0x40, 0, 0));
    // The viewport is the part of a text edit that paints the text area, so the pixel is taken
    // there and not from the frame around it.
    QCOMPARE(insideColour(editor->viewport()), QColor(Qt::white));
}

void tst_Colors::aLightDesktopLeavesTheConverterItsControls()
{
    // A light desktop palette other than the style's own (Breeze's colours).
    QPalette light(QColor(0xfc, 0xfc, 0xfc), QColor(0xef, 0xf0, 0xf1));
    light.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    light.setColor(QPalette::Text, QColor(0x23, 0x26, 0x29));
    QApplication::setPalette(light);
    CreateBitrava(*TApplication::instance());
    // Compared for equality, not just for lightness: where the desktop is light already, its own
    // colours have to reach the controls unchanged.
    for (auto role : {QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
                      QPalette::Highlight}) {
        QCOMPARE(control<QLineEdit>(Form1, "Edit1")->palette().color(role), light.color(role));
        QCOMPARE(control<QPushButton>(Form1, "Button1")->palette().color(role), light.color(role));
    }
}

void tst_Colors::aDarkStyleStillGivesTheConverterLightControls()
{
    // A dark style, whose own palette is dark too, as Fusion's is under a dark desktop theme.
    class DarkStyle : public QProxyStyle
    {
    public:
        using QProxyStyle::QProxyStyle;
        // Light colours taken from the style's standard palette would come out dark here, so this
        // catches a converter that relies on it.
        QPalette standardPalette() const override { return darkDesktop(); }
    };
    // QApplication takes ownership of the style, so it is not deleted here; cleanup() replaces it
    // by name.
    QApplication::setStyle(new DarkStyle(m_style));
    QApplication::setPalette(darkDesktop());
    CreateBitrava(*TApplication::instance());

    auto *field = control<QLineEdit>(Form1, "Edit1");
    QVERIFY(isLight(field->palette().color(QPalette::Base)));
    QVERIFY(!isLight(field->palette().color(QPalette::Text)));
    // A selection in the field looks like one anywhere else on the desktop.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        QCOMPARE(field->palette().color(role), darkDesktop().color(role));
    auto *button = control<QPushButton>(Form1, "Button1");
    QVERIFY(isLight(button->palette().color(QPalette::Button)));
    QVERIFY(!isLight(button->palette().color(QPalette::ButtonText)));
}

void tst_Colors::aWindowWithoutItsOwnBackgroundFollowsTheDesktop()
{
    const QPalette dark = darkDesktop();
    QApplication::setPalette(dark);
    QWidget window;
    // Only WindowText is set in this palette. The window takes the other roles from the
    // application, so it has no background of its own.
    QPalette text;
    text.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(text);
    suitPaletteToDefinedBackground(&window);
    // The desktop's dark window and field colours stay, and so does the one colour the window did
    // set, although black is hard to read on them.
    QCOMPARE(window.palette().color(QPalette::Window), dark.color(QPalette::Window));
    QCOMPARE(window.palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(window.palette().color(QPalette::WindowText), QColor(Qt::black));
}

int main(int argc, char **argv)
{
    // The forms need a TApplication, so main() is written out instead of using QTEST_MAIN, which
    // would make a plain QApplication.
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Colors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colors.moc"
