// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/fittingscale.h"
#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "platform/application/windowsystem.h"
#include "viewer/form2.h"

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace {

// Stands in for program code that fails while handling an event. A QEvent::User sent to it throws
// out of event(); other event types go to QObject as usual, so the throw happens just when a test
// asks for it.
class ThrowingObject : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Der Schalter klemmt");
        return QObject::event(event);
    }
};

// Filters the application's top-level widgets down to those on show. topLevelWidgets() also lists
// hidden windows, so a viewer that exists but is hidden must be left out here.
QList<QWidget *> visibleWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

} // namespace

// Tests of how the program starts, runs and ends. Qt Test runs the private slots as tests, in the
// order declared; a slot ending in _data fills the table of rows for the test of the same name,
// which then runs once per row. The windows are reached through the globals Form1 and Form2, which
// a test fills with CreateBitrava and cleanup() empties again, so no test may count on windows
// left by an earlier one.
class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void createsConverterThenHiddenViewerWithCopiedCaption();
    void programIconIsA16ColourPictureOf32By32();
    void bothWindowsCarryTheProgramIcon();
    void creatingTheWindowsLeavesTheApplicationFontAsItWas();
    void runShowsOnlyTheConverterWindow();
    void closingConverterWithViewerOpenEndsWithZeroViewerDestroyedFirst();
    void closingViewerThenConverterEndsTheProgram();
    void escapingExceptionIsShownAndTheLoopGoesOn();
    void commandLineTakesAScaleWithinBounds_data();
    void commandLineTakesAScaleWithinBounds();
    void commandLineRefusesWhatItDoesNotKnow_data();
    void commandLineRefusesWhatItDoesNotKnow();
    void commandLineKeepsTheDisplayNamedForQt();
    void helpNamesTheScaleAndItsBounds();
    void helpListsEveryOption();
    void aFactorTooLargeForTheScreenComesDownToTheLargestThatFits_data();
    void aFactorTooLargeForTheScreenComesDownToTheLargestThatFits();
    void qtMessagesWhileTheWindowSystemOpensArePassedOnAfterwards();
    void aRefusalShowsTheArgumentWithoutControlCharacters_data();
    void aRefusalShowsTheArgumentWithoutControlCharacters();

private:
    // The application's font before any window was made.
    QFont m_applicationFont;
};

// Qt Test calls this once, before the first test, so the font is read before CreateBitrava has
// run.
void tst_Startup::initTestCase()
{
    m_applicationFont = QApplication::font();
}

// Qt Test calls this after each test function and each data row, including tests that made no
// windows. Both globals must be null afterwards, or the next test would start with old windows.
void tst_Startup::cleanup()
{
    TApplication::instance()->DestroyForms();
    QVERIFY(!Form1);
    QVERIFY(!Form2);
}

// Pins the state between creating the windows and Run(): both exist, the converter is the main
// form, and neither is visible yet. The window titles end in a blank while the application name
// does not, so the blank must not be trimmed.
void tst_Startup::createsConverterThenHiddenViewerWithCopiedCaption()
{
    TApplication &application = *TApplication::instance();
    CreateBitrava(application);
    QCOMPARE(application.applicationName(), QStringLiteral("Bitrava"));
    QVERIFY(Form1);
    QVERIFY(Form2);
    QCOMPARE(application.MainForm(), Form1);
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Bitrava "));
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Bitrava "));
    QVERIFY(!Form1->isVisible());
    QVERIFY(!Form2->isVisible());
}

void tst_Startup::programIconIsA16ColourPictureOf32By32()
{
    const QImage icon(QStringLiteral(":/icons/MAINICON.bmp"));
    // An image that failed to load has size 0 by 0, so this check also catches a missing resource
    // before the loop reads pixels.
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    }
    // A set keeps each colour once, so its size is the number of different colours among the 1024
    // pixels. Fully transparent black counts as one of the 16.
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    // At least three colours are needed, so a blank or two-tone picture does not pass.
    QVERIFY(colours.size() > 2);
    QVERIFY(colours.contains(qRgba(0, 0, 0, 0)));

    // The desktop's icon is the same picture.
    const QImage installed(QStringLiteral(BITRAVA_ICON_DIR "/bitrava-32.png"));
    // Both sides are brought to the same pixel format, because the BMP and the PNG may load in
    // different ones and the pictures alone are to be compared.
    QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
}

