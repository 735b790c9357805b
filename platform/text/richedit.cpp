// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/richedit.h"

#include "platform/text/accessibletext.h"
#include "platform/text/linebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringMatcher>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <array>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// From this many characters on, an insertion lays out long enough to show the busy cursor.
constexpr int BusyLength = 100000;
// Text replaced by replaceLinesText that Qt may hold before it is cleared out, at the least.
constexpr int CompactLength = 65536;
// HTML is read only up to this many times the characters the editor has room for: markup
// makes up most of a page, and Qt takes many times a page's size in memory to read it.
constexpr qint64 MarkupFactor = 4;

// glibc keeps what the program frees for later use; the megabytes that a long text leaves
// behind, read and refused or taken and undone, go back to the system.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QTextCharFormat charFormat(TColor color, TFontStyles style)
{
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    format.setFontWeight(style.testFlag(fsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(fsItalic));
    format.setFontUnderline(style.testFlag(fsUnderline));
    format.setFontStrikeOut(style.testFlag(fsStrikeOut));
    return format;
}

// Text as the document is to hold it: every line break as LF, the one break that it keeps as
// a new paragraph, and without Qt's frame marks, which it would make paragraph breaks too.
QString documentText(QString text)
{
    text.remove(QChar(0xFDD0));
    text.remove(QChar(0xFDD1));
    return withLineBreaks(text, u"\n");
}

// The text a key types into the editor, as far as its size goes: a line break for Enter and
// Return, the printable text of other keys, nothing for shortcuts and moves.
QString typedText(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return (event->modifiers() & Qt::ControlModifier) ? QString() : QStringLiteral("\n");
    QString text = event->text();
    if (text.isEmpty() || !(text.at(0).isPrint() || text.at(0) == u'\t'))
        return {};
    return text;
}

// Text as a search and a copy take it: a no-break space is a space, as in the document's plain
// text. The text searched and the text to find both go through here, so that what looks alike
// is found alike.
QString asPlainText(QString text)
{
    return text.replace(QChar::Nbsp, QLatin1Char(' '));
}

// The sizes the zoom shows the text at, in percent of the editor's font. At twice the size a
// line as long as the editor holds is still within the widths Qt's text layout can measure.
constexpr std::array<int, TRichEdit::MaxZoom - TRichEdit::MinZoom + 1> ZoomPercents{
    50, 67, 80, 90, 100, 110, 125, 150, 175, 200};

// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

// Whether no letter or digit stands right before or right after the `length` characters at
// `position` in `text`.
bool isWholeWord(const QString &text, qsizetype position, qsizetype length)
{
    const auto isWordCharacter = [&text](qsizetype at) {
        return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
    };
    return !isWordCharacter(position - 1) && !isWordCharacter(position + length);
}

} // namespace

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    boundAccessibleEditorEdits();
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (m_quiet == 0 && m_formatting == 0)
            emit changed();
    });
    // Any change of the text, which QTextEdit reports for whichever document it holds.
    connect(this, &QTextEdit::textChanged, this, [this] { m_searchTextValid = false; });
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int added) {
        if (m_formatting == 0)
            m_replaced = false;
        // Reported before the document is laid out anew, which is the long part: an undo
        // or redo that brings back a long text, for instance.
        if (added >= BusyLength)
            showBusyUntilIdle();
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int) {
        // Taking out a long text lays out what follows anew too: a restore, for instance.
        if (removed >= BusyLength) {
            showBusyUntilIdle();
            releaseMemoryWhenIdle();
        }
    });
    setHideSelection(true);
    // Every line runs left to right, as the listing's do. Left to Qt, each paragraph's
    // direction is found by reading it, for every paragraph after an edit, each time Qt lays
    // the text out anew: a third of what a key at the start of a long text costs.
    QTextOption lines = document()->defaultTextOption();
    lines.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(lines);
    m_unzoomedFont = font();
}

