// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs `work` once, the first time the program has nothing else to do after `window` has
// been painted: the window's first picture is on the screen by then, and whatever came in
// meanwhile has been handled. Nothing runs when `context` has gone by then.
void runWhenIdleAfterFirstPaint(QWidget *window, QObject *context, std::function<void()> work);

// Makes what the hidden window's next showing would make and draws the window with its
// controls once where nobody sees it: its native window, its backing store, the pointer
// shapes its controls use, and what Qt keeps from a drawing for the next (the glyphs of
// the texts, the style's pictures of buttons and frames). They are there when the window
// is shown; the window is not shown.
void drawAhead(QWidget *window);