// Checks that the windows' own font stays with the windows. The font of the application and the
// one set for a single widget class are separate settings, and both must survive CreateBitrava.
void tst_Startup::creatingTheWindowsLeavesTheApplicationFontAsItWas()
{
    // As a desktop's theme gives menus a font of their own.
    QFont menus(QStringLiteral("DejaVu Serif"));
    menus.setPointSize(15);
    QApplication::setFont(menus, "QMenu");
    CreateBitrava(*TApplication::instance());
    QCOMPARE(QApplication::font(), m_applicationFont);
    // QApplication::setFont without a class name also drops the fonts set for single classes.
    // Changing the general font and putting it back would pass the check above but fail here.
    QCOMPARE(QApplication::font("QMenu"), menus);
    // The dialogs made later use it, not the windows' own.
    QMessageBox box;
    QCOMPARE(box.font(), m_applicationFont);
    // The counterpart: a field inside the converter does have the windows' font, so the test
    // cannot pass merely because no font was set anywhere.
    auto *field = Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QVERIFY(field);
    QCOMPARE(field->font().family(), QStringLiteral("Inter"));
}

void tst_Startup::bothWindowsCarryTheProgramIcon()
{
    CreateBitrava(*TApplication::instance());
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        const QIcon icon = window->windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon may hand out a smaller pixmap than asked for when it has no picture of that size,
        // so the size shows that a full 32 by 32 one is there.
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    }
}

void tst_Startup::runShowsOnlyTheConverterWindow()
{
    TApplication &application = *TApplication::instance();
    CreateBitrava(application);
    QStringList seen;
    // The timer is set before Run() but fires once the event loop is turning, so it sees the
    // windows as Run() has shown them. Closing the main window from inside is what lets Run()
    // return.
    QTimer::singleShot(0, &application, [&] {
        for (QWidget *window : visibleWindows())
            seen << QString::fromLatin1(window->metaObject()->className());
        Form1->close();
    });
    QCOMPARE(application.Run(), 0);
    QCOMPARE(seen, QStringList({"TForm1"}));
}

// Closing the converter must end the program even while the viewer is open, and the viewer must go
// first. Both are already destroyed when Run() returns, before cleanup() does anything.
void tst_Startup::closingConverterWithViewerOpenEndsWithZeroViewerDestroyedFirst()
{
    TApplication &application = *TApplication::instance();
    CreateBitrava(application);
    QStringList destroyed;
    // destroyed is emitted from the QObject destructor, so the list records the order of
    // destruction, not the order of closing.
    connect(Form1, &QObject::destroyed, this, [&] { destroyed << "converter"; });
    connect(Form2, &QObject::destroyed, this, [&] { destroyed << "viewer"; });
    QTimer::singleShot(0, &application, [&] {
        Form2->show();
        Form1->close();
    });
    QCOMPARE(application.Run(), 0);
    QCOMPARE(destroyed, QStringList({"viewer", "converter"}));
}

void tst_Startup::closingViewerThenConverterEndsTheProgram()
{
    TApplication &application = *TApplication::instance();
    CreateBitrava(application);
    bool viewerStillExisted = false;
    QTimer::singleShot(0, &application, [&] {
        Form2->show();
        Form2->close();
        // The second timer gives the event loop another turn after the viewer was closed. A viewer
        // that closing had deleted, or ended the program with, would show up by then; it has to be
        // merely hidden, with Form2 still set.
        QTimer::singleShot(0, &application, [&] {
            viewerStillExisted = Form2 != nullptr && !Form2->isVisible();
            Form1->close();
        });
    });
    QCOMPARE(application.Run(), 0);
    QVERIFY(viewerStillExisted);
}

// An exception thrown in an event handler must end in a message box and not in the end of the
// program. The event goes through QCoreApplication::sendEvent, and so through the application's
// notify(), where the exception can be caught.
void tst_Startup::escapingExceptionIsShownAndTheLoopGoesOn()
{
    ThrowingObject thrower;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton *> buttons;
    // sendEvent below does not return until the box is closed, so the box has to be answered from
    // a timer set beforehand, which fires inside the box's own event loop. What the box shows is
    // copied out first and compared after sendEvent has returned.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Only the number of buttons is used later, since the pointers belong to a box that is
        // closed by then.
        buttons = box->buttons();
        box->button(QMessageBox::Ok)->click();
    });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);

    QCOMPARE(title, QStringLiteral("Bitrava"));
    QCOMPARE(text, QStringLiteral("Der Schalter klemmt"));
    // The variable started as NoIcon, so this fails if the timer never reached the box.
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);

    bool loopWentOn = false;
    QTimer::singleShot(0, this, [&] { loopWentOn = true; });
    // Keeps processing events until the flag is set or the time limit runs out, which shows that
    // events are still delivered after the exception.
    QTRY_VERIFY(loopWentOn);
}

