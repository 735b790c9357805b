// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

bool isLight(const QColor &color)
{
    return color.lightness() >= 128;
}

} // namespace

QColor toQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void setTextColorBtnShadow(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Dark));
    widget->setPalette(palette);
}

void suitPaletteToDefinedBackground(QWidget *window)
{
    const QPalette defined = window->palette();
    if (!defined.isBrushSet(QPalette::Active, QPalette::Window))
        return;
    const QColor background = defined.color(QPalette::Active, QPalette::Window);
    const QPalette desktop = QApplication::palette(window);
    if (isLight(desktop.color(QPalette::Window)) == isLight(background))
        return;
    // Made from the background, not the style's: Fusion's own palette follows a dark desktop.
    QPalette suited(background);
    // Every role set, so that the desktop's palette no longer shows through except in its
    // selection colours; the definition's own colours over the rest.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole)
                continue;
            const bool selection = r == QPalette::Highlight || r == QPalette::HighlightedText;
            suited.setBrush(g, r,
                            defined.isBrushSet(g, r) ? defined.brush(g, r)
                            : selection              ? desktop.brush(g, r)
                                                     : suited.brush(g, r));
        }
    }
    window->setPalette(suited);
}
