// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/accessibletext.h"
#include "platform/text/richedit.h"
#include "platform/text/singlelinepaste.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// What assistive technology reads of a text, piece by piece.
struct TPiece
{
    QString text;
    // Counts characters from the start of the text, with `end` one past the last one, so the digit
    // 0 in "170" is [2, 3).
    int start = 0;
    int end = 0;
    bool operator==(const TPiece &other) const
    {
        return text == other.text && start == other.start && end == other.end;
    }
};

// QCOMPARE finds this overload through the namespace of its argument, so it has to stay beside
// TPiece; without it a failed comparison could not print both pieces. QTest frees the returned
// array.
char *toString(const TPiece &piece)
{
    return QTest::toString(
        QStringLiteral("\"%1\" [%2, %3)").arg(piece.text).arg(piece.start).arg(piece.end));
}

enum class Side { Before, At, After };

// Gathers the returned text and both out parameters into one value, so that a single QCOMPARE
// checks all three.
TPiece pieceOf(QAccessibleTextInterface *text, Side side, int offset,
               QAccessible::TextBoundaryType type)
{
    TPiece piece;
    switch (side) {
    case Side::Before:
        piece.text = text->textBeforeOffset(offset, type, &piece.start, &piece.end);
        break;
    case Side::At:
        piece.text = text->textAtOffset(offset, type, &piece.start, &piece.end);
        break;
    case Side::After:
        piece.text = text->textAfterOffset(offset, type, &piece.start, &piece.end);
        break;
    }
    return piece;
}

// True for an empty text as well, so a piece that equals Qt's exactly passes the check for
// trailing blanks.
bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

enum class Control { Editor, Field, Label };

// 25 characters with a sign before a word, a dot inside one, a double blank and two sentence ends.
const QString sample = QStringLiteral("12 $FF x.y  abc. Def? 255");
// Has empty lines, indented lines and a closing line break, which leads to the case of an empty
// last line at the end offset.
const QString listing = QStringLiteral("unit Unit1;\n\ninterface\n\nuses\n  Windows, SysUtils, "
                                       "Classes;\n\n  { Bits setzen }\nbegin x := 1; end.\n");

} // namespace

// Has to stand at global scope, outside the unnamed namespace, because it specialises a Qt
// template. The test tables store Control values through it.
Q_DECLARE_METATYPE(Control)

class tst_AccessibleText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the `_data` suffix, so both names have to change
    // together.
    void piecesFollowOneAnotherAndHoldTheirOffset_data();
    void piecesFollowOneAnotherAndHoldTheirOffset();
    void attributesSpanTheWholeText_data();
    void attributesSpanTheWholeText();
    void askingOutsideTheTextGivesNothing();
    void aLabelReadAsTextIsReadAsItIsNow();

private:
    // The control holding `text` with its accessible text, and a QTextEdit with Qt's own
    // interface holding the same text laid out alike.
    void makeControls(Control control, const QString &text);
    QAccessibleTextInterface *ours() const;
    QAccessibleTextInterface *qts() const;

    // Neither widget has a parent, so these pointers are the sole owners. A new makeControls()
    // call destroys the previous pair, and interfaces fetched before it must not be used
    // afterwards.
    std::unique_ptr<QWidget> m_control;
    std::unique_ptr<QTextEdit> m_reference;
};

void tst_AccessibleText::makeControls(Control control, const QString &text)
{
    if (control == Control::Editor) {
        auto *editor = new TRichEdit;
        editor->setLinesText(text);
        // Without wrapping, lines end only at line breaks and not at the width of the window. The
        // reference below is set the same way, or the line pieces could not be compared.
        editor->setWordWrap(false);
        m_control.reset(editor);
    } else if (control == Control::Field) {
        auto *field = new QLineEdit;
        keepPastesToFirstLine(field);
        field->setText(text);
        m_control.reset(field);
    } else {
        auto *label = new QLabel(text);
        readLabelAsText(label);
        m_control.reset(label);
    }
    m_reference = std::make_unique<QTextEdit>();
    m_reference->setPlainText(text);
    m_reference->setLineWrapMode(QTextEdit::NoWrap);
    // The cast gives both entries the type QWidget *, which the braced list needs to deduce its
    // element type.
    for (QWidget *widget : {m_control.get(), static_cast<QWidget *>(m_reference.get())}) {
        widget->setGeometry(40, 50, 400, 200);
        widget->show();
    }
    // Boxes and screen positions of characters are only meaningful once the window is really
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_control.get()));
    QVERIFY(QTest::qWaitForWindowExposed(m_reference.get()));
}