// Test tables hold their values through Qt's meta-type system. These declarations have to stand at
// global scope and before the first addColumn or QFETCH that uses the types.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(std::optional<double>)

void tst_Startup::commandLineTakesAScaleWithinBounds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<std::optional<double>>("scale");

    using Action = CommandLine::Action;
    // No scale given is a result of its own, not the same as 1: the row "one" expects a set value
    // of 1.0.
    const std::optional<double> none;
    QTest::newRow("nothing") << QStringList() << Action::Run << none;
    QTest::newRow("Qt's own options")
        << QStringList{"-platform", "xcb", "-style", "Fusion"} << Action::Run << none;
    QTest::newRow("Qt's options with two dashes")
        << QStringList{"--platform", "xcb", "--display", ":1"} << Action::Run << none;
    QTest::newRow("Qt's options that stand alone")
        << QStringList{"-reverse", "-nograb", "-widgetcount"} << Action::Run << none;
    // Qt's style options may carry their value after an equals sign. That does not hold for all of
    // Qt's options: -platform=xcb is refused in the next table.
    QTest::newRow("Qt's options with an equals sign")
        << QStringList{"-style=Fusion", "--stylesheet=a.qss"} << Action::Run << none;
    QTest::newRow("window geometry and title")
        << QStringList{"-geometry", "300x200+0+0", "-title", "Beamer"} << Action::Run << none;
    // The word after -qwindowtitle is its value whatever it looks like, so --help here must not
    // show the help.
    QTest::newRow("a value of Qt's that looks like an option")
        << QStringList{"-qwindowtitle", "--help"} << Action::Run << none;
    QTest::newRow("the end of the options")
        << QStringList{"--scale", "2", "--"} << Action::Run << std::optional(2.0);
    QTest::newRow("two") << QStringList{"--scale", "2"} << Action::Run << std::optional(2.0);
    QTest::newRow("with equals sign")
        << QStringList{"--scale=1.5"} << Action::Run << std::optional(1.5);
    QTest::newRow("decimal comma")
        << QStringList{"--scale", "1,5"} << Action::Run << std::optional(1.5);
    QTest::newRow("among Qt's options")
        << QStringList{"-style", "Fusion", "--scale", "3"} << Action::Run << std::optional(3.0);
    // A later --scale replaces an earlier one, so 2 followed by 1.25 gives 1.25.
    QTest::newRow("the last one counts")
        << QStringList{"--scale", "2", "--scale", "1.25"} << Action::Run << std::optional(1.25);
    // Both bounds belong to the range: 0.5 and 4 are taken, while 0.49 and 4.01 below are refused.
    QTest::newRow("smallest") << QStringList{"--scale", "0.5"} << Action::Run << std::optional(0.5);
    QTest::newRow("largest") << QStringList{"--scale", "4"} << Action::Run << std::optional(4.0);
    QTest::newRow("one") << QStringList{"--scale", "1"} << Action::Run << std::optional(1.0);

    QTest::newRow("just below the smallest")
        << QStringList{"--scale", "0.49"} << Action::Refuse << none;
    QTest::newRow("just above the largest")
        << QStringList{"--scale", "4.01"} << Action::Refuse << none;
    QTest::newRow("zero") << QStringList{"--scale", "0"} << Action::Refuse << none;
    // The value after --scale is taken as such even with a leading dash, so the complaint is about
    // the scale and not about an unknown option -2.
    QTest::newRow("negative") << QStringList{"--scale", "-2"} << Action::Refuse << none;
    QTest::newRow("absurd") << QStringList{"--scale", "100"} << Action::Refuse << none;
    QTest::newRow("not a number") << QStringList{"--scale", "groß"} << Action::Refuse << none;
    QTest::newRow("number and unit") << QStringList{"--scale", "2x"} << Action::Refuse << none;
    QTest::newRow("empty") << QStringList{"--scale", ""} << Action::Refuse << none;
    QTest::newRow("empty after equals sign") << QStringList{"--scale="} << Action::Refuse << none;
    QTest::newRow("missing") << QStringList{"--scale"} << Action::Refuse << none;
    // Qt's number parsing accepts "nan" and "inf". Comparisons with nan are false, so a test for
    // "too small or too large" would let it pass; the check has to be that the value lies within
    // the bounds.
    QTest::newRow("not a number either") << QStringList{"--scale", "nan"} << Action::Refuse << none;
    QTest::newRow("infinite") << QStringList{"--scale", "inf"} << Action::Refuse << none;
    // A refusal wins over help, whichever comes first; the next table has the other order, with
    // --help before an unknown option.
    QTest::newRow("refused before help")
        << QStringList{"--scale", "0", "--help"} << Action::Refuse << none;

    QTest::newRow("help") << QStringList{"--help"} << Action::ShowHelp << none;
    QTest::newRow("short help") << QStringList{"-h"} << Action::ShowHelp << none;
    // Asking for help does not discard a scale already read.
    QTest::newRow("help after a scale")
        << QStringList{"--scale", "2", "--help"} << Action::ShowHelp << std::optional(2.0);
    QTest::newRow("version") << QStringList{"--version"} << Action::ShowVersion << none;
    // Help wins over the version although it comes second.
    QTest::newRow("help before the version")
        << QStringList{"--version", "--help"} << Action::ShowHelp << none;
}

