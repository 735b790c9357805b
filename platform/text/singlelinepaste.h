// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// Makes `field` take only the first line of a text pasted, dropped or inserted with the
// middle button, as a single-line field does; text set from code is not affected.
void keepPastesToFirstLine(QLineEdit *field);
