// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/singlelinepaste.h"

#include "platform/text/accessibletext.h"
#include "platform/text/linebreaks.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The standard menu's paste command. Qt 6.4 gives the line edit's commands no object names,
// as it gives the text editor's ("edit-paste"); until it does, the command is known by its
// text in the language of Qt's translation, followed by its keys where the desktop shows keys
// in menus.
QAction *pasteAction(const QMenu *menu)
{
    if (auto *named =
            menu->findChild<QAction *>(QStringLiteral("edit-paste"), Qt::FindDirectChildrenOnly))
        return named;
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
    });
    return paste != actions.end() ? *paste : nullptr;
}

class TFirstLineHook : public QObject
{
public:
    explicit TFirstLineHook(QLineEdit *field) : QObject(field), m_field(field) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only these events reach the field's text; the others come also while the field is
        // being destroyed, when it is a QLineEdit no more.
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        if (watched != m_field || m_field->isReadOnly() || m_forwarding)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) &&
                   pasteFirstLine(QClipboard::Clipboard);
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            return pasteFirstLine(QClipboard::Selection);
        case QEvent::DragEnter: {
            // Data from another program comes anew from it at every reading.
            const QMimeData *data = static_cast<QDragEnterEvent *>(event)->mimeData();
            m_draggingLines = data && nextLineBreak(data->text()) >= 0;
            return m_draggingLines && answerDragOfLines(static_cast<QDragEnterEvent *>(event));
        }
        case QEvent::DragMove:
            return m_draggingLines && answerDragOfLines(static_cast<QDragMoveEvent *>(event));
        case QEvent::Drop:
            return dropFirstLine(static_cast<QDropEvent *>(event));
        case QEvent::ContextMenu:
            showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    // Qt's own paste takes every line; a text of one line is left to it.
    bool pasteFirstLine(QClipboard::Mode mode)
    {
        const QString text = QGuiApplication::clipboard()->text(mode);
        // The first line ends at the first break; a text of one line has none.
        const qsizetype length = nextLineBreak(text);
        if (length < 0)
            return false;
        if (mode == QClipboard::Selection)
            m_field->deselect();
        insertAsOwnStep(text.left(length));
        return true;
    }

    void insertAsOwnStep(const QString &text)
    {
        // A paste is an undo step of its own; moving the caret is the one public way to end
        // the step of the typing before and after it.
        endUndoStep();
        m_field->insert(text);
        endUndoStep();
    }

    void endUndoStep()
    {
        if (m_field->hasSelectedText())
            return;
        const int at = m_field->cursorPosition();
        if (at > 0) {
            m_field->setCursorPosition(at - 1);
            m_field->setCursorPosition(at);
        } else if (!m_field->text().isEmpty()) {
            m_field->setCursorPosition(1);
            m_field->setCursorPosition(0);
        }
    }

    // The answer to the last move is what the drag's source takes as its end: the field takes
    // only part of the lines, so a program that offered them to be moved is told a copy, and
    // keeps them all.
    bool answerDragOfLines(QDragMoveEvent *event)
    {
        m_forwarding = true;
        QCoreApplication::sendEvent(m_field, event);
        m_forwarding = false;
        if (event->isAccepted() && event->possibleActions().testFlag(Qt::CopyAction)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        return true;
    }

    bool dropFirstLine(QDropEvent *event)
    {
        const QMimeData *data = event->mimeData();
        const QString text = data ? data->text() : QString();
        const qsizetype length = nextLineBreak(text);
        if (length < 0)
            return false;
        QMimeData firstLine;
        firstLine.setText(text.left(length));
        QDropEvent drop(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                        event->modifiers());
        drop.setDropAction(event->dropAction());
        QCoreApplication::sendEvent(m_field, &drop);
        // The field took only part of the text: a program that offered it to be moved (the
        // viewer's editor, say) keeps it all rather than lose the lines that did not go in.
        const bool copied = drop.dropAction() == Qt::MoveAction &&
                            event->possibleActions().testFlag(Qt::CopyAction);
        event->setDropAction(copied ? Qt::CopyAction : drop.dropAction());
        event->setAccepted(drop.isAccepted());
        return true;
    }

    void showMenu(const QPoint &at)
    {
        QMenu *menu = m_field->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction *paste = pasteAction(menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, m_field, [this] {
                if (!pasteFirstLine(QClipboard::Clipboard))
                    m_field->paste();
            });
        }
        menu->popup(at);
    }

    QLineEdit *m_field;
    // Whether the drag over the field offers more than one line.
    bool m_draggingLines = false;
    // Set while the field itself answers an event passed on to it.
    bool m_forwarding = false;
};

} // namespace

void keepPastesToFirstLine(QLineEdit *field)
{
    field->installEventFilter(new TFirstLineHook(field));
    keepAccessibleInsertionsToFirstLine(field);
}
