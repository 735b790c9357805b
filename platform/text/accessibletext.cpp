// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/accessibletext.h"

#include "platform/text/linebreaks.h"
#include "platform/text/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QList>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Set on a field whose insertions keep their first line.
constexpr char FirstLineProperty[] = "bitravaFirstLineOnly";

QString firstLine(const QString &text)
{
    const qsizetype end = nextLineBreak(text);
    return end < 0 ? text : text.left(end);
}

// A font family as text attributes quote it.
QString quotedFamily(QString family)
{
    for (const QChar special : {u'\\', u':', u',', u'=', u';', u'"'})
        family.replace(special, QStringLiteral("\\") + special);
    return u'"' + family + u'"';
}

QString rgb(const QColor &colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString underlineName(QTextCharFormat::UnderlineStyle style)
{
    switch (style) {
    case QTextCharFormat::NoUnderline:
        return {};
    case QTextCharFormat::DashUnderline:
    case QTextCharFormat::DotLine:
        return QStringLiteral("dash");
    case QTextCharFormat::DashDotLine:
        return QStringLiteral("dot-dash");
    case QTextCharFormat::DashDotDotLine:
        return QStringLiteral("dot-dot-dash");
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        return QStringLiteral("wave");
    case QTextCharFormat::SingleUnderline:
        break;
    }
    return QStringLiteral("solid");
}

// The text attributes of assistive technology (IAccessible2 and AT-SPI share them) that a
// character of this format in a paragraph of this format has.
QString attributeText(const QTextCharFormat &format, const QTextBlock &block)
{
    QList<std::pair<QLatin1String, QString>> attributes;
    const auto add = [&attributes](const char *name, const QString &value) {
        attributes.append({QLatin1String(name), value});
    };
    const QFont font = format.font();
    const QString family = font.families().value(0);
    if (!family.isEmpty())
        add("font-family", quotedFamily(family));
    if (const int size = int(font.pointSize()); size > 0)
        add("font-size", QStringLiteral("%1pt").arg(size));
    add("font-weight",
        font.weight() > QFont::Normal ? QStringLiteral("bold") : QStringLiteral("normal"));
    add("font-style", font.style() == QFont::StyleItalic    ? QStringLiteral("italic")
                      : font.style() == QFont::StyleOblique ? QStringLiteral("oblique")
                                                            : QStringLiteral("normal"));
    QTextCharFormat::UnderlineStyle underline = format.underlineStyle();
    if (underline == QTextCharFormat::NoUnderline && font.underline())
        underline = QTextCharFormat::SingleUnderline;
    if (const QString style = underlineName(underline); !style.isEmpty()) {
        add("text-underline-style", style);
        add("text-underline-type", QStringLiteral("single"));
    }
    if (block.textDirection() == Qt::RightToLeft)
        add("writing-mode", QStringLiteral("rl"));
    const QTextCharFormat::VerticalAlignment position = format.verticalAlignment();
    add("text-position", position == QTextCharFormat::AlignSubScript ? QStringLiteral("sub")
                         : position == QTextCharFormat::AlignSuperScript
                             ? QStringLiteral("super")
                             : QStringLiteral("baseline"));
    if (format.background().style() == Qt::SolidPattern)
        add("background-color", rgb(format.background().color()));
    if (format.foreground().style() == Qt::SolidPattern)
        add("color", rgb(format.foreground().color()));
    switch (block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignLeft:
        add("text-align", QStringLiteral("left"));
        break;
    case Qt::AlignRight:
        add("text-align", QStringLiteral("right"));
        break;
    case Qt::AlignHCenter:
        add("text-align", QStringLiteral("center"));
        break;
    case Qt::AlignJustify:
        add("text-align", QStringLiteral("justify"));
        break;
    default:
        break;
    }
    QString text;
    for (const auto &[name, value] : attributes)
        text += name + u':' + value + u';';
    return text;
}

// Which piece of text around an offset is asked for.
enum class Side { Before, At, After };

// The piece of `document`'s text that the boundary type puts before, at or after `offset`, as
// Qt's own editor interface finds it, by the moves of a text cursor.
QString pieceOfText(QTextDocument *document, int offset, QAccessible::TextBoundaryType type,
                    Side side, int *startOffset, int *endOffset)
{
    const int length = document->characterCount() - 1;
    QTextCursor cursor(document);
    cursor.setPosition(qBound(0, offset, length));
    if (side != Side::At) {
        const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
        cursor.setPosition(qBound(0, side == Side::Before ? start - 1 : end, length));
    }
    const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
    *startOffset = start;
    *endOffset = end;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// A control's accessible with the text interfaces that assistive technology reads and edits
// its text by.
class TEditableTextAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface
{
public:
    explicit TEditableTextAccessible(QWidget *control)
        : QAccessibleWidget(control, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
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
        if (type == QAccessible::Value)
            return editor()->toPlainText();
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type == QAccessible::Value)
            editor()->replaceRange(0, editor()->textLength(), text);
        else
            QAccessibleWidget::setText(type, text);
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
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(clamped(position));
        editor()->setTextCursor(cursor);
    }

    int selectionCount() const override { return editor()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = editor()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = editor()->textCursor();
        cursor.clearSelection();
        editor()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            editor()->setTextCursor(range(startOffset, endOffset));
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override
    {
        return pieceOfText(editor()->document(), offset, boundaryType, Side::Before, startOffset,
                           endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override
    {
        return pieceOfText(editor()->document(), offset, boundaryType, Side::After, startOffset,
                           endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return pieceOfText(editor()->document(), offset, boundaryType, Side::At, startOffset,
                           endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QTextBlock block = editor()->document()->findBlock(offset);
        const QString character = text(offset, offset + 1);
        if (!block.isValid() || !block.layout() || character.isEmpty())
            return {};
        const QTextLayout *layout = block.layout();
        const int inBlock = offset - block.position();
        const QTextLine line = layout->lineForTextPosition(inBlock);
        if (!line.isValid())
            return {};
        // The line break takes the format of the character before it.
        QTextCursor cursor(editor()->document());
        cursor.setPosition(offset);
        if (!cursor.atBlockEnd())
            cursor.setPosition(offset + 1);
        const QFontMetrics metrics(cursor.charFormat().font());
        const QPointF corner = layout->position();
        QRect box(int(corner.x() + line.cursorToX(inBlock)),
                  int(corner.y() + line.y() + line.ascent() + metrics.descent() - metrics.height()),
                  metrics.horizontalAdvance(character), metrics.height());
        box.moveTo(editor()->viewport()->mapToGlobal(box.topLeft()));
        return box.translated(-scrolled());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint inDocument = editor()->viewport()->mapFromGlobal(point) + scrolled();
        return editor()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const QRect wanted = editor()->cursorRect(range(startIndex, startIndex)) |
                             editor()->cursorRect(range(endIndex, endIndex));
        const QRect shown = editor()->viewport()->rect();
        const auto scrollBy = [](QScrollBar *bar, int before, int after) {
            if (before < 0)
                bar->setValue(bar->value() + before);
            else if (after > 0)
                bar->setValue(bar->value() + qMin(after, before));
        };
        scrollBy(editor()->verticalScrollBar(), wanted.top() - shown.top(),
                 wanted.bottom() - shown.bottom());
        scrollBy(editor()->horizontalScrollBar(), wanted.left() - shown.left(),
                 wanted.right() - shown.right());
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // -2 asks for the caret; -1, or the end, for the last character.
        const int count = characterCount();
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1 || offset == count)
            offset = count - 1;
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        const QTextBlock block = editor()->document()->findBlock(offset);
        const int blockEnd = block.position() + block.length();
        int lastEnd = block.position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.contains(offset)) {
                *startOffset = qMax(fragment.position(), block.position());
                *endOffset = qMin(fragment.position() + fragment.length(), blockEnd);
                return attributeText(fragment.charFormat(), block);
            }
            lastEnd = fragment.position() + fragment.length();
        }
        *startOffset = lastEnd;
        *endOffset = blockEnd;
        return attributeText(block.charFormat(), block);
    }

    void insertText(int offset, const QString &text) override
    {
        editor()->replaceRange(offset, offset, text);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        editor()->replaceRange(startOffset, endOffset, QString());
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        editor()->replaceRange(startOffset, endOffset, text);
    }

private:
    TRichEdit *editor() const { return static_cast<TRichEdit *>(widget()); }

    int clamped(int offset) const { return qBound(0, offset, editor()->textLength()); }

    QTextCursor range(int startOffset, int endOffset) const
    {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        return cursor;
    }

    QPoint scrolled() const
    {
        return {editor()->horizontalScrollBar()->value(), editor()->verticalScrollBar()->value()};
    }
};

class TFirstLineAccessible : public TEditableTextAccessible
{
public:
    explicit TFirstLineAccessible(QLineEdit *field) : TEditableTextAccessible(field) {}

    QAccessible::State state() const override { return textState(field()->isReadOnly()); }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return field()->displayText();
        QString text = QAccessibleWidget::text(type);
        if (text.isEmpty() && type == QAccessible::Description)
            text = field()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(type, text);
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

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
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

    // Qt's own field searches without end for the word at the end of its text.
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

    QRect characterRect(int offset) const override
    {
        const QString shown = field()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        // The field tells where its caret is; a character lies as far from it as the text
        // between them is wide.
        const QFontMetrics metrics(field()->font());
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAt = field()->cursorPosition();
        const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(caretAt));
        const QRect box(x, caret.center().y() - metrics.height() / 2,
                        metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        return box.translated(field()->mapToGlobal(QPoint(0, 0)));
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

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // All of the field's text looks alike.
        *startOffset = *endOffset = offset;
        return {};
    }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // As a paste goes in: the first line, as a step the user can undo.
        if (field()->isReadOnly())
            return;
        const int length = int(field()->text().size());
        const int start = qBound(0, startOffset, length);
        field()->setSelection(start, qBound(start, endOffset, length) - start);
        if (start == qBound(start, endOffset, length))
            field()->setCursorPosition(start);
        field()->insert(firstLine(text));
    }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, Side side,
                  int *startOffset, int *endOffset) const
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
    }
    return nullptr;
}

void installTextAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(textAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void boundAccessibleEditorEdits()
{
    installTextAccessible();
}

void keepAccessibleInsertionsToFirstLine(QLineEdit *field)
{
    installTextAccessible();
    field->setProperty(FirstLineProperty, true);
    // Qt may have made the field's interface already, without the rule.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
    if (face && !dynamic_cast<TFirstLineAccessible *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}
