// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/form.h"

#include "platform/forms/accessibility.h"
#include "platform/forms/colors.h"
#include "platform/forms/fonts.h"
#include "platform/input/buttons.h"
#include "platform/placement/framegeometry.h"

#include <QShowEvent>

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    mapDefinitionFontsAsRead();
    pressFocusedButtonsOnEnter(this);
    announceFormsAsWindows();
}

void TForm::setMinimumFrameSize(const QSize &outer)
{
    if (m_minimumFrameSize == outer)
        return;
    m_minimumFrameSize = outer;
    // The client minimum is the outer one less the frame; until the window
    // has been placed, and where there is no frame, the two are the same.
    keepMinimumFrameSize(this, outer);
}

void TForm::changeEvent(QEvent *event)
{
    // The definition sets the window's colours before it makes the controls, which then
    // inherit the palette that suits them.
    if (event->type() == QEvent::PaletteChange && !m_suitingPalette) {
        m_suitingPalette = true;
        suitPaletteToDefinedBackground(this);
        m_suitingPalette = false;
    }
    QWidget::changeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    // A window given a place before its first showing is shown there and nowhere first.
    if (m_screenCentered && !m_placed && !event->spontaneous() && !isFramePlaced(this))
        centreFrameOnScreen(this);
    m_placed = true;
    QWidget::showEvent(event);
}
