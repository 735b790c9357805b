// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtMath>

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (m_quiet == 0 && m_formatting == 0)
            emit changed();
    });
    // Any change of the text, which QTextEdit reports for whichever document it holds.
    connect(this, &QTextEdit::textChanged, this, [this] { m_searchTextValid = false; });
    setHideSelection(true);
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
    return m_wordWrap.value_or(lineWrapMode() != QTextEdit::NoWrap);
}

void TRichEdit::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    // QTextEdit lays its text out as soon as the mode changes, even while hidden.
    if (m_shown)
        applyWordWrap();
}

void TRichEdit::applyWordWrap()
{
    if (m_wordWrap)
        setLineWrapMode(*m_wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

int TRichEdit::textLength() const
{
    // The document ends with a paragraph mark that no position reaches past.
    return document()->characterCount() - 1;
}

QString TRichEdit::linesText() const
{
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TRichEdit::setLinesText(const QString &text)
{
    QString asStored = text;
    asStored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    asStored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const bool differs = asStored != toPlainText();
    holdLayoutUntilShown();
    ++m_quiet;
    setPlainText(text);
    --m_quiet;
    if (differs)
        emit changed();
}

void TRichEdit::updateSearchText() const
{
    // The whole document in one string, each paragraph mark as U+2029 where it stands, so
    // that an index is a document position; and the same case-folded, which keeps every
    // character where it is. A non-breaking space is found as a space. Changes made inside
    // an edit block are reported when it ends; the length check catches those that change
    // the length before that.
    if (m_searchTextValid && m_searchText.size() == textLength())
        return;
    m_searchText = document()->toRawText().replace(QChar::Nbsp, QLatin1Char(' '));
    m_foldedSearchText = m_searchText.toCaseFolded();
    m_searchTextValid = true;
}

int TRichEdit::findText(const QString &text, int start, int length, TSearchTypes options) const
{
    const int end = textLength();
    if (text.isEmpty() || start < 0 || start > end || length < text.size())
        return -1;
    // A match lies within one paragraph.
    if (text.contains(QChar::ParagraphSeparator))
        return -1;
    updateSearchText();
    const bool matchCase = options.testFlag(stMatchCase);
    const QString &haystack = matchCase ? m_searchText : m_foldedSearchText;
    const QString needle = matchCase ? text : text.toCaseFolded();
    const qint64 limit = qMin<qint64>(qint64(start) + length, end);
    // After a hit that is not a whole word, the search goes on from the next character, so
    // that a word starting inside or right after the rejected hit is found.
    for (qsizetype from = start;;) {
        const qsizetype position = haystack.indexOf(needle, from);
        if (position < 0 || position + text.size() > limit)
            return -1;
        if (!options.testFlag(stWholeWord) || isWholeWord(int(position), text.size()))
            return int(position);
        from = position + 1;
    }
}

bool TRichEdit::isWholeWord(int position, int length) const
{
    updateSearchText();
    const QString &text = m_searchText;
    const auto isWordCharacter = [&text](qsizetype at) {
        return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
    };
    return !isWordCharacter(position - 1) && !isWordCharacter(position + length);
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

void TRichEdit::setSelStart(int start)
{
    QTextCursor cursor = selection();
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
    QTextCursor cursor = selection();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + length, textLength()), QTextCursor::KeepAnchor);
    select(cursor, true);
}

QString TRichEdit::selText() const
{
    QString text = selection().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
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
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, position, textLength()));
    cursor.movePosition(QTextCursor::PreviousWord);
    return cursor.position();
}

int TRichEdit::nextWordStart(int position) const
{
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, position, textLength()));
    cursor.movePosition(QTextCursor::NextWord);
    return cursor.position();
}

void TRichEdit::setSelAttributes(TColor color, TFontStyles style)
{
    QTextCursor selected = selection();
    if (!selected.hasSelection())
        return;
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    format.setFontWeight(style.testFlag(fsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.testFlag(fsItalic));
    format.setFontUnderline(style.testFlag(fsUnderline));
    format.setFontStrikeOut(style.testFlag(fsStrikeOut));
    TFormattingBracket bracket(*this);
    selected.mergeCharFormat(format);
}

void TRichEdit::beginFormatting()
{
    if (m_formatting++ > 0)
        return;
    holdLayoutUntilShown();
    // Turning undo off clears the history. Colouring follows loading a text,
    // which has no history of its own yet.
    document()->setUndoRedoEnabled(false);
    m_formatCursor = QTextCursor(document());
    m_formatCursor.beginEditBlock();
    m_selection = textCursor();
    m_scrollAfterFormatting = false;
}

void TRichEdit::endFormatting()
{
    if (m_formatting == 1) {
        m_formatCursor.endEditBlock();
        m_formatCursor = QTextCursor();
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

void TRichEdit::layOutAhead()
{
    if (m_shown || wordWrap())
        return;
    applyWordWrap();
    // Unwrapped, the layout does not depend on the editor's size: the showing keeps it.
    if (document()->pageSize().isNull())
        setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
    document()->documentLayout()->documentSize();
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

void TRichEdit::holdLayoutUntilShown()
{
    // A QTextEdit starts with a null page size, which keeps its document from being laid
    // out until the first resize of a shown editor gives it one; setting the wrap mode
    // gives it a page size at once. An editor filled and coloured while hidden would lay
    // out the whole text after every step, only to lay it out once more when shown.
    if (!m_shown && !document()->pageSize().isNull())
        document()->setPageSize(QSizeF(0, 0));
}

void TRichEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        holdLayoutUntilShown();
    QTextEdit::changeEvent(event);
}

void TRichEdit::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        m_shown = true;
        applyWordWrap();
        // The resize that Qt sends with the first showing has given the document its page
        // size by now, unless that resize was delivered while the editor was still hidden.
        if (document()->pageSize().isNull())
            setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
        // Qt lays a new page out lazily, and hit tests on such a half-done layout find the
        // wrong lines; asking for the document's size finishes the layout at once, as it
        // stood before when the text was laid out at creation.
        document()->documentLayout()->documentSize();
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
