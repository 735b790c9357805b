// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// A top-level window's bounds are its outer frame, but Qt sizes and places
// the client area, and on X the frame is known only once the window manager
// has framed the window. These helpers set the outer bounds at once with the
// frame margins known so far (none before the first framing, those of the
// last framing when a window is shown again) and set them once more when the
// window manager's margins turn out different, so the frame ends where it was
// asked to be. Without a window manager nothing is known and nothing is set
// twice.

// The client size of a window that measures `outer` with this frame; never
// negative.
QSize clientSizeFor(const QSize &outer, const QMargins &frame);

// The upper-left corner that centres `outer` in `area`; the halves of odd
// differences are dropped, toward zero.
QPoint centredCorner(const QRect &area, const QSize &outer);

// What the window manager has put around the client area so far.
QMargins frameMarginsOf(const QWidget *window);

// Puts the frame's upper-left corner at `corner`.
void placeFrame(QWidget *window, const QPoint &corner);

// Puts the frame at `outer.topLeft()` and gives it the size `outer.size()`.
void setFrameBounds(QWidget *window, const QRect &outer);

// Centres the frame on the primary screen.
void centreFrameOnScreen(QWidget *window);

// Centres the frame on the primary screen each time the window is shown,
// with the size it has then. For a window whose size is settled only while
// it is being shown, such as a message box.
void centreFrameOnScreenWhenShown(QWidget *window);

// Keeps the window's outer size at least `outer`: the client minimum is
// `outer` less the frame, updated whenever the frame changes.
void keepMinimumFrameSize(QWidget *window, const QSize &outer);
