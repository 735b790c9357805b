// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Return and Enter press the focused push button of the window, as Space does; Qt does that
// only in dialogs. A button that never takes the focus is left as it is.
void pressFocusedButtonsOnEnter(QWidget *window);
