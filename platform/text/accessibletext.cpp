// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/accessibletext.h"

#include "platform/text/linebreaks.h"
#include "platform/text/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <tuple>

// Qt's own interfaces for QTextEdit, QLineEdit and QLabel are private classes, which nothing
// can build on: the editor's bounds and the field's one line need whole interfaces here. Qt
// 6.4's answers by boundary also miss what assistive technology expects (the word before
// offset 0 is the first word, the word after an offset inside a word is that word again, the
// word at a blank does not hold it), and the answers QAccessibleTextInterface gives by default,
// which Qt's field uses, never return when asked for the word at the end of "255". Here the
// pieces of each boundary type follow one another without gap, so that every offset lies in
// exactly one (the end of the text in the last). Once those default answers hold to this, the
// field and the labels can take them and drop their piece().

namespace {

// Set on a field whose insertions keep their first line.
constexpr char FirstLineProperty[] = "bitravaFirstLineOnly";
// Set on a label read as text.
constexpr char LabelTextProperty[] = "bitravaLabelText";

QString firstLine(const QString &text)
{
    const qsizetype end = nextLineBreak(text);
    return end < 0 ? text : text.left(end);
}

// The piece of `document`'s text of the boundary type that holds `offset`, as the document's
// own cursor moves by character and word and its layout breaks lines: a word with the blanks
// after it, a line or paragraph with its line break, a sentence as Unicode ends it.
std::pair<int, int> pieceAt(QTextDocument *document, int offset, QAccessible::TextBoundaryType type)
{
    const int length = document->characterCount() - 1;
    if (offset == length && offset > 0 && type != QAccessible::CharBoundary) {
        // After a closing line break the end is an empty line of its own, where the caret
        // stands after Ctrl+End.
        const bool lineOrParagraph =
            type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary;
        if (lineOrParagraph && document->lastBlock().length() == 1)
            return {length, length};
        --offset;
    }
    QTextCursor cursor(document);
    cursor.setPosition(offset);
    const QTextBlock block = cursor.block();
    const int blockEnd = qMin(block.position() + block.length(), length);
    switch (type) {
    case QAccessible::CharBoundary:
        cursor.movePosition(QTextCursor::NextCharacter);
        return {offset, cursor.position()};
    case QAccessible::WordBoundary: {
        cursor.movePosition(QTextCursor::NextWord);
        const int end = cursor.position();
        cursor.movePosition(QTextCursor::PreviousWord);
        return {cursor.position(), end};
    }
    case QAccessible::SentenceBoundary: {
        QString text = block.text();
        if (blockEnd > block.position() + text.size())
            text += QLatin1Char('\n');
        const int inBlock = offset - block.position();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
        finder.setPosition(inBlock);
        const int start =
            finder.isAtBoundary() ? inBlock : qMax(0, int(finder.toPreviousBoundary()));
        finder.setPosition(inBlock);
        const int end = qMax(inBlock, int(finder.toNextBoundary()));
        return {block.position() + start, block.position() + end};
    }
    case QAccessible::LineBoundary: {
        const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
        if (!line.isValid() || line.lineNumber() == block.layout()->lineCount() - 1)
            return {block.position() + (line.isValid() ? line.textStart() : 0), blockEnd};
        return {block.position() + line.textStart(),
                block.position() + line.textStart() + line.textLength()};
    }
    case QAccessible::ParagraphBoundary:
        return {block.position(), blockEnd};
    case QAccessible::NoBoundary:
        break;
    }
    return {0, length};
}

enum class Side { Before, At, After };

// The piece before, at or after `offset`: before the first piece and after the last one
// there is nothing.
QString pieceOfText(QTextDocument *document, int offset, QAccessible::TextBoundaryType type,
                    Side side, int *startOffset, int *endOffset)
{
    const int length = document->characterCount() - 1;
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    auto [start, end] = pieceAt(document, offset, type);
    if (side == Side::Before)
        std::tie(start, end) = start > 0 ? pieceAt(document, start - 1, type) : std::pair(0, 0);
    else if (side == Side::After)
        std::tie(start, end) =
            end < length ? pieceAt(document, end, type) : std::pair(length, length);
    *startOffset = start;
    *endOffset = end;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The box of the character at `offset` of `text`, which `control` shows on one line in its font
// from `origin` (the left end, at the middle of the line) on.
QRect characterBox(const QWidget *control, const QString &text, int offset, QPoint origin)
{
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(control->font());
    const QRect box(origin.x() + metrics.horizontalAdvance(text.left(offset)),
                    origin.y() - metrics.height() / 2,
                    metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
    return box.translated(control->mapToGlobal(QPoint(0, 0)));
}

// A control's accessible with the text interface that assistive technology reads its text by.
// The text has no attributes: one run of them spans all of it.
class TTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    TTextAccessible(QWidget *control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        return piece(offset, boundaryType, Side::Before, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        return piece(offset, boundaryType, Side::After, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return piece(offset, boundaryType, Side::At, startOffset, endOffset);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const bool within = offset >= -2 && offset <= characterCount();
        *startOffset = within ? 0 : -1;
        *endOffset = within ? characterCount() : -1;
        return {};
    }

protected:
    virtual QString piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side,
                          int *startOffset, int *endOffset) const = 0;
};

// A label read as text: a screen reader's review of the window reads it anew each time, where
// it keeps the name it read first.
class TLabelAccessible : public TTextAccessible
{
public:
    explicit TLabelAccessible(QLabel *label) : TTextAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString()
                                       : label()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(label()->text().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

    QRect characterRect(int offset) const override
    {
        // The label shows its text on one line at the left of its contents.
        const QRect contents = label()->contentsRect();
        return characterBox(label(), label()->text(), offset,
                            {contents.left(), contents.center().y()});
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }

    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side,
                  int *startOffset, int *endOffset) const override
    {
        QTextDocument shown(label()->text());
        return pieceOfText(&shown, offset == -2 ? 0 : offset, boundaryType, side, startOffset,
                           endOffset);
    }
};

// A control's accessible with the text interfaces that assistive technology reads and edits
// its text by.
class TEditableTextAccessible : public TTextAccessible, public QAccessibleEditableTextInterface
{
public:
    explicit TEditableTextAccessible(QWidget *control)
        : TTextAccessible(control, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return TTextAccessible::interface_cast(type);
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(type, text);
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }

protected:
    QAccessible::State textState(bool readOnly) const
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        if (readOnly)
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }
};

class TRichEditAccessible : public TEditableTextAccessible
{
public:
    explicit TRichEditAccessible(TRichEdit *editor) : TEditableTextAccessible(editor) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = textState(editor()->isReadOnly());
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? editor()->toPlainText() : QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return range(startOffset, endOffset)
            .selectedText()
            .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    int characterCount() const override { return editor()->textLength(); }

    int cursorPosition() const override { return editor()->textCursor().position(); }

    void setCursorPosition(int position) override
    {
        editor()->setTextCursor(range(position, position));
    }

    int selectionCount() const override { return editor()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = editor()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            setCursorPosition(cursorPosition());
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            editor()->setTextCursor(range(startOffset, endOffset));
    }

    QRect characterRect(int offset) const override
    {
        // From the caret before the character to the caret after it; a line break shows none.
        const QTextCursor at = range(offset, offset);
        if (offset < 0 || offset >= characterCount() || at.atBlockEnd())
            return {};
        const QRect before = editor()->cursorRect(at);
        const QRect after = editor()->cursorRect(range(offset + 1, offset + 1));
        const QRect box(before.topLeft(),
                        QPoint(qMax(before.left(), after.left() - 1), before.bottom()));
        return box.translated(editor()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint scrolled(editor()->horizontalScrollBar()->value(),
                              editor()->verticalScrollBar()->value());
        const QPoint inDocument = editor()->viewport()->mapFromGlobal(point) + scrolled;
        return editor()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const QRect wanted = editor()->cursorRect(range(startIndex, startIndex)) |
                             editor()->cursorRect(range(endIndex, endIndex));
        const QRect shown = editor()->viewport()->rect();
        const auto scrollBy = [](QScrollBar *bar, int before, int after) {
            bar->setValue(bar->value() + (before < 0 ? before : qMax(0, qMin(after, before))));
        };
        scrollBy(editor()->verticalScrollBar(), wanted.top() - shown.top(),
                 wanted.bottom() - shown.bottom());
        scrollBy(editor()->horizontalScrollBar(), wanted.left() - shown.left(),
                 wanted.right() - shown.right());
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        editor()->replaceRange(startOffset, endOffset, text);
    }

private:
    TRichEdit *editor() const { return static_cast<TRichEdit *>(widget()); }

    QTextCursor range(int startOffset, int endOffset) const
    {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(qBound(0, startOffset, characterCount()));
        cursor.setPosition(qBound(0, endOffset, characterCount()), QTextCursor::KeepAnchor);
        return cursor;
    }

    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side,
                  int *startOffset, int *endOffset) const override
    {
        return pieceOfText(editor()->document(), offset == -2 ? cursorPosition() : offset,
                           boundaryType, side, startOffset, endOffset);
    }
};

class TFirstLineAccessible : public TEditableTextAccessible
{
public:
    explicit TFirstLineAccessible(QLineEdit *field) : TEditableTextAccessible(field) {}

    QAccessible::State state() const override { return textState(field()->isReadOnly()); }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Value ? field()->displayText() : QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return field()->displayText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(field()->displayText().size()); }

    int cursorPosition() const override { return field()->cursorPosition(); }

    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const bool selected = selectionIndex == 0 && field()->hasSelectedText();
        *startOffset = selected ? field()->selectionStart() : 0;
        *endOffset = selected ? field()->selectionEnd() : 0;
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    QRect characterRect(int offset) const override
    {
        // The field tells where its caret is; its text starts as far left of it as the text
        // before the caret is wide.
        const QString shown = field()->displayText();
        const QPoint caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        const int before =
            QFontMetrics(field()->font()).horizontalAdvance(shown.left(field()->cursorPosition()));
        return characterBox(field(), shown, offset, caret - QPoint(before, 0));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // As a paste goes in: the first line, as a step the user can undo.
        if (field()->isReadOnly())
            return;
        const int length = int(field()->text().size());
        const int start = qBound(0, startOffset, length);
        const int end = qBound(start, endOffset, length);
        field()->setSelection(start, end - start);
        if (start == end)
            field()->setCursorPosition(start);
        field()->insert(firstLine(text));
    }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side,
                  int *startOffset, int *endOffset) const override
    {
        QTextDocument shown(field()->displayText());
        return pieceOfText(&shown, offset == -2 ? cursorPosition() : offset, boundaryType, side,
                           startOffset, endOffset);
    }
};

