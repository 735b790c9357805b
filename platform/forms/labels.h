// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QString;
class QWidget;

// Labels size themselves to their text; one that wraps keeps its width and takes the
// height its lines need.
void fitToText(QLabel *label);
void fitLabelsToText(QWidget *form);
void setLabelText(QLabel *label, const QString &text);
