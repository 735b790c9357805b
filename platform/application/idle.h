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
