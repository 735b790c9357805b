// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/buttons.h"

#include <QEvent>
#include <QPushButton>

namespace {

// An auto-default push button takes Return and Enter while it has the focus, and looks like
// the default button meanwhile, as a focused button does on the platform the program was
// written for. Set on every showing, so buttons added after the window was made are
// included.
class TEnterPressesButtons : public QObject
{
public:
    explicit TEnterPressesButtons(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            const auto buttons = m_window->findChildren<QPushButton *>();
            for (QPushButton *button : buttons) {
                if (button->window() == m_window && (button->focusPolicy() & Qt::TabFocus))
                    button->setAutoDefault(true);
            }
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void pressFocusedButtonsOnEnter(QWidget *window)
{
    window->installEventFilter(new TEnterPressesButtons(window));
}