void tst_Startup::commandLineTakesAScaleWithinBounds()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(std::optional<double>, scale);

    const CommandLine line = readCommandLine(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.scale, scale);
    // A refusal says what was wrong and what would do, naming the option.
    QCOMPARE(line.error.isEmpty(), action != CommandLine::Action::Refuse);
    if (action == CommandLine::Action::Refuse) {
        QVERIFY2(line.error.contains(QLatin1String("--scale")), qPrintable(line.error));
        // Looks for a 2 in the message even where the argument has none, as with 0.49 or nan, so
        // it must come from the text of the message itself.
        QVERIFY2(line.error.contains(QLatin1String("2")), qPrintable(line.error));
    }
}

// The error column holds a part of the message, not the whole of it, so the wording around it may
// change without breaking these rows.
void tst_Startup::commandLineRefusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("misspelt option")
        << QStringList{"--scael", "2"} << QStringLiteral("Unbekannte Option „--scael“");
    // Qt's options are taken with one dash or two, the program's own long options with two only.
    QTest::newRow("ours with one dash")
        << QStringList{"-scale", "2"} << QStringLiteral("Unbekannte Option „-scale“");
    QTest::newRow("equals sign where Qt takes none")
        << QStringList{"-platform=xcb"} << QStringLiteral("Unbekannte Option „-platform=xcb“");
    QTest::newRow("help with a value")
        << QStringList{"--help=all"} << QStringLiteral("Unbekannte Option „--help=all“");
    QTest::newRow("after help") << QStringList{"--help", "--verbose"}
                                << QStringLiteral("Unbekannte Option „--verbose“");
    QTest::newRow("among Qt's options") << QStringList{"-style", "Fusion", "-x", "-platform", "xcb"}
                                        << QStringLiteral("Unbekannte Option „-x“");
    QTest::newRow("a file") << QStringList{"unit1.pas"}
                            << QStringLiteral("Unerwartetes Argument „unit1.pas“");
    // A dash alone is an argument and not an option, so it gets the other wording.
    QTest::newRow("a lone dash") << QStringList{"-"} << QStringLiteral("Unerwartetes Argument „-“");
    QTest::newRow("empty") << QStringList{""} << QStringLiteral("Unerwartetes Argument „“");
    // After "--" nothing is read as an option any more, so even --help becomes an unexpected
    // argument.
    QTest::newRow("an option after the end of the options")
        << QStringList{"--", "--help"} << QStringLiteral("Unerwartetes Argument „--help“");
    // The option stands last, so there is no word left to be its value. The valid scale before it
    // does not save the line.
    QTest::newRow("Qt's option without its value")
        << QStringList{"--scale", "2", "-platform"}
        << QStringLiteral("-platform braucht einen Wert");
    // The literal on the left holds a real escape character; the doubled backslash on the right
    // means the message spells it out as the four characters \x1b.
    QTest::newRow("shown without control characters")
        << QStringList{"--\x1b[2J"} << QStringLiteral("„--\\x1b[2J“");
}