TRichEdit::~TRichEdit()
{
    // The busy cursor's end goes with the editor.
    if (m_busy)
        QGuiApplication::restoreOverrideCursor();
}

void TRichEdit::setHideSelection(bool hide)
{
    m_hideSelection = hide;
    // Qt paints the selection of an unfocused editor with the inactive colours.
    QPalette colours = palette();
    if (hide) {
        colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Base));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         colours.color(QPalette::Text));
    } else {
        colours.setColor(QPalette::Inactive, QPalette::Highlight,
                         colours.color(QPalette::Active, QPalette::Highlight));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         colours.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(colours);
}

bool TRichEdit::wordWrap() const
{
    return m_pendingWordWrap.value_or(lineWrapMode() != QTextEdit::NoWrap);
}

void TRichEdit::setWordWrap(bool wrap)
{
    // Qt lays out the text of a hidden QTextEdit only once it has a page size, which setting
    // a wrap mode gives it: set while hidden, the mode would have the listing laid out at
    // every step of loading and colouring it.
    m_pendingWordWrap = wrap;
    if (isVisible())
        applyWordWrap();
}

void TRichEdit::applyWordWrap()
{
    if (m_pendingWordWrap)
        setLineWrapMode(*std::exchange(m_pendingWordWrap, std::nullopt) ? QTextEdit::WidgetWidth
                                                                        : QTextEdit::NoWrap);
}

int TRichEdit::textLength() const
{
    // The document ends with a paragraph mark that no position reaches past.
    return document()->characterCount() - 1;
}

QString TRichEdit::linesText() const
{
    return withLineBreaks(toPlainText(), u"\r\n");
}

