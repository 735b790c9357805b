// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QLineEdit;

// Assistive technology reads and edits the rich-text editors by position (text, caret,
// selection, geometry, pieces by character, word, sentence, line and paragraph), but its
// insertions go through the editor's bounds and are refused past them as a paste is. Takes
// effect once, for every editor created afterwards.
void boundAccessibleEditorEdits();

// Assistive technology reads `field` as it reads the editors, and its insertions keep only
// their first line, as a paste does.
void keepAccessibleInsertionsToFirstLine(QLineEdit *field);

// Assistive technology reads `label` as text as well as by its name: a screen reader's review
// of the window reads text anew each time, where it keeps the name it read first.
void readLabelAsText(QLabel *label);
