// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The plain message: modal, centred on the screen of the window the user works
// in, titled with the application title, no icon, one OK button that is
// default and cancel.
void ShowMessage(const QString &text);

// The report of an error that escaped an event handler: the same box with
// the error icon.
void showErrorMessage(const QString &text);
