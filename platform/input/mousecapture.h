// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QWidget;

// The framework's mouse capture on Qt. When a button goes down on a widget, Qt sends it every
// mouse event until the last button is up, wherever the pointer is, and releaseMouse() does
// not end that implicit grab. releaseMouseCapture() stands in for ending the capture: from
// then on, redirectReleasedCapture(), called first in the owner's event(), hands each mouse
// event whose point lies off the owner to whatever lies under the pointer, with that
// widget's own coordinates, until the last button is up: as it is to a control that follows
// the framework's mouse rules, as a move without buttons to any other widget.
void releaseMouseCapture(QWidget *owner);

// True when the event went elsewhere (or nowhere, off the program's windows) and the owner
// must not handle it.
bool redirectReleasedCapture(QWidget *owner, QEvent *event);

// Marks a control that follows the framework's mouse rules, under which a control may get
// moves with a button held and a release without having seen the press. Only marked controls
// get a released capture's events as they are; every other widget only hears the pointer
// pass over it, as moves without buttons.
void followFrameworkMouseRules(QWidget *control);