void TRichEdit::replaceText(const QString &text)
{
    // Not QTextEdit::setPlainText: that gives the new text the format at the caret, the
    // format of whatever was pasted or typed there last.
    const QString asStored = documentText(text);
    const bool differs = asStored != toPlainText();
    ++m_quiet;
    QTextCursor all(document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    all.setBlockFormat(QTextBlockFormat());
    all.setBlockCharFormat(QTextCharFormat());
    all.insertText(asStored, QTextCharFormat());
    all.endEditBlock();
    --m_quiet;
    select(QTextCursor(document()), false);
    if (differs)
        emit changed();
}

void TRichEdit::setLinesText(const QString &text)
{
    // Turning undo off clears the history, which a loaded text starts without.
    document()->setUndoRedoEnabled(false);
    replaceText(text);
    document()->setUndoRedoEnabled(true);
    m_replaced = false;
}

void TRichEdit::replaceLinesText(const QString &text)
{
    // Only the text replaced stays to be undone, not the history before it: restoring again
    // and again would otherwise pile up every text it replaced.
    document()->setUndoRedoEnabled(false);
    if (m_discarded >= qMax(textLength(), CompactLength))
        compactText();
    document()->setUndoRedoEnabled(true);
    m_discarded += textLength();
    replaceText(text);
    m_replaced = true;
}

void TRichEdit::compactText()
{
    // Qt keeps every character removed while undo was on for good, also once the history
    // that could bring it back is gone; a document cleared starts a new store. (A list or a
    // table would come back as a new one; no paste brings either.)
    const QTextDocumentFragment current(document());
    // A fragment keeps the formats of all paragraphs but the first.
    const QTextBlock first = document()->firstBlock();
    const QTextBlockFormat firstFormat = first.blockFormat();
    const QTextCharFormat firstMark = first.charFormat();
    // Qt lays out nothing while the page has no size: the text is laid out once the page has
    // its size back, in steps from the event loop, not at once here, and the replacement
    // that follows takes most of it out again.
    const QSizeF page = document()->pageSize();
    document()->setPageSize(QSizeF(0, 0));
    ++m_quiet;
    document()->clear();
    QTextCursor cursor(document());
    cursor.insertFragment(current);
    cursor.movePosition(QTextCursor::Start);
    cursor.setBlockFormat(firstFormat);
    cursor.setBlockCharFormat(firstMark);
    --m_quiet;
    document()->setPageSize(page);
    m_discarded = 0;
}

void TRichEdit::setInsertAttributes(TColor color, TFontStyles style)
{
    m_insertFormat = charFormat(color, style);
}

bool TRichEdit::fits(const QString &inserted, bool replacingSelection) const
{
    QTextCursor cursor = textCursor();
    if (!replacingSelection)
        cursor.clearSelection();
    return fits(cursor.selectionStart(), cursor.selectionEnd(), inserted.size(),
                lineLengths(inserted));
}

bool TRichEdit::fits(int start, int end, qint64 length, const LineLengths &lines) const
{
    const QTextDocument *text = document();
    const qint64 total = qint64(textLength()) - (end - start) + length;
    const QTextBlock first = text->findBlock(start);
    const QTextBlock last = text->findBlock(end);
    const qint64 replacedBreaks = last.blockNumber() - first.blockNumber();
    const qint64 count = qint64(text->blockCount()) - replacedBreaks + lines.breaks;
    // The first line inserted continues the line before it, the last goes on into the line
    // after it; without a break the three are one.
    const qint64 before = start - first.position();
    const qint64 after = last.position() + last.length() - 1 - end;
    const qint64 longest =
        lines.breaks == 0
            ? before + length + after
            : qMax(qMax<qint64>(before + lines.first, lines.last + after), lines.longest);
    return total <= MaxLength && count <= MaxLines && longest <= MaxLineLength;
}

bool TRichEdit::deletionFits(QKeyEvent *event) const
{
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool toLineEnd = event->matches(QKeySequence::DeleteEndOfLine);
    const bool wordAfter = event->matches(QKeySequence::DeleteEndOfWord);
    const bool wordBefore = event->matches(QKeySequence::DeleteStartOfWord);
    const bool cut = event->matches(QKeySequence::Cut);
    const bool deletes = cut || backspace || toLineEnd || wordAfter || wordBefore ||
                         event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Delete;
    // What each of Qt's deleting keys takes away: the selection, else the stretch it names;
    // Cut takes only a selection.
    QTextCursor gone = textCursor();
    if (!deletes || (cut && !gone.hasSelection()))
        return true;
    if (!gone.hasSelection()) {
        QTextCursor::MoveOperation move = QTextCursor::NextCharacter;
        if (backspace)
            move = QTextCursor::PreviousCharacter;
        else if (wordAfter)
            move = QTextCursor::NextWord;
        else if (wordBefore)
            move = QTextCursor::PreviousWord;
        // At the line's end it takes the break.
        else if (toLineEnd && !gone.atBlockEnd())
            move = QTextCursor::EndOfBlock;
        gone.movePosition(move, QTextCursor::KeepAnchor);
    }
    return fits(gone.selectionStart(), gone.selectionEnd(), 0, LineLengths());
}

bool TRichEdit::replaceRange(int start, int end, const QString &text)
{
    if (isReadOnly())
        return false;
    const int from = qBound(0, qMin(start, end), textLength());
    const int to = qBound(0, qMax(start, end), textLength());
    const QString inserted = documentText(text);
    if (!fits(from, to, inserted.size(), lineLengths(inserted))) {
        refuseInsertion();
        return false;
    }
    if (inserted.size() >= BusyLength)
        showBusyUntilIdle();
    // Typed as keys type: in the format of the text before it.
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(inserted);
    cursor.endEditBlock();
    return true;
}

void TRichEdit::refuseInsertion()
{
    QTimer::singleShot(0, this, &TRichEdit::maxText);
    releaseMemoryWhenIdle();
}

void TRichEdit::releaseMemoryWhenIdle()
{
    if (std::exchange(m_memoryReleasePending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_memoryReleasePending = false;
        releaseFreedMemory();
    });
}

std::optional<QString> TRichEdit::plainTextOf(const QMimeData *source, bool replacingSelection)
{
    QString text;
    if (source->hasText()) {
        text = source->text();
    } else if (source->hasHtml()) {
        const QString html = source->html();
        const QTextCursor cursor = textCursor();
        const qint64 room =
            qint64(MaxLength) - textLength() +
            (replacingSelection ? cursor.selectionEnd() - cursor.selectionStart() : 0);
        if (html.size() > MarkupFactor * room)
            return std::nullopt;
        // Reading a long page takes a while, even one that turns out too long, and leaves
        // behind the memory it took.
        if (html.size() >= BusyLength) {
            showBusyUntilIdle();
            releaseMemoryWhenIdle();
        }
        text = QTextDocumentFragment::fromHtml(html).toPlainText();
    }
    text.remove(QChar::ObjectReplacementCharacter);
    return documentText(text);
}

void TRichEdit::showBusyUntilIdle()
{
    if (m_busy)
        return;
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, this, [this] {
        m_busy = false;
        QGuiApplication::restoreOverrideCursor();
    });
}

