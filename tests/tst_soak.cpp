// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/core/bitconversion.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "rocker/rockerl.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <functional>

// A room of students at the program: a long random run of clicks on the rockers, texts
// typed into the decimal field, Enter, reset, and work in the source viewer. After every
// action the converter window must still describe one value, the value that a model kept
// here works out from the actions alone. The run is seeded; a failure prints the seed
// and the actions up to it, so that BITRAVA_SOAK_SEED and BITRAVA_SOAK_ACTIONS replay it.

namespace {

// Used when BITRAVA_SOAK_ACTIONS is missing, is no number or is not above zero.
constexpr int kDefaultActions = 2500;
// Limits the list in a failure report to the last actions; the replay itself needs just the seed
// and the count.
constexpr int kActionsShownOnFailure = 400;
// Compared word for word with the text of the message box, after the application title and ": "
// have been put before it.
const QString kEndOfSearch = QStringLiteral("Bis zum Ende durchsucht");

// splitmix64: the same seed gives the same run with every compiler and library.
class Random
{
public:
    // Zero is as good a seed as another, because next() adds its constant before it mixes.
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // Moves the state on by a fixed step and mixes a copy of it, so the state itself stays a plain
    // counter. The arithmetic relies on unsigned overflow, which wraps by definition.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be above zero, as it is the divisor. Each call uses up one number,
    // so adding, removing or reordering draws anywhere changes the rest of the run for a given
    // seed.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // chance(40) is true for the draws 0 to 39.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty, and the reference is valid only as long as the list lives. A
    // caller that passes a temporary list has to copy the element in the same expression.
    template <class T> const T &pick(const QList<T> &list) { return list.at(below(list.size())); }

private:
    std::uint64_t m_state;
};

// What the converter window must show, worked out from the actions: the value and the
// decimal field's exact text. The field's caret always stands at its end, since every
// action here that types leaves it there.
struct ConverterModel
{
    // These starting values describe the window before the first action; the test compares them
    // with it once before the run begins.
    int value = 0;
    QString field = QStringLiteral("0");
};

// Writes the lowest eight bits, highest first: 170 gives "10101010". Position 0 therefore belongs
// to the weight 128 and to RockerL1.
QString expectedBits(int value)
{
    QString bits;
    for (int weight = 128; weight >= 1; weight /= 2)
        bits += (value & weight) ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

// 170 gives "Addition: 128 + 32 + 8 + 2". For 0 there are no terms, and the text is empty, without
// the word before them.
QString expectedBreakdown(int value)
{
    QStringList terms;
    for (int weight = 128; weight >= 1; weight /= 2) {
        if (value & weight)
            terms << QString::number(weight);
    }
    return terms.isEmpty() ? QString() : QStringLiteral("Addition: ") + terms.join(" + ");
}

// The quotes make leading and trailing blanks visible in a report.
QString shown(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Line breaks as one "\n", whichever way the editor or the clipboard writes them, and a
// no-break space as a space, as the editor's plain text gives it.
QString plainLines(QString text)
{
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    // Has to come before the replacement of a lone "\r", which would otherwise turn one "\r\n"
    // into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // QTextCursor::selectedText() separates paragraphs with this character instead of "\n".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Qt's key codes in this range equal the Latin-1 code of the capital letter, so "a" gives
// Qt::Key_A. A character beyond it, such as the euro sign, gets Key_unknown and is carried by the
// event's text alone.
Qt::Key keyOf(QChar character)
{
    const ushort code = character.toUpper().unicode();
    return code < 0x100 ? Qt::Key(code) : Qt::Key_unknown;
}

// Sends press and release straight to the widget. The calls are synchronous and need no keyboard
// focus, so the widget has handled both when this returns.
void sendKey(QWidget *widget, Qt::Key key, const QString &text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Goes through the UTF-16 units one by one. That is enough here because no piece contains a
// character that needs two units.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar character : text)
        sendKey(widget, keyOf(character), QString(character));
}

// Pieces of what students type: digits and signs, hexadecimal prefixes, blanks of more
// than one kind, letters, and characters from beyond ASCII, some of which look like
// digits.
const QList<QString> &textPieces()
{
    static const QList<QString> pieces = {
        "0",   "1",   "2", "5",  "7",      "9",  "00",     "12", "170",        "255",
        "256", "300", "+", "-",  "$",      "x",  "X",      "0x", "0X",         "FF",
        "ff",  "1F",  "a", "G",  " ",      "  ", "\u00a0", "\t", "ä",          "ß",
        "€",   "½",   "٣", "１", "\u2212", "e",  ".",      ",",  "2147483647", "99999999999",
    };
    return pieces;
}

// Gives either a single number in one of four notations or a chain of pieces. The result can be
// empty, which callers have to allow for.
QString randomTypedText(Random &random)
{
    if (random.chance(40)) {
        // Something that reads as a number, in range or not, in one of the forms.
        const int number = random.below(600) - 150;
        switch (random.below(4)) {
        case 0:
            return QString::number(number);
        case 1:
            // 255 becomes "$FF" here and " 0xff" in the next case. The sign is dropped in every
            // form but the first.
            return QStringLiteral("$") + QString::number(qAbs(number), 16).toUpper();
        case 2:
            return QStringLiteral(" 0x") + QString::number(qAbs(number), 16);
        default:
            return QStringLiteral("00") + QString::number(qAbs(number));
        }
    }
    QString text;
    // Zero to four pieces; zero leaves the text empty.
    const int pieces = random.below(5);
    for (int i = 0; i < pieces; ++i)
        text += random.pick(textPieces());
    // A tab would move the focus in a real window; here it only goes into the text.
    text.remove(QLatin1Char('\t'));
    return text;
}

// Accepts every message box that opens while an action runs and remembers what it said,
// so a modal box cannot stop the run and an unexpected one is seen.
class MessageBoxWatcher : public QObject
{
public:
    MessageBoxWatcher()
    {
        // An interval of 0 fires on each pass of the event loop. That includes the loop a modal
        // box runs for itself, which is how the box gets closed while the action that opened it is
        // still waiting.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Other modal windows, or none at all, give null here and are left alone.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Noted before the click, since the box may be gone after it. The form "title: text"
            // is the one expected messages are written in.
            m_seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            // A box without an OK button is rejected instead, so it cannot hold up the run either.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
    }
    // Starts a new record; what the previous action left is dropped.
    void arm()
    {
        m_seen.clear();
        m_timer.start();
    }
    QStringList disarm()
    {
        m_timer.stop();
        return m_seen;
    }
    // Lets an action look at the messages while the watcher is still running.
    const QStringList &seen() const { return m_seen; }

private:
    QTimer m_timer;
    QStringList m_seen;
};

// Ends the program if the control is missing, so callers can use the result without a test for
// null.
template <class Widget> Widget *control(QWidget *window, const QString &name)
{
    auto *widget = window->findChild<Widget *>(name);
    if (!widget)
        qFatal("%s has no control %s", window->metaObject()->className(), qPrintable(name));
    return widget;
}

// Works on the real windows and on a model side by side. Each action draws its details from the
// one random source, sends the input and brings the model up to date by itself, without reading
// the result from the converter window. The forms must exist before a Soak is made and must
// outlive it, because it keeps plain pointers to controls it does not own.
class Soak
{
public:
    explicit Soak(std::uint64_t seed);

    // Performs one random action and returns what it was.
    QString act();
    // Empty when the converter window shows the model's value as the rules require;
    // otherwise what differs.
    QString converterMismatch() const;
    // Empty, or what the last action did wrong in the viewer.
    QString viewerMismatch() const { return m_viewerMismatch; }
    // Collected over the whole run, unlike the viewer's mismatch, which act() clears at the start
    // of each action.
    QStringList unexpectedMessages() const { return m_unexpectedMessages; }

private:
    QString pressRocker();
    QString typeIntoField();
    QString pressEnter();
    QString pressReset();
    QString showViewer();
    QString editListing();
    QString copyListing();
    QString restoreListing();
    QString findInListing();
    QString closeViewer();
    QString moveOverWindow();

    Random m_random;
    ConverterModel m_model;
    // In the order RockerL1 to RockerL8, so index i stands for the weight 128 >> i.
    QList<TRockerL *> m_rockers;
    QLineEdit *m_edit;
    QLabel *m_dual;
    QLabel *m_breakdown;
    QAbstractButton *m_reset;
    QAbstractButton *m_showSource;
    QTextEdit *m_editor;
    QAbstractButton *m_copy;
    QAbstractButton *m_restore;
    QAbstractButton *m_search;
    QString m_shippedListing;
    MessageBoxWatcher m_messages;
    // Filled by an action for the boxes it accounts for, and checked off by act() at its end.
    QStringList m_expectedMessages;
    QStringList m_unexpectedMessages;
    QString m_viewerMismatch;
};

Soak::Soak(std::uint64_t seed) : m_random(seed)
{
    for (int n = 1; n <= 8; ++n)
        m_rockers << control<TRockerL>(Form1, QStringLiteral("RockerL%1").arg(n));
    m_edit = control<QLineEdit>(Form1, QStringLiteral("Edit1"));
    m_dual = control<QLabel>(Form1, QStringLiteral("Label1"));
    m_breakdown = control<QLabel>(Form1, QStringLiteral("Label13"));
    m_reset = control<QAbstractButton>(Form1, QStringLiteral("SpeedButton1"));
    m_showSource = control<QAbstractButton>(Form1, QStringLiteral("Button1"));
    m_editor = control<QTextEdit>(Form2, QStringLiteral("re"));
    // Both forms have a control named Button1, so the form passed here matters.
    m_copy = control<QAbstractButton>(Form2, QStringLiteral("Button1"));
    m_restore = control<QAbstractButton>(Form2, QStringLiteral("Button2"));
    m_search = control<QAbstractButton>(Form2, QStringLiteral("Button3"));
    // Has to be read before the first action, since restoring is later measured against this text.
    m_shippedListing = m_editor->toPlainText();
}

// Clears the results of the last action, arms the watcher, performs one action and then sorts the
// messages. The returned text goes into the list of actions for the report.
QString Soak::act()
{
    m_viewerMismatch.clear();
    m_expectedMessages.clear();
    m_messages.arm();
    QString action;
    // One draw picks the action, and the width of each range is its percentage: 30 for the
    // rockers, 15 for typing, 13 for Enter, down to 2 for closing the viewer.
    const int roll = m_random.below(100);
    if (roll < 30)
        action = pressRocker();
    else if (roll < 45)
        action = typeIntoField();
    else if (roll < 58)
        action = pressEnter();
    else if (roll < 63)
        action = pressReset();
    else if (roll < 68)
        action = showViewer();
    else if (roll < 78)
        action = editListing();
    else if (roll < 82)
        action = copyListing();
    else if (roll < 86)
        action = restoreListing();
    else if (roll < 94)
        action = findInListing();
    else if (roll < 96)
        action = closeViewer();
    else
        action = moveOverWindow();
    // Lets posted events and the watcher's timer run while the watcher is still armed, so late
    // effects are counted to this action.
    QCoreApplication::processEvents();
    for (const QString &message : m_messages.disarm()) {
        // removeOne strikes out one entry per box, so a second box with the same text would count
        // as unexpected.
        if (!m_expectedMessages.removeOne(message))
            m_unexpectedMessages << message;
    }
    return action;
}

QString Soak::pressRocker()
{
    const int index = m_random.below(8);
    TRockerL *rocker = m_rockers.at(index);
    // The left button is listed twice and so comes up in half of the presses. The chosen value is
    // copied before the temporary list goes away.
    const Qt::MouseButton button = m_random.pick(
        QList<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    // Scaling the window lets neighbouring rockers overlap by a pixel, where the one to
    // the right lies on top: a press there belongs to that one.
    QPoint point;
    // Draws points until one is found where this rocker is the topmost child. The number of draws
    // varies, but the same seed and layout repeat it.
    do {
        point = QPoint(m_random.below(rocker->width()), m_random.below(rocker->height()));
    } while (Form1->childAt(rocker->mapTo(Form1, point)) != rocker);
    const bool twice = m_random.chance(20);
    QWindow *window = Form1->windowHandle();
    // The press goes to the window and not to the widget, so Qt finds the target by position as
    // with a real mouse.
    const QPoint inWindow = rocker->mapTo(Form1, point);
    // Every rocker of the converter responds anywhere on its face, so a press toggles and
    // a double click toggles twice; either way the field then shows the value.
    if (twice)
        QTest::mouseDClick(window, button, {}, inWindow);
    else
        QTest::mouseClick(window, button, {}, inWindow);
    // Flips the one bit of this rocker: index 0 is 128, index 7 is 1. RockerL8 turns the value 5
    // into 4.
    if (!twice)
        m_model.value ^= 128 >> index;
    // Also set after a double click: the value is the same as before, but a typed text that was
    // not entered is replaced.
    m_model.field = QString::number(m_model.value);
    const char *buttonName = button == Qt::LeftButton    ? "left"
                             : button == Qt::RightButton ? "right"
                                                         : "middle";
    return QStringLiteral("%1 %2 on RockerL%3 at (%4, %5)")
        .arg(QLatin1String(buttonName))
        .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"))
        .arg(index + 1)
        .arg(point.x())
        .arg(point.y());
}

// Changes the field's text only. The model's value stays as it is until Enter is pressed, so the
// rockers and labels must not react to typing.
QString Soak::typeIntoField()
{
    const int how = m_random.below(3);
    if (how == 0) {
        const int count = 1 + m_random.below(3);
        for (int i = 0; i < count; ++i)
            sendKey(m_edit, Qt::Key_Backspace, QString());
        // chop() empties the string if count is larger than its length, just as further Backspaces
        // do nothing in an empty field.
        m_model.field.chop(count);
        return QStringLiteral("%1 x Backspace in Edit1").arg(count);
    }
    const QString text = randomTypedText(m_random);
    if (how == 1) {
        sendKey(m_edit, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        // With no text to type, nothing would replace the selection, so a Backspace removes it and
        // leaves the field as empty as the model.
        if (text.isEmpty())
            sendKey(m_edit, Qt::Key_Backspace, QString());
        typeText(m_edit, text);
        m_model.field = text;
        return QStringLiteral("select all in Edit1 and type %1").arg(shown(text));
    }
    // The caret stands at the end, so typing appends, and the model does the same.
    typeText(m_edit, text);
    m_model.field += text;
    return QStringLiteral("type %1 into Edit1").arg(shown(text));
}

// The return key and, in a quarter of the cases, the one on the keypad must have the same effect.
QString Soak::pressEnter()
{
    const bool keypad = m_random.chance(25);
    sendKey(m_edit, keypad ? Qt::Key_Enter : Qt::Key_Return, QStringLiteral("\r"),
            keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // The model reads its text with ReadDecimalText, so this run checks that the window follows
    // that reading, not the reading itself. The text stays as typed unless the reading asks for a
    // zero in its place.
    const TDecimalReading reading = ReadDecimalText(m_model.field);
    m_model.value = reading.value;
    if (reading.replaceByZero)
        m_model.field = QStringLiteral("0");
    return keypad ? QStringLiteral("keypad Enter in Edit1") : QStringLiteral("Enter in Edit1");
}

QString Soak::pressReset()
{
    // A disabled button takes no click: nothing changes, not even a typed text.
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                      m_reset->mapTo(Form1, m_reset->rect().center()));
    // The button is expected to be disabled at 0. A text such as "12" that was typed but not
    // entered then stays in the field.
    if (m_model.value != 0) {
        m_model.value = 0;
        m_model.field = QStringLiteral("0");
    }
    return QStringLiteral("click SpeedButton1");
}

// Also stands in for the listing actions while the viewer is hidden. They return its text, so the
// report names what was really done.
QString Soak::showViewer()
{
    m_showSource->click();
    if (!Form2->isVisible())
        m_viewerMismatch = QStringLiteral("the show-source button left the viewer hidden");
    return QStringLiteral("click Button1 of the converter window");
}

QString Soak::editListing()
{
    if (!Form2->isVisible())
        return showViewer();
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    // Static, so the reference picked from it below stays valid.
    static const QList<Key> keys = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Shift, Qt::ShiftModifier, "Shift alone"},
    };
    if (m_random.chance(40)) {
        // The added word means that at least five characters are typed, so the listing is changed
        // and restore has to be enabled afterwards.
        const QString text = randomTypedText(m_random) + QStringLiteral("begin");
        typeText(m_editor, text);
        if (!m_restore->isEnabled())
            m_viewerMismatch = QStringLiteral("typing into the listing left restore disabled");
        return QStringLiteral("type %1 into the listing").arg(shown(text));
    }
    // No check of the restore button follows here, because several of these keys only move the
    // caret or the selection.
    const Key &key = m_random.pick(keys);
    const int count = 1 + m_random.below(6);
    for (int i = 0; i < count; ++i)
        sendKey(m_editor, key.key, QString(), key.modifiers);
    return QStringLiteral("%1 x %2 in the listing").arg(count).arg(QLatin1String(key.name));
}

QString Soak::copyListing()
{
    if (!Form2->isVisible())
        return showViewer();
    // Read before the click, so that the expectation does not depend on what the button does to
    // the selection.
    const QString selected = m_editor->textCursor().selectedText();
    const QString expected = selected.isEmpty() ? m_editor->toPlainText() : selected;
    m_copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    // The two sides may mark line ends differently, so they are compared after plainLines has made
    // them alike.
    if (plainLines(copied) != plainLines(expected))
        m_viewerMismatch = QStringLiteral("the clipboard holds %1 characters, not the %2 of %3")
                               .arg(copied.size())
                               .arg(expected.size())
                               .arg(selected.isEmpty() ? "the listing" : "the selection");
    return QStringLiteral("click the copy button (%1 selected)").arg(selected.size());
}

QString Soak::restoreListing()
{
    if (!Form2->isVisible())
        return showViewer();
    // Noted before the click, which is expected to disable the button. If it was disabled already,
    // the click does nothing and the listing is not compared.
    const bool enabled = m_restore->isEnabled();
    m_restore->click();
    if (enabled && m_editor->toPlainText() != m_shippedListing)
        m_viewerMismatch = QStringLiteral("restore did not bring back the shipped listing");
    else if (m_restore->isEnabled())
        m_viewerMismatch = QStringLiteral("the restore button is enabled after restoring");
    return enabled ? QStringLiteral("click restore") : QStringLiteral("click disabled restore");
}

QString Soak::findInListing()
{
    if (!Form2->isVisible())
        return showViewer();
    // The dialog is made when it is first opened.
    const auto findDialog = [] {
        return Form2->findChild<QDialog *>(QStringLiteral("FindDialog1"));
    };
    // Looks the dialog up again on each use, because it does not exist before the first search.
    const bool open = findDialog() && findDialog()->isVisible();
    // The button must be enabled exactly when the dialog is closed, so two equal values are the
    // mismatch.
    if (m_search->isEnabled() == open)
        m_viewerMismatch = QStringLiteral("the search button is %1 while the dialog is %2")
                               .arg(m_search->isEnabled() ? "enabled" : "disabled")
                               .arg(open ? "open" : "closed");
    if (m_search->isEnabled())
        m_search->click();
    QDialog *const dialog = findDialog();
    if (!dialog)
        qFatal("the search button opened no find dialog");
    // "begin" stands here twice and is drawn twice as often; it is also the word that editListing
    // types.
    static const QList<QString> texts = {"begin", "Begin", "end", "do",    "Rocker", "xx",
                                         "e",     ";",     "qqq", "begin", "sperre", "ä"};
    const QString text = m_random.pick(texts);
    const bool wholeWord = m_random.chance(50);
    const bool matchCase = m_random.chance(50);
    control<QLineEdit>(dialog, QString())->setText(text);
    // The boxes are told apart by their labels: one containing "Wort" gets the whole-word setting,
    // the others the match-case setting.
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        box->setChecked(box->text().contains(QStringLiteral("Wort")) ? wholeWord : matchCase);
    }
    QPushButton *findNext = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Weitersuchen"))
            findNext = button;
    }
    if (!findNext)
        qFatal("the find dialog has no button Weitersuchen");

    const QString endOfSearch =
        TApplication::instance()->title() + QStringLiteral(": ") + kEndOfSearch;
    // Remembered so that only a box opened by the click below counts as its answer.
    const int messagesBefore = int(m_messages.seen().size());
    // A modal end message is closed by the watcher inside this call, so its text is already
    // recorded on the next line.
    findNext->click();
    const QString selected = m_editor->textCursor().selectedText();
    if (m_messages.seen().mid(messagesBefore).contains(endOfSearch)) {
        // Announces the box to act(), which would otherwise report it as unexpected.
        m_expectedMessages << endOfSearch;
        if (!selected.isEmpty())
            m_viewerMismatch =
                QStringLiteral("after the end message %1 is still selected").arg(shown(selected));
    } else {
        // Without the end message there must be a hit, and the selection has to equal the search
        // text: "Begin" may select "begin" only if case is ignored.
        const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (selected.compare(text, cs) != 0)
            m_viewerMismatch = QStringLiteral("find-next selected %1").arg(shown(selected));
    }
    // In four of five cases the dialog stays open, so a later search also starts with it open.
    if (m_random.chance(20))
        dialog->reject();
    return QStringLiteral("find %1%2%3")
        .arg(shown(text))
        .arg(wholeWord ? " whole word" : "")
        .arg(matchCase ? " match case" : "");
}

QString Soak::closeViewer()
{
    Form2->close();
    return QStringLiteral("close the viewer");
}

// The model is left alone on purpose: moving the mouse must not change what the window shows.
QString Soak::moveOverWindow()
{
    const QPoint point(m_random.below(Form1->width()), m_random.below(Form1->height()));
    QTest::mouseMove(Form1->windowHandle(), point);
    return QStringLiteral("move the mouse to (%1, %2)").arg(point.x()).arg(point.y());
}

// Derives every expected display from the model and collects all the differences, so one report
// shows which parts of the window disagree.
QString Soak::converterMismatch() const
{
    const QString bits = expectedBits(m_model.value);
    QStringList wrong;
    for (int index = 0; index < 8; ++index) {
        const bool on = bits.at(index) == QLatin1Char('1');
        // The message gives the state found, which is the opposite of the expected one.
        if (m_rockers.at(index)->Checked() != on)
            wrong << QStringLiteral("RockerL%1 %2").arg(index + 1).arg(on ? "off" : "on");
    }
    if (m_dual->text() != QStringLiteral("Dual: ") + bits)
        wrong << QStringLiteral("Label1 %1").arg(shown(m_dual->text()));
    if (m_breakdown->text() != expectedBreakdown(m_model.value))
        wrong << QStringLiteral("Label13 %1").arg(shown(m_breakdown->text()));
    if (m_reset->isEnabled() != (m_model.value != 0))
        wrong << QStringLiteral("SpeedButton1 %1").arg(m_reset->isEnabled() ? "on" : "off");
    // Both texts are passed to one arg() call, which fills the two places in a single pass, so
    // nothing inside the first text can be taken for a place marker.
    if (m_edit->text() != m_model.field)
        wrong << QStringLiteral("Edit1 %1 where %2 belongs")
                     .arg(shown(m_edit->text()), shown(m_model.field));
    if (wrong.isEmpty())
        return QString();
    return QStringLiteral("for the value %1: %2").arg(m_model.value).arg(wrong.join(", "));
}

// A missing or unreadable variable gives a seed from the clock, so ordinary runs differ from one
// another.
std::uint64_t soakSeed()
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("BITRAVA_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : std::uint64_t(QDateTime::currentMSecsSinceEpoch());
}

int soakActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("BITRAVA_SOAK_ACTIONS", &ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

// Names the seed and the planned number of actions, not the number reached. The same seed meets
// the failure at the same action anyway.
QString replayReport(std::uint64_t seed, int actions, const QStringList &done, const QString &what)
{
    QString report = QStringLiteral("%1\nafter action %2; replay with BITRAVA_SOAK_SEED=%3 "
                                    "BITRAVA_SOAK_ACTIONS=%4. The actions:\n")
                         .arg(what)
                         .arg(done.size())
                         .arg(seed)
                         .arg(actions);
    // After 1000 actions this is 600, so the actions 601 to 1000 are listed and 600 are reported
    // as left out.
    const int first = qMax(0, int(done.size()) - kActionsShownOnFailure);
    if (first > 0)
        report += QStringLiteral("  (%1 earlier actions left out)\n").arg(first);
    for (int i = first; i < done.size(); ++i)
        report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(done.at(i));
    return report;
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after the test function even if it failed, so the forms are taken down on
    // that path too. The Soak object is local to the test function and is gone by then.
    void cleanup();
    void randomActionsKeepTheConverterWindowConsistent();
};

void tst_Soak::cleanup()
{
    TApplication::instance()->DestroyForms();
}

void tst_Soak::randomActionsKeepTheConverterWindowConsistent()
{
    const std::uint64_t seed = soakSeed();
    const int actions = soakActions();
    // Printed before anything is built, so the seed is in the log even if the program ends in the
    // middle of the run.
    qInfo("soak: %d actions, seed %llu", actions, static_cast<unsigned long long>(seed));

    // The forms have to exist before the Soak object, whose constructor looks up their controls.
    CreateBitrava(*TApplication::instance());
    Form1->show();
    // The mouse actions go through the window handle, so the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Soak soak(seed);
    // Compares the untouched window with the model's starting values, so a wrong start is not
    // blamed on the first action.
    QCOMPARE(soak.converterMismatch(), QString());

    QStringList done;
    for (int i = 0; i < actions; ++i) {
        done << soak.act();
        QString wrong = soak.converterMismatch();
        // The converter window comes first, then the viewer, then the message boxes; the report
        // names the first of them that is wrong.
        if (wrong.isEmpty() && !soak.viewerMismatch().isEmpty())
            wrong = QStringLiteral("viewer: ") + soak.viewerMismatch();
        if (wrong.isEmpty() && !soak.unexpectedMessages().isEmpty())
            wrong = QStringLiteral("message box: ") + soak.unexpectedMessages().join("; ");
        // Stops at the first failure, because the later comparisons would build on a state that is
        // already wrong.
        if (!wrong.isEmpty())
            QFAIL(qPrintable(replayReport(seed, actions, done, wrong)));
    }
}

// Written out because the test needs a TApplication, which it reaches through instance(), where
// QTEST_MAIN would create Qt's own application class.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    // findInListing puts this title before the expected end message, so it has to be set before
    // the run.
    application.setTitle(QStringLiteral("Bitrava"));
    tst_Soak test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