void tst_Startup::commandLineRefusesWhatItDoesNotKnow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const CommandLine line = readCommandLine(arguments);
    QCOMPARE(line.action, CommandLine::Action::Refuse);
    QVERIFY2(line.error.startsWith(QLatin1String("bitrava: ")), qPrintable(line.error));
    QVERIFY2(line.error.contains(error), qPrintable(line.error));
    // A message must stay on one line, whatever the argument contained.
    QVERIFY2(!line.error.contains(u'\n'), qPrintable(line.error));
}

void tst_Startup::commandLineKeepsTheDisplayNamedForQt()
{
    QCOMPARE(readCommandLine({"-display", ":5", "--scale", "2"}).display, QStringLiteral(":5"));
    QCOMPARE(readCommandLine({"--display", "beamer:0"}).display, QStringLiteral("beamer:0"));
    // -name takes a value as well, so ":5" belongs to it and must not be mistaken for a display.
    QCOMPARE(readCommandLine({"-name", ":5"}).display, QString());
}

// The help and the refusal must quote the same range, written with a decimal comma. Changing a
// bound means changing this text and the limit rows of the scale table too.
void tst_Startup::helpNamesTheScaleAndItsBounds()
{
    const QString help = commandLineHelp();
    QVERIFY(help.contains(QLatin1String("--scale FAKTOR")));
    QVERIFY(help.contains(QLatin1String("-h, --help")));
    QVERIFY(help.contains(QLatin1String("0,5 bis 4")));
    // A refused factor says the same bounds.
    QVERIFY(readCommandLine({"--scale", "9"}).error.contains(QLatin1String("0,5 bis 4")));
    // Every line fits a terminal of 80 columns without wrapping.
    const QStringList lines = help.split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(line.size() < 80, qPrintable(line));
}

// Checks both directions: the options named here appear in the help, and the parser accepts them.
// A new option should be added to both lists.
void tst_Startup::helpListsEveryOption()
{
    const QString help = commandLineHelp();
    // The two blanks after the dashes find the entry for "--" itself; without them the search
    // would already match inside --scale.
    for (const char *option :
         {"--scale", "--help", "--version", "--  ", "-platform", "-style", "-display"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // Each option it lists is taken.
    for (const QStringList &arguments :
         {QStringList{"--scale", "2"}, QStringList{"--help"}, QStringList{"--version"},
          QStringList{"--"}, QStringList{"-platform", "xcb"}, QStringList{"-style", "Fusion"},
          QStringList{"-display", ":0"}})
        QVERIFY2(readCommandLine(arguments).action != CommandLine::Action::Refuse,
                 qPrintable(arguments.join(u' ')));
}

// The window needs 295 times the factor plus 16 in width and 310 times the factor plus 48 in
// height; the frame does not grow with the factor. The smaller of the two possible factors decides
// and is rounded down to a tenth, but a factor above 1 does not drop below 1.
void tst_Startup::aFactorTooLargeForTheScreenComesDownToTheLargestThatFits_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<double>("fitting");

    // The main window's size and a frame of 16 by 48 pixels, at the normal size.
    QTest::newRow("fits as asked") << 2.0 << QSizeF(1280, 800) << 2.0;
    // The height decides: (800 - 48) / 310 is about 2.43, so 2.4. The width would allow about
    // 4.28.
    QTest::newRow("too tall") << 3.0 << QSizeF(1280, 800) << 2.4;
    // The width decides: (800 - 16) / 295 is about 2.66, so 2.6, rounded down and not to the
    // nearest tenth.
    QTest::newRow("too wide") << 3.0 << QSizeF(800, 1280) << 2.6;
    QTest::newRow("just fits") << 2.0 << QSizeF(295 * 2 + 16, 310 * 2 + 48) << 2.0;
    // One pixel less gives 619 / 310, about 1.997, and rounding down makes that 1.9.
    QTest::newRow("one pixel short") << 2.0 << QSizeF(295 * 2 + 16, 310 * 2 + 47) << 1.9;
    // Guards against floating-point error: the division may land a hair below 2.3, and plain
    // rounding down would then give 2.2.
    QTest::newRow("room for a tenth exactly")
        << 4.0 << QSizeF(295 * 2.3 + 16, 310 * 2.3 + 48) << 2.3;
    // At factor 1 the window needs 358 pixels in height and only 240 are there, yet the result
    // stays at 1.
    QTest::newRow("not even the normal size") << 2.0 << QSizeF(320, 240) << 1.0;
    // A factor of 1 or less is returned as asked, even though 0.8 needs 296 pixels in height and
    // does not fit either.
    QTest::newRow("no enlargement") << 0.8 << QSizeF(320, 240) << 0.8;
    QTest::newRow("the normal size") << 1.0 << QSizeF(320, 240) << 1.0;
    // The room ends at 1.02, so 1.05 does not fit, and the next tenth down is 1.
    QTest::newRow("between the normal size and a tenth")
        << 1.05 << QSizeF(1280, 310 * 1.02 + 48) << 1.0;
}

void tst_Startup::aFactorTooLargeForTheScreenComesDownToTheLargestThatFits()
{
    QFETCH(double, asked);
    QFETCH(QSizeF, available);
    QFETCH(double, fitting);
    // QCOMPARE compares doubles with a small tolerance, so 2.3 need not match to the last bit.
    QCOMPARE(fittingScale(asked, QSizeF(295, 310), QSizeF(16, 48), available), fitting);
}

namespace {

// Kept outside the test because a Qt message handler is a plain function and cannot capture a
// local list.
QStringList passedOn;

void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    passedOn << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
}

} // namespace