QAccessibleTextInterface *tst_AccessibleText::ours() const
{
    // The interface belongs to Qt's accessibility cache, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(m_control.get())->textInterface();
}

QAccessibleTextInterface *tst_AccessibleText::qts() const
{
    return QAccessible::queryAccessibleInterface(m_reference.get())->textInterface();
}

void tst_AccessibleText::piecesFollowOneAnotherAndHoldTheirOffset_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("text");
    for (const auto &[name, control] :
         {std::pair("editor", Control::Editor), std::pair("field", Control::Field),
          std::pair("label", Control::Label)}) {
        // addRow formats like printf, so `name` has to stay a plain character pointer.
        QTest::addRow("%s: words, signs and sentences", name) << control << sample;
        QTest::addRow("%s: one digit", name) << control << QStringLiteral("0");
        QTest::addRow("%s: one word", name) << control << QStringLiteral("255");
        QTest::addRow("%s: blanks around a word", name) << control << QStringLiteral("  7  ");
        QTest::addRow("%s: nothing", name) << control << QString();
    }
    // Only the editor gets several lines, as a QLineEdit holds just one.
    QTest::newRow("editor: lines of the listing") << Control::Editor << listing;
}

void tst_AccessibleText::piecesFollowOneAnotherAndHoldTheirOffset()
{
    QFETCH(Control, control);
    QFETCH(QString, text);
    makeControls(control, text);
    QAccessibleTextInterface *a = ours();
    QAccessibleTextInterface *q = qts();
    const int length = a->characterCount();
    // Comes first because every later comparison with Qt uses the same offsets in both texts.
    QCOMPARE(length, q->characterCount());
    for (const auto type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
        // Includes `length` itself, the position behind the last character, where a caret can
        // stand. For an empty text this is the only round.
        for (int offset = 0; offset <= length; ++offset) {
            const QByteArray where =
                QStringLiteral("boundary %1, offset %2").arg(int(type)).arg(offset).toUtf8();
            const TPiece at = pieceOf(a, Side::At, offset, type);
            // The reported range and the returned text have to agree, whatever the boundary.
            QCOMPARE(at.text, a->text(at.start, at.end));
            if (offset < length) {
                // The piece at an offset holds it, also on a blank.
                QVERIFY2(at.start <= offset && offset < at.end, where);
            } else if (type == QAccessible::CharBoundary || length == 0) {
                QCOMPARE(at, (TPiece{QString(), length, length}));
            } else if (text.endsWith(u'\n') && (type == QAccessible::LineBoundary ||
                                                type == QAccessible::ParagraphBoundary)) {
                // After a closing line break the end is an empty line of its own.
                QCOMPARE(at, (TPiece{QString(), length, length}));
            } else {
                // The end of the text belongs to the last piece.
                QVERIFY2(at.start < length && at.end == length, where);
            }
            // Where Qt's own editor interface finds a piece that holds the offset, ours starts
            // where Qt's does and runs on over blanks at most.
            const TPiece qt = pieceOf(q, Side::At, offset, type);
            // Fails for an empty piece of Qt's, so those offsets are left to the checks above. If
            // Qt gives "12" [0, 2) in the sample, ours may be "12" or "12 " [0, 3), but not "12
            // $".
            if (qt.start <= offset && offset < qt.end) {
                QVERIFY2(at.start == qt.start, where);
                QVERIFY2(at.text.startsWith(qt.text), where);
                QVERIFY2(isBlank(at.text.mid(qt.text.size())), where);
            }
            // Before and after are the neighbours of the piece at the offset, or nothing at
            // either end of the text.
            const TPiece before = pieceOf(a, Side::Before, offset, type);
            // Steps to the character just left of the piece and asks for the piece there. If one
            // piece covers all of "255", before is [0, 0) and after is [3, 3).
            if (at.start == 0)
                QCOMPARE(before, (TPiece{QString(), 0, 0}));
            else
                QCOMPARE(before, pieceOf(a, Side::At, at.start - 1, type));
            // Together with the same check on the other side, this rules out gaps and overlaps
            // between neighbours.
            QCOMPARE(before.end, at.start);
            const TPiece after = pieceOf(a, Side::After, offset, type);
            if (at.end >= length)
                QCOMPARE(after, (TPiece{QString(), length, length}));
            else
                QCOMPARE(after, pieceOf(a, Side::At, at.end, type));
            QCOMPARE(after.start, at.end);
        }
    }
    // -2 stands for the caret.
    const int caret = a->cursorPosition();
    QCOMPARE(pieceOf(a, Side::At, -2, QAccessible::WordBoundary),
             pieceOf(a, Side::At, caret, QAccessible::WordBoundary));
}

