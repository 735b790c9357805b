#pragma once

class QWidget;

// Window definitions name Windows fonts ("MS Sans Serif", "Courier New") by their
// point size at 96 dots per inch, and the windows are laid out in pixels. Gives the
// window and every child with a font of its own that font's pixel height, and the
// families Debian ships in its place where the named one is missing.
void mapDefinitionFonts(QWidget *form);