bool TRichEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText() || source->hasHtml();
}

void TRichEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source)
        return;
    const std::optional<QString> text = plainTextOf(source);
    if (text && text->isEmpty())
        return;
    // Qt's layout runs without end once the document is taller than its fixed-point
    // coordinates reach (about 8.4 million pixels, some 559 000 lines of this font); the
    // bounds keep the editor far below that, and every step on it short.
    if (!text || !fits(*text)) {
        refuseInsertion();
        return;
    }
    if (text->size() >= BusyLength)
        showBusyUntilIdle();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(*text, m_insertFormat);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

bool TRichEdit::isMoveWithin(const QDropEvent *event) const
{
    return event->source() == viewport() && event->dropAction() == Qt::MoveAction;
}

bool TRichEdit::dropFits(const QDropEvent *event)
{
    // Data from another program comes anew from it at every reading.
    if (!m_dragRead) {
        m_dragRead = true;
        const std::optional<QString> text = plainTextOf(event->mimeData());
        m_dragged.reset();
        if (text)
            m_dragged.emplace(text->size(), lineLengths(*text));
    }
    if (!m_dragged)
        return false;
    QTextCursor cursor = textCursor();
    // A drop goes in beside the selection, not in its place, unless it is the selection moved.
    if (!isMoveWithin(event))
        cursor.clearSelection();
    return fits(cursor.selectionStart(), cursor.selectionEnd(), m_dragged->first,
                m_dragged->second);
}

bool TRichEdit::refuseDrag(QDragMoveEvent *event)
{
    // The answer to the last move is what the drag's source takes as its end: a program that
    // offered its text to be moved deletes it only when the answer takes it.
    const QMimeData *data = event->mimeData();
    const bool refused = !isReadOnly() && data && canInsertFromMimeData(data) && !dropFits(event);
    if (refused) {
        if (!m_dragRefused) {
            QDragLeaveEvent leave;
            QTextEdit::dragLeaveEvent(&leave);
        }
        event->ignore();
    }
    m_dragRefused = refused;
    return refused;
}

void TRichEdit::dragEnterEvent(QDragEnterEvent *event)
{
    // Taken, so that Qt hands the editor the moves that follow, which give the answer, and the
    // end of the drag; a move follows each entry at once.
    m_dragRead = false;
    m_dragRefused = false;
    QTextEdit::dragEnterEvent(event);
}

void TRichEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!refuseDrag(event))
        QTextEdit::dragMoveEvent(event);
}

void TRichEdit::dragLeaveEvent(QDragLeaveEvent *event)
{
    // A drag refused ends without a drop. Ended over the editor, it is the drop the user
    // meant, and it is refused as one is; one that moves on is not.
    if (std::exchange(m_dragRefused, false) &&
        viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
        refuseInsertion();
    m_dragRead = false;
    QTextEdit::dragLeaveEvent(event);
}

void TRichEdit::dropEvent(QDropEvent *event)
{
    // Refused here rather than in insertFromMimeData, so that the drop is not taken: a
    // program that offered its text to be moved then keeps it.
    const QMimeData *data = event->mimeData();
    const bool refused = !isReadOnly() && data && canInsertFromMimeData(data) && !dropFits(event);
    m_dragRead = false;
    m_dragRefused = false;
    if (refused) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        refuseInsertion();
        return;
    }
    QTextEdit::dropEvent(event);
}

