// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/colors.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace {

bool isLight(const QColor &color)
{
    // QColor's HSL lightness runs from 0 to 255, so 128 splits it in half.
    return color.lightness() >= 128;
}

} // namespace

QColor toQColor(TColor color)
{
    // The top byte is ignored: 0x000080FF gives red 255, green 128 and blue 0.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void setTextColorBtnShadow(QWidget *widget)
{
    QPalette palette = widget->palette();
    // Without a group, setColor writes all three colour groups, so disabled text takes this same
    // colour.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Dark));
    widget->setPalette(palette);
}

void suitPaletteToDefinedBackground(QWidget *window)
{
    const QPalette defined = window->palette();
    // True only for a brush set explicitly, not for one filled in from the desktop.
    if (!defined.isBrushSet(QPalette::Active, QPalette::Window))
        return;
    const QColor background = defined.color(QPalette::Active, QPalette::Window);
    // Asks the application for the desktop's side, since the window's own palette already holds
    // the defined background.
    if (isLight(QApplication::palette(window).color(QPalette::Window)) == isLight(background))
        return;
    QPalette suited = window->style()->standardPalette();
    // The style's standard palette may itself lie on the wrong side of 128; then one is derived
    // from the background.
    if (isLight(suited.color(QPalette::Window)) != isLight(background))
        suited = QPalette(background);
    // Every role set, so that the desktop's palette no longer shows through; the definition's
    // own colours over the rest.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r == QPalette::NoRole)
                continue;
            suited.setBrush(g, r,
                            defined.isBrushSet(g, r) ? defined.brush(g, r) : suited.brush(g, r));
        }
    }
    window->setPalette(suited);
}
