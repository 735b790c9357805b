// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFlags>
#include <QTextCharFormat>
#include <QTextEdit>

#include <optional>
#include <utility>

#include "platform/forms/colors.h"
#include "platform/text/linebreaks.h"

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

enum TSearchType { stWholeWord = 0x1, stMatchCase = 0x2 };
Q_DECLARE_FLAGS(TSearchTypes, TSearchType)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSearchTypes)

// The rich-text editor: a QTextEdit with the operations the viewer is written
// against. Positions count from 0 as the document does, a line break being one
// character; whole texts and selections are handed out with CR LF line breaks.
class TRichEdit : public QTextEdit
{
    Q_OBJECT
    // Whether the selection disappears while the editor has no focus.
    Q_PROPERTY(bool hideSelection READ hideSelection WRITE setHideSelection)
    // Whether lines wrap at the editor's width.
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
public:
    explicit TRichEdit(QWidget *parent = nullptr);
    ~TRichEdit() override;

    bool hideSelection() const { return m_hideSelection; }
    void setHideSelection(bool hide);

    bool wordWrap() const;
    // Takes effect when the editor is shown.
    void setWordWrap(bool wrap);

    // The most the editor holds. A paste, drop or key that would take the text past any of
    // them is refused whole, and so is a key that would join lines into one longer than
    // MaxLineLength.
    static constexpr int MaxLines = 100000;
    static constexpr int MaxLength = 2000000;
    // Characters in one line, its break not counted. Qt lays out and draws a line whole,
    // whatever part of it shows, and draws the caret's whole line each time the caret
    // blinks: at this length the blink on a line of tabs, the dearest to draw, keeps the
    // idle program at about half a per cent of a core.
    static constexpr int MaxLineLength = 1000;

    int textLength() const;

    // Replaces the characters from `start` to `end` with `text`, plain, as one step the user
    // can undo; refused whole past the bounds, as a paste is. The way in for assistive
    // technology, which edits by position. Returns whether the text went in.
    bool replaceRange(int start, int end, const QString &text);

    // The whole text, every line break as CR LF.
    QString linesText() const;
    // Loads the whole text, plain, with no history to undo; announces a change only when
    // the text differs.
    void setLinesText(const QString &text);
    // Replaces the whole text, plain, as one step the user can undo, the only one: the history
    // before it goes. Colouring that follows before any other edit belongs to the same step.
    // Announces a change only when the text differs.
    void replaceLinesText(const QString &text);

    // Text pasted or dropped comes in as plain text in this colour and style.
    void setInsertAttributes(TColor color, TFontStyles style);

    // The first occurrence at or after `start` that lies wholly within
    // `length` characters from there, or -1.
    int findText(const QString &text, int start, int length, TSearchTypes options) const;

    int selStart() const;
    // Empties the selection at `start`; the view does not move.
    void setSelStart(int start);
    int selLength() const;
    // Extends the selection from its start and scrolls the caret into view.
    void setSelLength(int length);
    // The selected text, every line break as CR LF.
    QString selText() const;
    void scrollCaret();

    // The start of the word left of `position`; from a word's start that is
    // the start of the word before. As QTextCursor::PreviousWord moves.
    int wordStartLeft(int position) const;
    // The start of the word after the one at `position`, past the blanks. As
    // QTextCursor::NextWord moves.
    int nextWordStart(int position) const;

    // Colour and style of the selection; all four styles are set together.
    void setSelAttributes(TColor color, TFontStyles style);

    // Brackets colouring: the formats set between the two calls form one edit and announce
    // no change. They stay out of an empty undo history, join a replacement's step (see
    // replaceLinesText) and are one step of their own after the user's edits, whose history
    // stays. The selections made meanwhile reach the view, and scroll it, at the end.
    void beginFormatting();
    void endFormatting();

    // Stops repainting until endUpdate, which announces a change.
    void beginUpdate();
    void endUpdate();