QMimeData *TRichEdit::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(selText());
    return data;
}

void TRichEdit::keyPressEvent(QKeyEvent *event)
{
    if (historyKey(event))
        return;
    const QString typed = isReadOnly() ? QString() : typedText(event);
    if ((!typed.isEmpty() && !fits(typed)) || (!isReadOnly() && !deletionFits(event))) {
        QApplication::beep();
        event->accept();
        return;
    }
    // Shift+Enter ends a line as Enter does: Qt would type a line separator, which starts a
    // line within the paragraph.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, event->text());
        QTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TRichEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // What an input method composes is typed, when it commits, as a key's text is: refused
    // past the bounds, its lines ending as the document's do.
    const QString commit = documentText(event->commitString());
    const bool refused = !isReadOnly() && !commit.isEmpty() && !fits(commit);
    if (!refused && commit == event->commitString()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    if (refused)
        QApplication::beep();
    else
        typed.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&typed);
    event->accept();
}

const QString &TRichEdit::searchText() const
{
    // The whole document in one string, each paragraph break as U+2029 where it stands, so
    // that an index is a document position; a non-breaking space is found as a space.
    // Changes made inside an edit block are reported when it ends; the length check catches
    // those that change the length before that.
    if (!m_searchTextValid || m_searchText.size() != textLength()) {
        m_searchText = asPlainText(document()->toRawText());
        m_searchTextValid = true;
    }
    return m_searchText;
}

int TRichEdit::findText(const QString &text, int start, int length, TSearchTypes options) const
{
    // A match lies within one line.
    if (text.isEmpty() || start < 0 || start > textLength() || length < text.size() ||
        nextLineBreak(text) >= 0)
        return -1;
    const QString &haystack = searchText();
    const QStringMatcher matcher(
        asPlainText(text), options.testFlag(stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const qint64 limit = qMin<qint64>(qint64(start) + length, textLength());
    // After a hit that is not a whole word, the search goes on from the next character, so
    // that a word starting inside or right after the rejected hit is found.
    for (qsizetype from = start;;) {
        const qsizetype position = matcher.indexIn(haystack, from);
        if (position < 0 || position + text.size() > limit)
            return -1;
        if (!options.testFlag(stWholeWord) || isWholeWord(haystack, position, text.size()))
            return int(position);
        from = position + 1;
    }
}

QTextCursor TRichEdit::selection() const
{
    return m_formatting > 0 ? m_selection : textCursor();
}

void TRichEdit::showSelection(const QTextCursor &selection, bool scroll)
{
    // QTextEdit scrolls to every cursor it is given; only the length may scroll.
    const int across = horizontalScrollBar()->value();
    const int down = verticalScrollBar()->value();
    setTextCursor(selection);
    if (scroll) {
        scrollCaret();
    } else {
        horizontalScrollBar()->setValue(across);
        verticalScrollBar()->setValue(down);
    }
}

void TRichEdit::select(const QTextCursor &selection, bool scroll)
{
    if (m_formatting > 0) {
        m_selection = selection;
        m_scrollAfterFormatting = m_scrollAfterFormatting || scroll;
    } else {
        showSelection(selection, scroll);
    }
}

int TRichEdit::selStart() const
{
    return selection().selectionStart();
}

QTextCursor TRichEdit::takeSelection()
{
    return m_formatting > 0 ? std::exchange(m_selection, QTextCursor()) : textCursor();
}

void TRichEdit::setSelStart(int start)
{
    QTextCursor cursor = takeSelection();
    cursor.setPosition(qBound(0, start, textLength()));
    select(cursor, false);
}

int TRichEdit::selLength() const
{
    const QTextCursor cursor = selection();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TRichEdit::setSelLength(int length)
{
    QTextCursor cursor = takeSelection();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + length, textLength()), QTextCursor::KeepAnchor);
    select(cursor, true);
}

QString TRichEdit::selText() const
{
    return withLineBreaks(asPlainText(selection().selectedText()), u"\r\n");
}

void TRichEdit::scrollCaret()
{
    ensureCursorVisible();
    // Qt scrolls just far enough to show the caret, which for a caret at the
    // start cuts off the document's margin; the start shows from the very top.
    const QRect caret =
        cursorRect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int margin = qCeil(document()->documentMargin());
    if (caret.top() <= margin)
        verticalScrollBar()->setValue(0);
    if (caret.left() <= margin)
        horizontalScrollBar()->setValue(0);
}

int TRichEdit::wordStartLeft(int position) const
{
    // PreviousWord, not StartOfWord: StartOfWord stays put on a word's start.
    return movedByWord(position, QTextCursor::PreviousWord);
}

int TRichEdit::nextWordStart(int position) const
{
    return movedByWord(position, QTextCursor::NextWord);
}

int TRichEdit::movedByWord(int position, QTextCursor::MoveOperation move) const
{
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, position, textLength()));
    cursor.movePosition(move);
    return cursor.position();
}

