// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "platform/forms/fonts.h"
#include "viewer/form2.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// The answer depends on the fonts of the machine, so the tests call this instead of naming one
// family in their tables.
QString fixedPitchStandIn()
{
    // Courier New itself where it is installed, else the family with its metrics.
    return QFontDatabase::families().contains(QStringLiteral("Courier New"))
               ? QStringLiteral("Courier New")
               : QStringLiteral("Liberation Mono");
}

// Reads the global pointers at each call. A list kept across DestroyForms() would point to windows
// that are gone.
QList<QWidget *> bothWindows()
{
    return {Form1, Form2};
}

QString nameOf(const QWidget *widget)
{
    // Gives for example "Form1.Label3". The window's name is needed because both windows have a
    // control called Button1.
    return widget->window()->objectName() + u'.' + widget->objectName();
}

// Where a push button draws its text: inside its frame.
QRect textRoomOf(const QPushButton *button)
{
    // initFrom() takes over state, rectangle and font metrics but not the text, which is therefore
    // set separately.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// The converter window showing 255: every label at its longest text.
void showAllOn()
{
    // A failed check in here ends this helper only; the calling test goes on and is still counted
    // as failed.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    auto *field = Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QVERIFY(field);
    // With the old text selected, the first typed digit replaces it, so the field holds 255 and
    // not 0255.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("255"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(Form1->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Dual: 11111111"));
}

// Each control's font and bounds, by name: what the definitions lay out.
QMap<QString, QString> definedLayout()
{
    QMap<QString, QString> layout;
    for (QWidget *window : bothWindows()) {
        const auto widgets = window->findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            // Unnamed children would share one key and overwrite each other in the map. A child
            // that is a window of its own has a position on the screen, not in the form.
            if (widget->objectName().isEmpty() || widget->isWindow())
                continue;
            // QFontInfo tells which font is really used, while widget->font() below tells which
            // one was asked for. Both go into the text, so a change in either is noticed.
            const QFontInfo used(widget->font());
            const QRect r = widget->geometry();
            // Font first, then position and size: with the bounds that
            // theHintWrapsOntoTwoLinesAsDefined() expects, the entry for Form1.Label3 ends in
            // 127x26.
            layout.insert(nameOf(widget),
                          QStringLiteral("%1 %2px weight %3%4 %5; %6,%7 %8x%9")
                              .arg(used.family())
                              .arg(used.pixelSize())
                              .arg(used.weight())
                              .arg(used.italic() ? QStringLiteral(" italic") : QString())
                              .arg(widget->font().toString())
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height()));
        }
    }
    return layout;
}

// What a desktop's theme gives the application: a font for everything and fonts for
// some classes of widgets, taken back when it goes.
class DesktopFonts
{
public:
    // The old font is saved in the initialiser, before the body replaces it.
    DesktopFonts(const QFont &general, const QList<QByteArray> &classes)
        : m_general(QApplication::font())
    {
        // The general font has to be set first: setting it drops the fonts of the classes, so the
        // other order would lose them.
        QApplication::setFont(general);
        for (const QByteArray &className : classes)
            QApplication::setFont(general, className.constData());
    }
    ~DesktopFonts()
    {
        // Setting the application's font drops the fonts of the classes.
        QApplication::setFont(m_general);
    }
    // A copy would put the saved font back a second time when it goes, perhaps in the middle of
    // another theme.
    DesktopFonts(const DesktopFonts &) = delete;
    DesktopFonts &operator=(const DesktopFonts &) = delete;

private:
    QFont m_general;
};

} // namespace

class tst_Fonts : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aWindowsFontGivenLaterIsMappedAtOnce_data();
    void aWindowsFontGivenLaterIsMappedAtOnce();
    void theShippedFamiliesAreThoseInUse();
    void theHintWrapsOntoTwoLinesAsDefined();
    void noLabelCutsOrCoversAnything();
    void noButtonCutsItsText();
    void theDesktopsFontChangesNoDefinedFont_data();
    void theDesktopsFontChangesNoDefinedFont();
};

// If a window is missing, the failed check keeps Qt Test from running the test itself, so the
// tests may use both pointers without asking.
void tst_Fonts::init()
{
    CreateBitrava(*TApplication::instance());
    QVERIFY(Form1);
    QVERIFY(Form2);
}

void tst_Fonts::cleanup()
{
    TApplication::instance()->DestroyForms();
}

