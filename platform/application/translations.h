// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// The program speaks German whatever the desktop's language, and so do the texts that Qt
// supplies itself (the edit fields' context menus, standard buttons): installs Qt's German
// translation from the system's Qt translations, once. Returns whether it is installed.
bool installQtGermanTranslation(QCoreApplication *application);
