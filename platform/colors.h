// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <cstdint>

// A colour as $00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

QColor toQColor(TColor color);

class QWidget;

// Gives the widget's text the desktop's colour for the shadow side of a button.
void setTextColorBtnShadow(QWidget *widget);
