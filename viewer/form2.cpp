// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/form2.h"

#include "platform/application/application.h"
#include "platform/application/messagebox.h"
#include "platform/forms/definitionreader.h"
#include "platform/forms/fonts.h"
#include "platform/input/shortcuts.h"
#include "platform/speech/announcer.h"
#include "platform/text/finddialog.h"
#include "platform/text/linebreaks.h"
#include "viewer/highlighter.h"

#include "ui_form2.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>

TForm2 *Form2 = nullptr;
int SearchPos = 0;

namespace {

const QString CopyAllCaption = QStringLiteral("Alles in Zwischenablage kopieren");
const QString CopySelectionCaption = QStringLiteral("Markierung in Zwischenablage kopieren");

// The listing's lines as one text. The file ends its last line with a break, as text files
// do; the editor holds no empty line after it.
QString shippedListing()
{
    QFile file(QStringLiteral(":/listing/unit1.pas"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(file.readAll());
    while (!text.isEmpty() && isLineBreak(text.back()))
        text.chop(1);
    return text;
}

// The lines of the text; a break at the very end starts no new line.
QStringList listingLines(const QString &text)
{
    QStringList lines = splitLines(text);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The line number and the text of the line of a match at `position`. Of a long line, only the
// part from a little before the match: the listing's lines fit, an edited line may not.
QString spokenMatch(const QTextBlock &line, int position)
{
    constexpr qsizetype longest = 120;
    constexpr qsizetype before = 40;
    QString text = line.text();
    if (text.size() > longest) {
        const qsizetype from = std::max<qsizetype>(0, position - line.position() - before);
        text = text.mid(from, longest);
    }
    return QStringLiteral("Zeile %1, %2")
        .arg(QString::number(line.blockNumber() + 1), text.trimmed());
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : TForm(parent), ui(std::make_unique<Ui::TForm2>()), pop(nullptr), FindDialog1(nullptr),
      m_announcer(nullptr)
{
    TDefinitionReader reader;
    ui->setupUi(this);
    m_announcer = new TAnnouncer(this);
    setScreenCentered(true);
    mapDefinitionFonts(this);
    ui->re->setLinesText(shippedListing());

    connect(ui->re, &TRichEdit::changed, this, [this] { reChange(ui->re); });
    connect(ui->re, &TRichEdit::keyUp, this, [this] { reKeyUp(ui->re); });
    connect(ui->re, &TRichEdit::mouseUp, this, [this] { reMouseUp(ui->re); });
    connect(ui->re, &TRichEdit::maxText, this, [this] { reMaxText(ui->re); });
    connect(ui->re, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // A scroll area reports the position on its viewport.
        popupMenu()->popup(ui->re->viewport()->mapToGlobal(position));
    });
    connect(ui->Button1, &QPushButton::clicked, this, [this] { kopClick(ui->Button1); });
    connect(ui->kop, &QAction::triggered, this, [this] { kopClick(ui->kop); });
    connect(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(ui->Button2); });
    connect(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(ui->Button3); });
    // Their key releases reach no control: the release of F3 in the editor would set the
    // search back to the match it has just found.
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_F), [this] { findShortcut(); });
    addShortcut(this, QKeySequence(Qt::Key_F3), [this] { findNextShortcut(); });
    addZoomKeys(this);
    // Where no window manager draws a close button, this is the way to close the viewer.
    addShortcut(this, QKeySequence::keyBindings(QKeySequence::Close), [this] { close(); });
    // A key that went down in another window, on the end message's OK for one, comes up in
    // the editor once the viewer has the keyboard back.
    hearOnlyKeysPressedHere(ui->re);
    reader.finish();
}

TFindDialog *TForm2::findDialog()
{
    // Made when it is first opened, as the platform's dialog is.
    if (!FindDialog1) {
        FindDialog1 = new TFindDialog(this);
        FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
        connect(FindDialog1, &TFindDialog::findNext, this,
                [this] { FindDialog1Find(FindDialog1); });
        connect(FindDialog1, &TFindDialog::closed, this, [this] { FindDialog1Close(FindDialog1); });
        // The listing can be enlarged while the dialog has the keyboard, as the class watches.
        addZoomKeys(FindDialog1);
    }
    return FindDialog1;
}

void TForm2::addZoomKeys(QWidget *window)
{
    // Ctrl+= as well as Ctrl++: the plus key without Shift on many keyboards. The keypad's
    // keys count as the others.
    addShortcut(window,
                QKeySequence::keyBindings(QKeySequence::ZoomIn)
                    << QKeySequence(Qt::CTRL | Qt::Key_Equal),
                [this] { ui->re->setZoom(ui->re->zoom() + 1); });
    addShortcut(window, QKeySequence::keyBindings(QKeySequence::ZoomOut),
                [this] { ui->re->setZoom(ui->re->zoom() - 1); });
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ui->re->setZoom(0); });
}

