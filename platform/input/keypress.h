// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

// A control's key-press handler: it sees the character a key types and may set it to
// character 0, which keeps the key from the control. Enter types character 13.
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

// Calls `handler` for every key pressed in `control` that types a character.
void setOnKeyPress(QWidget *control, TKeyPressEvent handler);
