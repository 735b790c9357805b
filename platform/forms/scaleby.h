// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Multiplies a pixel value by m/d, rounding halves away from zero.
int scaleValue(int value, int m, int d);

// Scales a window by m/d: each control's left and top edge and its right and
// bottom edge, the fonts that children set for themselves, the window's own
// font and its client size. The window's own position stays.
void ScaleBy(QWidget *form, int m, int d);