void tst_Startup::qtMessagesWhileTheWindowSystemOpensArePassedOnAfterwards()
{
    passedOn.clear();
    // The recorder goes in before the WindowSystemOpening is made, so that it is the handler in
    // place when the held messages are passed on.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    {
        const WindowSystemOpening opening([](const QString &) { return QString(); });
        qWarning("held back");
        // While the object lives the message must not reach the recorder. The end of the block
        // destroys the object.
        QCOMPARE(passedOn, QStringList());
    }
    qWarning("after");
    // The old handler returns before the final comparison, because a failing QCOMPARE leaves the
    // function at once.
    qInstallMessageHandler(previous);
    // The held message comes first, so the original order is kept, and its category "default"
    // survives the delay.
    QCOMPARE(passedOn, QStringList({"default: held back", "default: after"}));
}

// Each argument is given as a scale and is no valid number, so readCommandLine has to quote it in
// a refusal.
void tst_Startup::aRefusalShowsTheArgumentWithoutControlCharacters_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters stay") << QStringLiteral("groß") << QStringLiteral("„groß“");
    // This character takes two UTF-16 units, neither of them printable alone. It has to be judged
    // as one code point, or it would be escaped by mistake.
    QTest::newRow("beyond the first plane stays")
        << QStringLiteral("2\U0001F600") << QStringLiteral("„2\U0001F600“");
    QTest::newRow("terminal escape") << QStringLiteral("\x1b[2J2") << QStringLiteral("„\\x1b[2J2“");
    // Low control characters are written with two hex digits, so the line break becomes \x0a and
    // the message stays on one line.
    QTest::newRow("line break") << QStringLiteral("2\nbitrava: ok")
                                << QStringLiteral("„2\\x0abitrava: ok“");
    QTest::newRow("writing direction turned")
        << QStringLiteral("\u202e2") << QStringLiteral("„\\u202e2“");
}

void tst_Startup::aRefusalShowsTheArgumentWithoutControlCharacters()
{
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    const CommandLine line = readCommandLine({QStringLiteral("--scale"), argument});
    QCOMPARE(line.action, CommandLine::Action::Refuse);
    QVERIFY2(line.error.contains(shown), qPrintable(line.error));
    // Goes through the whole message by code point rather than by QChar, so that a surrogate pair
    // is tested as the one character it encodes. On failure the code is printed in hex.
    for (const char32_t c : line.error.toUcs4())
        QVERIFY2(QChar::isPrint(c), qPrintable(QString::number(uint(c), 16)));
}

// Written out instead of using QTEST_MAIN because the tests need a TApplication, which they fetch
// through TApplication::instance(). It is made before the test object and outlives it.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Startup test;
    // qExec reads the test options from the command line, such as the names of single tests to
    // run. It returns 0 when everything passed, which becomes the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
