// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Raises the window and makes it the active one. QWidget::activateWindow does nothing for a
// dialog while the window it belongs to is active: Qt counts the dialog active already.
void bringToFront(QWidget *window);

// Gives the control the keyboard focus, as the platform the program was written for does:
// a control in a window that is not active makes its window the active one. Qt's setFocus
// only notes the control for the time its window is next activated.
void focusControl(QWidget *control);
