// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/focus.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

void activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
}

} // namespace

void bringToFront(QWidget *window)
{
    window->raise();
    activate(window);
}

void focusControl(QWidget *control)
{
    // Not raised: the window system keeps a window's dialogs above it, and without a window
    // manager a raise would put the window over them.
    activate(control->window());
    control->setFocus(Qt::OtherFocusReason);
}