void tst_AccessibleText::attributesSpanTheWholeText_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("the field holding 170") << Control::Field << QStringLiteral("170");
    QTest::newRow("the field holding a search") << Control::Field << QStringLiteral("begin");
    QTest::newRow("the listing") << Control::Editor << listing;
    QTest::newRow("the bit string") << Control::Label << QStringLiteral("Dual: 10101010");
}

void tst_AccessibleText::attributesSpanTheWholeText()
{
    // A screen reader reads a text run by run of attributes; an empty run in the middle made
    // it leave out the last character.
    QFETCH(Control, control);
    QFETCH(QString, text);
    makeControls(control, text);
    QAccessibleTextInterface *a = ours();
    const int length = a->characterCount();
    // Starts at -2 to take in the two special offsets, so "170" is asked six times, from -2 to 3.
    for (int offset = -2; offset <= length; ++offset) {
        // Neither value can be part of a right answer, so a call that leaves them untouched fails.
        int start = -1, end = -1;
        a->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));
    }
}

void tst_AccessibleText::askingOutsideTheTextGivesNothing()
{
    for (const Control control : {Control::Editor, Control::Field, Control::Label}) {
        makeControls(control, QStringLiteral("170"));
        QAccessibleTextInterface *a = ours();
        for (const Side side : {Side::Before, Side::At, Side::After}) {
            // Offset 3 is still the valid end of "170", so 4 is the first one outside. The range
            // [-1, -1) tells a refused offset from an empty piece at either end of the text.
            QCOMPARE(pieceOf(a, side, 4, QAccessible::WordBoundary), (TPiece{QString(), -1, -1}));
            QCOMPARE(pieceOf(a, side, -3, QAccessible::CharBoundary), (TPiece{QString(), -1, -1}));
        }
        // -1 stands for the length.
        QCOMPARE(pieceOf(a, Side::Before, -1, QAccessible::CharBoundary),
                 (TPiece{QStringLiteral("0"), 2, 3}));
    }
}

void tst_AccessibleText::aLabelReadAsTextIsReadAsItIsNow()
{
    makeControls(Control::Label, QStringLiteral("Dual: 00000000"));
    auto *label = static_cast<QLabel *>(m_control.get());
    // Set after makeControls() has prepared the label, so an answer kept from that time would
    // still show the zeros.
    label->setText(QStringLiteral("Dual: 10101010"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Dual: 10101010"));
    QAccessibleTextInterface *text = face->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Dual: 10101010"));
    // Each character's box lies in the label, right of the one before, and points back at it.
    int left = -1;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect box = text->characterRect(offset);
        // characterRect() answers in screen coordinates, so the label's area is mapped there
        // first. Only the centre of a box has to lie inside.
        QVERIFY(QRect(label->mapToGlobal(QPoint(0, 0)), label->size()).contains(box.center()));
        // Strictly greater, so two characters cannot share a left edge. The first box only has to
        // start at 0 or further right on the screen.
        QVERIFY(box.left() > left);
        left = box.left();
        QCOMPARE(text->offsetAtPoint(box.center()), offset);
    }
}

// Creates the QApplication that widgets need before the test object, so the widgets it owns are
// gone before the application ends.
QTEST_MAIN(tst_AccessibleText)
#include "tst_accessibletext.moc"
