// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// Assistive technology reads and edits the rich-text editors as Qt's own text editor
// interface lets it (text, caret, selection, attributes, geometry), but its insertions go
// through the editor's bounds and are refused past them as a paste is. Takes effect once,
// for every editor created afterwards.
void boundAccessibleEditorEdits();

// Assistive technology's insertions into `field` keep only their first line, as a paste does.
void keepAccessibleInsertionsToFirstLine(QLineEdit *field);
