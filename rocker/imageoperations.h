// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QImage;

// In-place operations on a bitmap of w x h pixels, as the rocker's composition uses them.
// A null bitmap stays null.

// Left and right swap: pixel (x, y) goes to (w - 1 - x, y).
void MirrorHorizontal(QImage &bitmap);

// Top and bottom swap: pixel (x, y) goes to (x, h - 1 - y).
void MirrorVertical(QImage &bitmap);

// Rows become columns: the bitmap becomes h wide and w high, 24 bits per pixel, and pixel
// (x, y) goes to (y, x).
void Transpose(QImage &bitmap);
