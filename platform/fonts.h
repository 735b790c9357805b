#pragma once

class QWidget;

// Window definitions name Windows fonts ("MS Sans Serif", "Courier New") by their
// point size at 96 dots per inch, and the windows are laid out in pixels. Gives the
// window and every child with a font of its own that font's pixel height, whatever the
// screen's resolution.
void mapDefinitionFonts(QWidget *form);

// Makes the Windows families that window definitions name resolve to the families Debian
// ships in their place. Runs once; every form runs it before reading its definition.
void useDefinitionFontSubstitutes();