QMenu *TForm2::popupMenu()
{
    // Made when it first pops up, as the platform's menu is.
    if (!pop) {
        pop = new QMenu(this);
        pop->setObjectName(QStringLiteral("pop"));
        pop->addAction(ui->kop);
    }
    return pop;
}

TForm2::~TForm2()
{
    // The controls outlive this destructor by a moment; they must not reach
    // handlers whose window is half gone.
    ui->re->disconnect(this);
    if (FindDialog1)
        FindDialog1->disconnect(this);
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormCreate(QObject *Sender)
{
    Q_UNUSED(Sender);
    if (const QWidget *mainForm = TApplication::instance()->MainForm())
        setWindowTitle(mainForm->windowTitle());
    SavedListing = listingLines(ui->re->linesText());
    ui->re->move(20, 20);
    ui->Button1->move(ui->re->x(), ui->Button1->y());
    ui->re->setInsertAttributes(ListingTextColor, {});
    HighlightListing(ui->re);
    ui->Button2->setEnabled(false);
}

void TForm2::FormResize(QObject *Sender)
{
    Q_UNUSED(Sender);
    TRichEdit *re = ui->re;
    re->resize(width() - 2 * re->x(), height() - 65);
    ui->Button1->move(ui->Button1->x(), height() - 35);
    ui->Button2->move(re->x() + re->width() - ui->Button2->width(), ui->Button1->y());
    ui->Button3->move((width() - ui->Button3->width()) / 2 + 23, ui->Button1->y());
}

void TForm2::FormShow(QObject *Sender)
{
    Q_UNUSED(Sender);
    ui->re->setSelStart(0);
    ui->re->setSelLength(0);
    ui->re->scrollCaret();
    ui->re->setFocus();
    UpdateCopyCaption();
}

void TForm2::UpdateCopyCaption()
{
    showCopyCaption();
    SearchPos = ui->re->selStart();
}

void TForm2::showCopyCaption()
{
    ui->Button1->setText(ui->re->selLength() == 0 ? CopyAllCaption : CopySelectionCaption);
    ui->kop->setText(ui->Button1->text());
}

void TForm2::reMouseUp(QObject *Sender)
{
    Q_UNUSED(Sender);
    UpdateCopyCaption();
}

void TForm2::reKeyUp(QObject *Sender)
{
    Q_UNUSED(Sender);
    UpdateCopyCaption();
}

void TForm2::reChange(QObject *Sender)
{
    Q_UNUSED(Sender);
    ui->Button2->setEnabled(true);
    UpdateCopyCaption();
}

void TForm2::reMaxText(QObject *Sender)
{
    Q_UNUSED(Sender);
    const QLocale german(QLocale::German);
    ShowMessage(
        QStringLiteral("Der Text ist zu lang und wurde nicht eingefügt. Der Editor fasst "
                       "höchstens %1 Zeilen und %2 Zeichen, eine Zeile höchstens %3 Zeichen.")
            .arg(german.toString(TRichEdit::MaxLines), german.toString(TRichEdit::MaxLength),
                 german.toString(TRichEdit::MaxLineLength)));
}

void TForm2::kopClick(QObject *Sender)
{
    Q_UNUSED(Sender);
    const bool selection = ui->re->selLength() != 0;
    const QString text = selection ? ui->re->selText() : ui->re->linesText();
    // setText replaces everything the clipboard held with this plain text.
    QGuiApplication::clipboard()->setText(text);
    m_announcer->announce(selection ? QStringLiteral("Markierung kopiert")
                                    : QStringLiteral("Alles kopiert"));
}

void TForm2::Button2Click(QObject *Sender)
{
    ui->re->beginUpdate();
    // One step the user can undo, the colouring included.
    ui->re->replaceLinesText(SavedListing.join(QLatin1String("\r\n")));
    HighlightListing(ui->re);
    ui->Button2->setEnabled(false);
    FormShow(Sender);
    // Ending the bracket announces a change, which enables Button2 again.
    ui->re->endUpdate();
    ui->Button2->setEnabled(false);
    SearchPos = 0;
    m_announcer->announce(QStringLiteral("Original-Code wiederhergestellt"));
}

void TForm2::FormClose(QObject *Sender)
{
    Q_UNUSED(Sender);
    if (FindDialog1)
        FindDialog1->closeDialog();
}

void TForm2::Button3Click(QObject *Sender)
{
    Q_UNUSED(Sender);
    SearchPos = 0;
    ui->Button3->setEnabled(false);
    const QRect window = frameGeometry();
    TFindDialog *dialog = findDialog();
    dialog->setPosition(QPoint(ui->re->x() + ui->re->width() + window.x() - 380,
                               window.y() + window.height() - height()));
    dialog->execute();
}

void TForm2::FindDialog1Find(QObject *Sender)
{
    Q_UNUSED(Sender);
    const int remaining = ui->re->textLength() - SearchPos;
    TSearchTypes flags;
    if (FindDialog1->wholeWord())
        flags |= stWholeWord;
    if (FindDialog1->matchCase())
        flags |= stMatchCase;
    const QString text = FindDialog1->findText();
    const int found = ui->re->findText(text, SearchPos, remaining, flags);
    if (found == -1) {
        SearchPos = 0;
        ShowMessage(QStringLiteral("Bis zum Ende durchsucht"));
        ui->re->setSelLength(0);
        showCopyCaption();
    } else {
        // The editor becomes the viewer's focus control, and takes the keyboard only if the
        // viewer has it: the find dialog keeps it, so that the next Return finds again
        // instead of typing over the match, which shows selected all the same.
        ui->re->setFocus(Qt::OtherFocusReason);
        ui->re->setSelStart(found);
        ui->re->setSelLength(int(text.size()));
        SearchPos = found + 1;
        // The copy command acts on the match, and now says so.
        showCopyCaption();
        keepMatchInSight();
        m_announcer->announce(spokenMatch(ui->re->document()->findBlock(found), found));
    }
}

void TForm2::keepMatchInSight()
{
    TRichEdit *re = ui->re;
    const auto matchInView = [re] {
        QTextCursor match = re->textCursor();
        const int end = match.position();
        match.setPosition(match.anchor());
        const QRect start = re->cursorRect(match);
        match.setPosition(end);
        return start.united(re->cursorRect(match));
    };
    QRect shown = matchInView();
    const int line = shown.height();
    const int height = re->viewport()->height();

    // Below the dialog where it stands over the listing and the match's columns.
    QRect dialog;
    if (FindDialog1 && FindDialog1->isVisible()) {
        const QRect frame = FindDialog1->frameGeometry();
        dialog = QRect(re->viewport()->mapFromGlobal(frame.topLeft()), frame.size())
                     .intersected(re->viewport()->rect());
    }
    const bool underDialog =
        dialog.isValid() && shown.right() >= dialog.left() && shown.left() <= dialog.right();
    const int top = underDialog ? std::max(0, dialog.bottom() + 1 + line / 2) : 0;
    // Above the last line in sight, so that what follows the match shows too.
    const int bottom = height - line;
    if (shown.top() < top || shown.bottom() > bottom) {
        // A third down, with lines before the match as well as after it.
        const int wanted = std::max(0, std::min(std::max(top, height / 3), bottom - line));
        QScrollBar *bar = re->verticalScrollBar();
        bar->setValue(bar->value() + shown.top() - wanted);
        shown = matchInView();
    }
    if (underDialog && shown.intersects(dialog.adjusted(0, 0, 0, line / 2))) {
        // Scrolled as far as the listing goes: the dialog makes way, below the match.
        const QPoint below = re->viewport()->mapToGlobal(QPoint(0, shown.bottom() + line));
        FindDialog1->setPosition(QPoint(FindDialog1->frameGeometry().x(), below.y()));
    }
}

void TForm2::findShortcut()
{
    // As the Suchen button does; while the dialog is open, the button is disabled and the
    // dialog only comes to the front.
    if (ui->Button3->isEnabled())
        Button3Click(ui->Button3);
    else if (FindDialog1)
        FindDialog1->execute();
}

void TForm2::findNextShortcut()
{
    // Before anything has been searched for there is nothing to find again: the dialog asks
    // what to find.
    if (!FindDialog1 || FindDialog1->findText().isEmpty()) {
        findShortcut();
        return;
    }
    FindDialog1Find(FindDialog1);
}

void TForm2::FindDialog1Close(QObject *Sender)
{
    Q_UNUSED(Sender);
    ui->re->setSelLength(0);
    showCopyCaption();
    ui->Button3->setEnabled(true);
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    TForm::resizeEvent(event);
    FormResize(this);
}

void TForm2::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    // A spontaneous show is the window system mapping the window again, after
    // a minimise for example; the window was visible all along.
    if (!event->spontaneous())
        FormShow(this);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    FormClose(this);
    // Accepted: the window hides and lives on.
    TForm::closeEvent(event);
}
