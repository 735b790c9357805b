// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own windows are windows to assistive technology ("frame" over AT-SPI), named
// by their captions. Qt shows a plain top-level widget as a nameless part of something else
// (role Client, AT-SPI "filler"), and announces the activation of a window only for role
// Window. Dialogs and message boxes keep Qt's roles (dialog, alert). Takes effect once,
// whichever window asks first.
void announceFormsAsWindows();
