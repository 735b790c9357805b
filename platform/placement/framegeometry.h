// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// A top-level window's bounds are its outer frame, but the frame is known
// only once the window manager has framed the window. These helpers put the
// corner of a window not yet framed in place with Qt's frame position, which
// needs no frame, and work out client sizes and centred corners with the frame
// the window is expected to get: until it is framed, the frame of the window
// the user works in, or of the window last framed. Once the window is framed,
// it is placed once more if its frame turned out different, asked only for
// what that changes, and moved by its client area. Every placement keeps the
// frame on the available area of its screen, and gives the window that screen
// first.

// The upper-left corner that centres `outer` in `area`; the halves of odd
// differences are dropped, toward zero.
QPoint centredCorner(const QRect &area, const QSize &outer);

// Where a frame of the size of `frame` goes to lie on `area`: no larger than the
// area, but never below `minimum`; then moved as little as needed to lie
// inside it, and where it is still larger, its upper-left corner at the
// area's, so that its title bar is on the area.
QRect keptOnArea(const QRect &frame, const QRect &area, const QSize &minimum);

// The screen that holds the most of `frame`; where none holds any of it, the
// one nearest to it.
QScreen *screenHolding(const QRect &frame);

// The screen a window stands on: the one that holds the most of its frame
// while it is shown, else the one Qt has given it; the primary screen for none.
QScreen *screenOf(const QWidget *window);

// Whether the window has been given a place by one of the functions below.
bool isFramePlaced(const QWidget *window);

// Puts the frame's upper-left corner at `corner`.
void placeFrame(QWidget *window, const QPoint &corner);

// Puts the frame at `outer.topLeft()` and gives it the size `outer.size()`,
// or as much of it as the screen has room for.
void setFrameBounds(QWidget *window, const QRect &outer);

// Centres the frame, with the window's size at the time, on the screen that
// `reference` stands on; without one, on the primary screen.
void centreFrameOnScreen(QWidget *window, const QWidget *reference = nullptr);

// Gives the frame the size `outer`, or as much of it as the screen has room
// for, and centres it on the screen that `reference` stands on.
void centreFrameBoundsOnScreen(QWidget *window, const QSize &outer, const QWidget *reference);

// Keeps the window's outer size at least `outer`: the client minimum is
// `outer` less the frame the window was last placed by.
void keepMinimumFrameSize(QWidget *window, const QSize &outer);
