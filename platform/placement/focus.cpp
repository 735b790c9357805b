// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/placement/focus.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

void activate(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    // Without a native window there is nothing to activate yet, and bringToFront() only raises.
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
}

} // namespace

void bringToFront(QWidget *window)
{
    // Raising changes the stacking only; the keyboard focus is asked for separately.
    window->raise();
    activate(window);
}
