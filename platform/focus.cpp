// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/focus.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

void bringToFront(QWidget *window)
{
    window->raise();
    if (QApplication::activeWindow() == window)
        return;
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
}

void focusControl(QWidget *control)
{
    bringToFront(control->window());
    control->setFocus(Qt::OtherFocusReason);
}