    // How far the text is shown enlarged (above 0) or reduced (below 0), in steps from the
    // editor's own font. Only the font the text is shown in changes: the text, its formats and
    // the history to undo stay as they are. Ctrl+wheel goes a step for each notch.
    int zoom() const { return m_zoom; }
    // Kept within MinZoom and MaxZoom.
    void setZoom(int zoom);
    static constexpr int MinZoom = -4;
    static constexpr int MaxZoom = 5;

signals:
    // The user's edits, a replacement of the text by a different one, and the
    // end of an update bracket.
    void changed();
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    // A paste or drop was refused because the text would grow past MaxLines or MaxLength, or
    // a line past MaxLineLength.
    // Comes once the editor is idle again, not from inside the refused paste or drop.
    void maxText();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void replaceText(const QString &text);
    void compactText();
    // Whether the text stays within the bounds when `inserted` goes in at the caret, in place
    // of the selection if it replaces it.
    bool fits(const QString &inserted, bool replacingSelection = true) const;
    // Whether it does so when `length` characters in lines of `lines` replace those from
    // `start` to `end`.
    bool fits(int start, int end, qint64 length, const LineLengths &lines) const;
    // Whether a key that deletes leaves the lines it joins within the bound.
    bool deletionFits(QKeyEvent *event) const;
    // What a paste or drop brings, as plain text: the plain text it offers, or else the text
    // of its HTML without images and other embedded objects. Nothing when its HTML is too long
    // to read, longer than the editor could hold (with `replacingSelection` as for fits) even
    // where markup makes up most of it.
    std::optional<QString> plainTextOf(const QMimeData *source, bool replacingSelection = true);
    // Announces a refused paste, drop or insertion once the editor is idle again.
    void refuseInsertion();
    void releaseMemoryWhenIdle();
    // Answers a drag entering or moving over the editor; true when it refused it.
    bool refuseDrag(QDragMoveEvent *event);
    // Whether a drop of `event`'s data would go in whole; the data is read once a drag.
    bool dropFits(const QDropEvent *event);
    bool isMoveWithin(const QDropEvent *event) const;
    void showBusyUntilIdle();
    void applyWordWrap();
    // The text that findText searches.
    const QString &searchText() const;
    QTextCursor selection() const;
    // The selection to change. While colouring, it is taken out of m_selection, where select
    // puts it back: a copy changed is one more cursor for the document to keep up to date.
    QTextCursor takeSelection();
    void select(const QTextCursor &selection, bool scroll);
    void showSelection(const QTextCursor &selection, bool scroll);
    int movedByWord(int position, QTextCursor::MoveOperation move) const;
    // Undo and redo by their keys, Ctrl+Y among them; false for any other key.
    bool historyKey(QKeyEvent *event);
    void stepHistory(bool redoing);
    void applyZoom();

    QTextCharFormat m_insertFormat;
    QTextCursor m_formatCursor;
    // Whether the text was replaced by replaceLinesText and not edited since.
    bool m_replaced = false;
    // Whether the colouring under way belongs to that replacement's undo step.
    bool m_formattingJoinsReplacement = false;
    // Whether undo is off for the colouring under way, there being nothing to undo.
    bool m_formattingStopsUndo = false;
    // How many characters replaceLinesText has taken out since the text was last compacted.
    qint64 m_discarded = 0;
    bool m_busy = false;
    bool m_memoryReleasePending = false;
    // The text a drag over the editor offers, read when it entered: length and line breaks;
    // nothing for data too long to read.
    std::optional<std::pair<qint64, LineLengths>> m_dragged;
    bool m_dragRead = false;
    // Whether the last answer to the drag refused it for its size.
    bool m_dragRefused = false;
    // The selection while colouring; the widget's own is set when it ends.
    QTextCursor m_selection;
    bool m_scrollAfterFormatting = false;
    bool m_hideSelection = true;
    // Set through the property, not yet applied.
    std::optional<bool> m_pendingWordWrap;
    int m_formatting = 0;
    int m_quiet = 0;
    int m_updating = 0;
    // Kept until the text changes.
    mutable QString m_searchText;
    mutable bool m_searchTextValid = false;
    // The font the editor was given, which the zoom enlarges or reduces.
    QFont m_unzoomedFont;
    int m_zoom = 0;
    bool m_applyingZoom = false;
    // The wheel's turn towards the next zoom step, in eighths of a degree.
    int m_wheelTurn = 0;
};

// Keeps a colouring bracket open for its own lifetime.
class TFormattingBracket
{
public:
    explicit TFormattingBracket(TRichEdit &editor) : m_editor(editor)
    {
        m_editor.beginFormatting();
    }
    ~TFormattingBracket() { m_editor.endFormatting(); }
    TFormattingBracket(const TFormattingBracket &) = delete;
    TFormattingBracket &operator=(const TFormattingBracket &) = delete;

private:
    TRichEdit &m_editor;
};
