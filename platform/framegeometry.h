// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A top-level window's bounds are its outer frame, but the frame is known
// only once the window manager has framed the window. These helpers put the
// frame's corner in place with Qt's frame position, which needs no frame, and
// work out client sizes and centred corners with the frame the window is
// expected to get: until it is framed, the frame of the window the user works
// in. Once the window is framed, it is placed once more if its frame turned
// out different.

// The upper-left corner that centres `outer` in `area`; the halves of odd
// differences are dropped, toward zero.
QPoint centredCorner(const QRect &area, const QSize &outer);

// Puts the frame's upper-left corner at `corner`.
void placeFrame(QWidget *window, const QPoint &corner);

// Puts the frame at `outer.topLeft()` and gives it the size `outer.size()`.
void setFrameBounds(QWidget *window, const QRect &outer);

// Centres the frame, with the window's size at the time, on the primary
// screen.
void centreFrameOnScreen(QWidget *window);

// Keeps the window's outer size at least `outer`: the client minimum is
// `outer` less the frame the window was last placed by.
void keepMinimumFrameSize(QWidget *window, const QSize &outer);