void TRichEdit::setSelAttributes(TColor color, TFontStyles style)
{
    QTextCursor selected = selection();
    if (!selected.hasSelection())
        return;
    TFormattingBracket bracket(*this);
    selected.mergeCharFormat(charFormat(color, style));
}

void TRichEdit::beginFormatting()
{
    if (m_formatting++ > 0)
        return;
    m_formatCursor = QTextCursor(document());
    m_formattingJoinsReplacement = m_replaced && document()->isUndoAvailable();
    // Turning undo off clears the history: only colouring a text with nothing to undo, such
    // as one just loaded, does so (what could be redone goes, as with any change). After the
    // user's edits the colouring is a step of its own.
    m_formattingStopsUndo = !document()->isUndoAvailable();
    if (m_formattingJoinsReplacement) {
        // Undone and redone with the text it colours.
        m_formatCursor.joinPreviousEditBlock();
    } else {
        if (m_formattingStopsUndo)
            document()->setUndoRedoEnabled(false);
        m_formatCursor.beginEditBlock();
    }
    m_selection = textCursor();
    m_scrollAfterFormatting = false;
}

void TRichEdit::endFormatting()
{
    if (m_formatting == 1) {
        m_formatCursor.endEditBlock();
        m_formatCursor = QTextCursor();
        if (m_formattingStopsUndo)
            document()->setUndoRedoEnabled(true);
    }
    if (--m_formatting > 0)
        return;
    // Handing each selection of a run to the widget would scroll and lay out
    // the text for every one of them; the widget gets the last one only.
    const QTextCursor current = textCursor();
    if (m_selection.anchor() != current.anchor() || m_selection.position() != current.position())
        showSelection(m_selection, m_scrollAfterFormatting);
    else if (m_scrollAfterFormatting)
        scrollCaret();
    m_selection = QTextCursor();
}

void TRichEdit::beginUpdate()
{
    if (m_updating++ == 0)
        setUpdatesEnabled(false);
}

void TRichEdit::endUpdate()
{
    if (--m_updating > 0)
        return;
    setUpdatesEnabled(true);
    emit changed();
}

void TRichEdit::showEvent(QShowEvent *event)
{
    if (m_pendingWordWrap) {
        applyWordWrap();
        // The new mode has Qt lay the text out anew, lazily, and hit tests on a half-done
        // layout find the wrong lines; asking for the document's size finishes it.
        document()->size();
    }
    QTextEdit::showEvent(event);
}

