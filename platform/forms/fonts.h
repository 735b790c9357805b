// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Window definitions name Windows fonts ("MS Sans Serif", "Courier New") by their
// point size at 96 dots per inch, and the windows are laid out in pixels. Gives the
// window and every child with a font of its own the family that stands in for its font,
// at the pixel size that lays its texts out as the definition does, whatever the
// screen's resolution; another family gets its points' pixels at 96 dots per inch.
void mapDefinitionFonts(QWidget *form);

// From now on, a Windows font given to a control is mapped as above the moment it is
// given. Every form calls this before reading its definition.
void mapDefinitionFontsAsRead();

// While window definitions are read, the application's font is the definitions' own:
// a line edit lays its empty text out in the application's font before it takes the
// font it is given, and this way that needs no font of its own. Release restores the
// application's font for everything made later, such as the program's dialogs.
void holdDefinitionFont();
void releaseDefinitionFont();
