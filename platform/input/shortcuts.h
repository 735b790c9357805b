// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

// A shortcut of the window: `handler` runs when its one key chord is pressed while the window
// is active. The releases of the chord's keys that follow reach no control either, as its
// press reaches none: a control that acts on key releases would otherwise take them for its
// own, even in another window that the shortcut has just opened.
void addShortcut(QWidget *window, const QKeySequence &keys, std::function<void()> handler);
// The same for each of several chords, such as the platform's bindings of a standard key
// (QKeySequence::keyBindings) and the chords users of other systems type for it.
void addShortcut(QWidget *window, const QList<QKeySequence> &keys,
                 const std::function<void()> &handler);

// The control hears the release of a key only if the key was pressed while it had the focus:
// a key pressed in another window, whose release comes after the control has been given the
// focus (Return on the OK of a message that closes on it), is not its key.
void hearOnlyKeysPressedHere(QWidget *control);