// At 96 dots per inch 8 points are 10.67 pixels and 10 points are 13.33. The table expects 10 and
// 13 for the sans family but 11 and 13 for the fixed pitch one, so 8 points depend on the family
// and cannot be had by one common rounding.
void tst_Fonts::aWindowsFontGivenLaterIsMappedAtOnce_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("mappedFamily");
    QTest::addColumn<int>("pixels");

    const QString sans = QStringLiteral("MS Sans Serif");
    const QString inter = QStringLiteral("Inter");
    const QString courier = QStringLiteral("Courier New");
    QTest::newRow("8 point sans") << sans << 8 << false << inter << 10;
    QTest::newRow("10 point sans bold") << sans << 10 << true << inter << 13;
    // The family must be recognised whatever the case of its letters.
    QTest::newRow("sans named in other case")
        << QStringLiteral("ms sans serif") << 8 << false << inter << 10;
    QTest::newRow("8 point fixed pitch") << courier << 8 << false << fixedPitchStandIn() << 11;
    QTest::newRow("10 point fixed pitch") << courier << 10 << false << fixedPitchStandIn() << 13;
}

void tst_Fonts::aWindowsFontGivenLaterIsMappedAtOnce()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QString, mappedFamily);
    QFETCH(int, pixels);

    // The field joins the form after the form was built, which is the case under test. Being
    // local, it is destroyed and leaves its parent before cleanup() destroys the form.
    QLineEdit field(Form1);
    QFont font(family);
    font.setPointSize(points);
    font.setBold(bold);
    field.setFont(font);
    // The whole list is compared: the mapped family must stand alone, without the Windows name
    // left beside it.
    QCOMPARE(field.font().families(), QStringList{mappedFamily});
    QCOMPARE(field.font().pixelSize(), pixels);
    QCOMPARE(field.font().bold(), bold);

    // Other families keep their points.
    QFont other(QStringLiteral("DejaVu Serif"));
    other.setPointSize(12);
    field.setFont(other);
    QCOMPARE(field.font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(field.font().pointSize(), 12);
}

void tst_Fonts::theShippedFamiliesAreThoseInUse()
{
    // What the windows are laid out for, not a family fontconfig finds in its place.
    for (QWidget *window : bothWindows()) {
        const auto widgets = window->findChildren<QWidget *>();
        for (const QWidget *widget : widgets) {
            // Only labels, buttons and line edits are held to Inter. Other children, the editor
            // among them, may use another font.
            if (!qobject_cast<const QLabel *>(widget) &&
                !qobject_cast<const QAbstractButton *>(widget) &&
                !qobject_cast<const QLineEdit *>(widget))
                continue;
            // QFontInfo gives the family that was found, so a missing Inter fails here even though
            // the widget's font still asks for it.
            QVERIFY2(QFontInfo(widget->font()).family() == QLatin1String("Inter"),
                     qPrintable(nameOf(widget) + u' ' + QFontInfo(widget->font()).family()));
        }
    }
    auto *editor = Form2->findChild<QWidget *>(QStringLiteral("re"));
    QVERIFY(editor);
    QCOMPARE(QFontInfo(editor->font()).family(), fixedPitchStandIn());
}

void tst_Fonts::theHintWrapsOntoTwoLinesAsDefined()
{
    auto *hint = Form1->findChild<QLabel *>(QStringLiteral("Label3"));
    QVERIFY(hint);
    // The height expected below makes sense only for a label that breaks its lines.
    QVERIFY(hint->wordWrap());
    // 128 wide before the window's scale by 199/200; two lines of 13 pixels.
    QCOMPARE(hint->width(), 127);
    QCOMPARE(hint->height(), 26);
    const QFontMetrics metrics(hint->font());
    // The width is the label's own and the height of 1000 leaves plenty of room, so the result
    // shows how many lines the text takes and not how many the label can hold.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, hint->width(), 1000),
                                               Qt::AlignHCenter | Qt::TextWordWrap, hint->text());
    // Two lines of 13 pixels make 26, just the label's height. A slightly wider font would need a
    // third line and give 39.
    QCOMPARE(wrapped.height(), 2 * 13);
    QVERIFY(wrapped.width() <= hint->width());
    // The first line as the definition breaks it.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("..... Zahl (0..255) eingeben")) <=
            hint->width());
}

