// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QWidget>

// The window every floor shows in place of the converter window: its caption and client
// size, holding one label with the text and place of its bit string.
class FloorWindow : public QWidget
{
public:
    FloorWindow() : m_label(QStringLiteral("Dual: 00000000"), this)
    {
        setWindowTitle(QStringLiteral("Bitrava "));
        setFixedSize(295, 310);
        m_label.move(47, 146);
    }

private:
    QLabel m_label;
};
