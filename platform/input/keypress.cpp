// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/keypress.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// The character a key press types, or character 0 for a key that types none. Enter and
// Return type character 13 unless a modifier turns them into a shortcut.
QChar typedCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return (event->modifiers() & chords) ? QChar() : QChar(13);
    const QString text = event->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

class TKeyPressHook : public QObject
{
public:
    TKeyPressHook(QWidget *control, TKeyPressEvent handler)
        : QObject(control), m_handler(std::move(handler))
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        QChar key = typedCharacter(static_cast<QKeyEvent *>(event));
        if (key.isNull())
            return false;
        m_handler(watched, key);
        return key.isNull();
    }

private:
    TKeyPressEvent m_handler;
};

} // namespace

void setOnKeyPress(QWidget *control, TKeyPressEvent handler)
{
    control->installEventFilter(new TKeyPressHook(control, std::move(handler)));
}
