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

// A window whose definition fixes its background keeps it whatever the desktop's colours, so
// the controls on it must suit that background, not the desktop: where the desktop is dark
// and the background light (or the other way round), the window's palette becomes Qt's palette
// made from the background, with the desktop's selection colours, under the colours the
// definition fixes. Its controls inherit it. A window that fixes no background follows the
// desktop.
void suitPaletteToDefinedBackground(QWidget *window);
