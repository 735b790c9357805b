// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TApplication;

// Names the application and creates its windows: the converter window first,
// since the viewer copies its caption, then the viewer, hidden.
void CreateBitrava(TApplication &application);

// The whole program: create the windows, run until the converter window is
// closed, destroy the windows. Returns the process's exit code.
int RunBitrava(int argc, char **argv);
