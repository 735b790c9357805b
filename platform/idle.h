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

// Draws the hidden window with its controls once where nobody sees it, so that what Qt
// keeps from a drawing for the next (the glyphs of the texts, the style's pictures of
// buttons and frames) is there when the window is first shown.
void drawAhead(QWidget *window);