void TRichEdit::keyReleaseEvent(QKeyEvent *event)
{
    QTextEdit::keyReleaseEvent(event);
    // A held key repeats its press, not its release.
    if (!event->isAutoRepeat())
        emit keyUp(event->key(), event->modifiers());
}

void TRichEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

bool TRichEdit::historyKey(QKeyEvent *event)
{
    if (isReadOnly())
        return false;
    // Ctrl+Y redoes as well, as users of other systems know it; Qt binds it to redo on those
    // systems only.
    const bool redoing = event->matches(QKeySequence::Redo) ||
                         event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
    if (!redoing && !event->matches(QKeySequence::Undo))
        return false;
    stepHistory(redoing);
    event->accept();
    return true;
}

void TRichEdit::stepHistory(bool redoing)
{
    // Qt leaves the caret where the step's last change went. After a step that replaced the
    // whole text, a restore for one, that is the end of the text or the last word the
    // colouring touched; the caret goes where the text brought back begins to differ instead.
    const QString before = toPlainText();
    bool wholeText = false;
    const QMetaObject::Connection watch =
        connect(document(), &QTextDocument::contentsChange, this, [&](int from, int removed, int) {
            wholeText = wholeText || (from == 0 && removed >= before.size());
        });
    if (redoing)
        redo();
    else
        undo();
    disconnect(watch);
    if (!wholeText)
        return;
    const QString after = toPlainText();
    qsizetype differs =
        std::mismatch(before.cbegin(), before.cend(), after.cbegin(), after.cend()).second -
        after.cbegin();
    // The same text with other formats: the whole text was brought back.
    if (differs == after.size() && before.size() == after.size())
        differs = 0;
    QTextCursor caret(document());
    caret.setPosition(int(differs));
    showSelection(caret, true);
}

void TRichEdit::setZoom(int zoom)
{
    zoom = qBound(MinZoom, zoom, MaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    applyZoom();
}

void TRichEdit::applyZoom()
{
    const int percent = ZoomPercents.at(std::size_t(m_zoom - MinZoom));
    QFont shown = m_unzoomedFont;
    if (shown.pixelSize() > 0)
        shown.setPixelSize(qMax(1, qRound(shown.pixelSize() * percent / 100.0)));
    else
        shown.setPointSizeF(shown.pointSizeF() * percent / 100.0);
    // The view stays on the line at its top, as far into it as before, and as far along.
    const QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const QTextBlock top = cursorForPosition(QPoint(0, 0)).block();
    const QRectF before = layout->blockBoundingRect(top);
    const qreal down = verticalScrollBar()->value() - before.top();
    const qreal across = horizontalScrollBar()->value() / qMax(1.0, before.height());
    // The whole text is laid out anew in the new size.
    if (textLength() >= BusyLength)
        showBusyUntilIdle();
    m_applyingZoom = true;
    setFont(shown);
    m_applyingZoom = false;
    // Lays the text out in the new size now, which the scroll bars' ranges follow.
    document()->size();
    const QRectF after = layout->blockBoundingRect(top);
    const qreal grown = after.height() / qMax(1.0, before.height());
    verticalScrollBar()->setValue(top.blockNumber() <= 0 ? 0 : qRound(after.top() + down * grown));
    horizontalScrollBar()->setValue(qRound(across * after.height()));
}

void TRichEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    // A font given from outside is the one the zoom starts from.
    if (event->type() == QEvent::FontChange && !m_applyingZoom) {
        m_unzoomedFont = font();
        if (m_zoom != 0)
            applyZoom();
    }
}

void TRichEdit::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_wheelTurn = 0;
        QTextEdit::wheelEvent(event);
        return;
    }
    // A touchpad turns a notch in many small parts.
    m_wheelTurn += event->angleDelta().y();
    const int steps = m_wheelTurn / WheelNotch;
    m_wheelTurn -= steps * WheelNotch;
    setZoom(m_zoom + steps);
    event->accept();
}
