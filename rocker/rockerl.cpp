// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/rockerl.h"

#include "platform/input/mousecapture.h"
#include "rocker/bitmaps.h"
#include "rocker/rockeraccessible.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int largeLedExtent = 25;
constexpr int normalLedExtent = 19;
constexpr int smallLedExtent = 15;

} // namespace

TRockerL::TRockerL(QWidget *parent) : QWidget(parent)
{
    TDefinitionReader::enlist(this);
    Rebuild();
    // Moves without a button pressed update the cursor too.
    setMouseTracking(true);
    followFrameworkMouseRules(this);
    installRockerAccessibility();
}

TRockerL::~TRockerL() = default;

QString TRockerL::FaceResourceName(TRckColor Color)
{
    switch (Color) {
    case rckAqua:
        return QStringLiteral("waql");
    case rckBlack:
        return QStringLiteral("wbkl");
    case rckBlue:
        return QStringLiteral("wbll");
    case rckBrown:
        return QStringLiteral("wbrl");
    case rckGreen:
        return QStringLiteral("wgnl");
    case rckMetal:
        return QStringLiteral("wmtl");
    case rckOrange:
        return QStringLiteral("worl");
    case rckPink:
        return QStringLiteral("wpkl");
    case rckRed:
        return QStringLiteral("wrtl");
    case rckWhite:
        return QStringLiteral("wwsl");
    case rckYellow:
        return QStringLiteral("wgbl");
    }
    return QString();
}

void TRockerL::setColorOff(TRckColor value)
{
    if (value == m_ColorOff)
        return;
    m_ColorOff = value;
    m_OffFaceName = FaceResourceName(value);
    BuildImages();
    Repaint();
}

void TRockerL::setColorOn(TRckColor value)
{
    if (value == m_ColorOn)
        return;
    m_ColorOn = value;
    m_OnFaceName = FaceResourceName(value);
    BuildImages();
    Repaint();
}

void TRockerL::setCursorNormal(TCursor value)
{
    m_CursorNormal = value;
}

void TRockerL::setCursorSwitch(TCursor value)
{
    m_CursorSwitch = value;
}

void TRockerL::setAlwaysRespond(bool value)
{
    if (value == m_AlwaysRespond)
        return;
    m_AlwaysRespond = value;
    if (value) {
        m_SavedCursorNormal = m_CursorNormal;
        m_CursorNormal = m_CursorSwitch;
    } else {
        m_CursorNormal = m_SavedCursorNormal;
    }
}

void TRockerL::setSwitch(TRckSwitch value)
{
    if (value == m_Switch)
        return;
    m_Switch = value;
    BuildImages();
    announceRockerState(this);
    Changed();
}

void TRockerL::setLEDLeftTop(bool value)
{
    if (value == m_LEDLeftTop)
        return;
    m_LEDLeftTop = value;
    Rebuild();
    Repaint();
}

void TRockerL::setSize(TRckSize value)
{
    if (value == m_Size)
        return;
    m_Size = value;
    m_WidthTrim = sizeTrims[value].width;
    m_LengthTrim = sizeTrims[value].length;
    Rebuild();
    Repaint();
}

void TRockerL::setKind(TRckKind value)
{
    if (value == m_Kind)
        return;
    m_Kind = value;
    Rebuild();
    Repaint();
}

void TRockerL::setLED(bool value)
{
    if (value == m_LED)
        return;
    m_LED = value;
    Rebuild();
    Repaint();
}

bool TRockerL::Checked() const
{
    return m_Switch == rckOn;
}

void TRockerL::setChecked(bool value)
{
    if (value && m_Switch != rckOn)
        setSwitch(rckOn);
    else if (!value && m_Switch != rckOff)
        setSwitch(rckOff);
}

void TRockerL::SetEnabled(bool Value)
{
    m_Enabled = Value;
    QWidget::setEnabled(Value);
    BuildImages();
}

void TRockerL::changeEvent(QEvent *event)
{
    // Qt's setEnabled, which uic's code and the property system call, is not virtual: it comes
    // here, and only with a change. A change that comes from the parent leaves the control's
    // own Enabled, and so its look, alone.
    if (event->type() == QEvent::EnabledChange) {
        const bool ownEnabled = !testAttribute(Qt::WA_ForceDisabled);
        if (ownEnabled != m_Enabled)
            SetEnabled(ownEnabled);
    }
    QWidget::changeEvent(event);
}

void TRockerL::Changed()
{
    Repaint();
    if (OnChange)
        OnChange(this, Checked());
    emit toggled(Checked());
}

void TRockerL::Loaded()
{
    // While the definition was read, its bounds stood as stored and no pictures were composed.
    // Qt tells a hidden widget nothing when its bounds change, so the first change after
    // reading cannot be caught on a window not yet shown: the table's size is therefore fixed
    // as soon as reading ends, and the pictures are composed for it.
    Rebuild();
    if (m_EventOnLoad)
        Changed();
}

QSize TRockerL::fixedBounds() const
{
    const int shortSide = 33 - m_WidthTrim;
    const int longSide = 51 - m_LengthTrim + m_LedExtent;
    return m_Kind == rckVertical ? QSize(shortSide, longSide) : QSize(longSide, shortSide);
}

void TRockerL::UpdateBounds()
{
    if (!m_LED)
        m_LedExtent = 0;
    else if (m_Size == rckLarge)
        m_LedExtent = largeLedExtent;
    else if (m_Size == rckNormal)
        m_LedExtent = normalLedExtent;
    else
        m_LedExtent = smallLedExtent;
    const QSize bounds = fixedBounds();
    if (isReading()) {
        // Not fixed while a definition is read, so that the bounds it stores are taken as they
        // stand; Loaded fixes the size.
        resize(bounds);
    } else {
        // Qt holds every later resize, by code or by scaling the window, to this size.
        setFixedSize(bounds);
    }
    for (QImage &face : m_FaceImages)
        resizeBitmap(face, width(), height());
}

void TRockerL::Rebuild()
{
    UpdateBounds();
    BuildImages();
}

void TRockerL::Resize()
{
    UpdateBounds();
}

void TRockerL::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isReading())
        Resize();
}

void TRockerL::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!isReading())
        Resize();
}

void TRockerL::Repaint()
{
    repaint();
}

void TRockerL::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    Paint();
}

void TRockerL::Paint()
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_TransparentFaces[m_Switch]);
}