// Asked for each class of an object from the most derived one up.
QAccessibleInterface *textAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(TRichEdit::staticMetaObject.className())) {
        if (auto *editor = qobject_cast<TRichEdit *>(object))
            return new TRichEditAccessible(editor);
    } else if (className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        auto *field = qobject_cast<QLineEdit *>(object);
        if (field && field->property(FirstLineProperty).toBool())
            return new TFirstLineAccessible(field);
    } else if (className == QLatin1String(QLabel::staticMetaObject.className())) {
        auto *label = qobject_cast<QLabel *>(object);
        if (label && label->property(LabelTextProperty).toBool())
            return new TLabelAccessible(label);
    }
    return nullptr;
}

void installTextAccessible()
{
    // Qt holds each factory once and forgets them all when an application object ends;
    // one made after it needs them again.
    QAccessible::installFactory(textAccessible);
}

// Marks `control` for its interface here.
void readByTextAccessible(QWidget *control, const char *property)
{
    installTextAccessible();
    control->setProperty(property, true);
    // Qt may have made the control's interface already, without the rule.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (face && !dynamic_cast<TTextAccessible *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

void boundAccessibleEditorEdits()
{
    installTextAccessible();
}

void keepAccessibleInsertionsToFirstLine(QLineEdit *field)
{
    readByTextAccessible(field, FirstLineProperty);
}

void readLabelAsText(QLabel *label)
{
    readByTextAccessible(label, LabelTextProperty);
}
