// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Raises the window and makes it the active one. QWidget::activateWindow does nothing for a
// dialog while the window it belongs to is active: Qt counts the dialog active already.
void bringToFront(QWidget *window);