void tst_Fonts::noLabelCutsOrCoversAnything()
{
    showAllOn();
    for (QWidget *window : bothWindows()) {
        const auto labels = window->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            const QString name = nameOf(label);
            // A wrapping label is asked how high it must be at its present width, so for it only
            // the height can fail. Other labels have to reach their size hint both ways.
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                     qPrintable(name + QStringLiteral(" cuts its text")));
            // The label's bounds are relative to its parent, so this comparison counts on the
            // label lying directly on the window.
            QVERIFY2(window->rect().contains(label->geometry()),
                     qPrintable(name + QStringLiteral(" runs out of the window")));
            const auto others = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (const QWidget *other : others) {
                // isHidden() is true only for widgets that are hidden themselves, so controls of a
                // window that has not been shown still count. An empty label draws no text over
                // its neighbours and may overlap them.
                if (other == label || other->isHidden() || label->text().isEmpty())
                    continue;
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(name + QStringLiteral(" covers ") + nameOf(other)));
            }
        }
    }
}

void tst_Fonts::noButtonCutsItsText()
{
    for (QWidget *window : bothWindows()) {
        const auto buttons = window->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            QStringList texts{button->text()};
            // The copy button's longer caption, which a selection brings.
            if (button->objectName() == QLatin1String("Button1") && window == Form2)
                texts << QStringLiteral("Markierung in Zwischenablage kopieren");
            const QRect room = textRoomOf(button);
            for (const QString &text : texts) {
                // Measured as the button draws it: with this flag the & that marks a shortcut
                // takes no room.
                const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, text);
                QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                         qPrintable(nameOf(button) + QStringLiteral(" cuts \"") + text +
                                    QStringLiteral("\"")));
            }
        }
    }
}

void tst_Fonts::theDesktopsFontChangesNoDefinedFont_data()
{
    QTest::addColumn<QFont>("desktop");
    QTest::addColumn<QList<QByteArray>>("classes");

    QFont bold(QStringLiteral("DejaVu Serif"));
    bold.setPointSize(12);
    bold.setBold(true);
    QTest::newRow("bold 12 point serif") << bold << QList<QByteArray>();

    // A style name picks a face whatever the weight asks for.
    QFont book(QStringLiteral("DejaVu Sans"));
    book.setPointSize(9);
    book.setStyleName(QStringLiteral("Book"));
    QTest::newRow("style name") << book << QList<QByteArray>();

    // The family is the one the windows use, so a leak would show in weight, slant or size and not
    // in the name.
    QFont light(QStringLiteral("Inter"));
    light.setPointSize(10);
    light.setWeight(QFont::Light);
    light.setItalic(true);
    QTest::newRow("light italic of the same family") << light << QList<QByteArray>();

    // These settings are easily inherited by a font that fixes just family, size and weight.
    // Underline, for one, reaches the comparison through the font's string form in
    // definedLayout().
    QFont spaced(QStringLiteral("Liberation Sans"));
    spaced.setPixelSize(15);
    spaced.setLetterSpacing(QFont::PercentageSpacing, 120);
    spaced.setWordSpacing(4);
    spaced.setStretch(QFont::Expanded);
    spaced.setCapitalization(QFont::SmallCaps);
    spaced.setUnderline(true);
    spaced.setKerning(false);
    QTest::newRow("spaced, expanded, small capitals") << spaced << QList<QByteArray>();

    // As a theme gives labels and buttons fonts of their own.
    QTest::newRow("bold for labels, buttons and fields")
        << bold << QList<QByteArray>{"QLabel", "QPushButton", "QAbstractButton", "QLineEdit"};
}

void tst_Fonts::theDesktopsFontChangesNoDefinedFont()
{
    QFETCH(QFont, desktop);
    QFETCH(QList<QByteArray>, classes);

    // The layout to match is taken under the font the test program runs with, before a theme
    // replaces it.
    const QMap<QString, QString> defined = definedLayout();
    // Two empty maps would be equal too, so one known control has to be there.
    QVERIFY(defined.contains(QStringLiteral("Form1.Label3")));
    // The forms must go before the theme comes, since the point is how they are built while its
    // fonts are in force.
    TApplication::instance()->DestroyForms();
    {
        // Should a check below fail and leave the test early, the destructor still puts the old
        // font back for the tests that follow.
        const DesktopFonts fonts(desktop, classes);
        CreateBitrava(*TApplication::instance());
        QCOMPARE(definedLayout(), defined);
        auto *hint = Form1->findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(hint);
        QCOMPARE(hint->height(), 26);
        // Destroyed while the theme is still in force, so that the change back does not run
        // through these forms.
        TApplication::instance()->DestroyForms();
    }
    // With the theme gone, labels must get the general font again; a class font left over would
    // reach the next row.
    QCOMPARE(QApplication::font("QLabel"), QApplication::font());
    // For cleanup() and the next case.
    CreateBitrava(*TApplication::instance());
}

// The forms need a TApplication, so the usual Qt Test macro, which creates an application of its
// own, does not fit.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Fonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
