// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/rockerl.h"

#include "platform/input/mousecapture.h"

#include <QMouseEvent>

// Turns mouse events into toggles and cursor changes, with one hit test deciding both. While the
// rocker is on, its leading half answers; while it is off, the trailing half does. A press toggles
// the state before OnMouseDown runs, so that handler already sees the new state.
bool TRockerL::HitTest(int X, int Y) const
{
    const int lead = m_LEDLeftTop ? m_LedExtent : 0;
    const int tail = (m_LEDLeftTop ? 0 : m_LedExtent) + 5;
    const int mid = m_HalfFace + lead;
    const int along = m_Kind == rckVertical ? Y : X;
    const int length = m_Kind == rckVertical ? height() : width();
    // A normal vertical rocker with its LED at the top has length 58 and lead 19: on, Y from 24 to
    // just before mid answers; off, Y past mid up to 53.
    if (m_Switch == rckOn)
        return lead + 5 <= along && along < mid;
    return mid < along && along <= length - tail;
}

bool TRockerL::event(QEvent *event)
{
    if (redirectReleasedCapture(this, event))
        return true;
    return QWidget::event(event);
}

void TRockerL::mousePressEvent(QMouseEvent *event)
{
    // The framework captures the mouse for a left press only.
    if (!(event->buttons() & Qt::LeftButton))
        releaseMouseCapture(this);
    const QPoint at = event->position().toPoint();
    MouseDown(mouseButtonOf(event), shiftStateOf(event), at.x(), at.y());
}

void TRockerL::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseMove(shiftStateOf(event), at.x(), at.y());
}

void TRockerL::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    MouseUp(mouseButtonOf(event), shiftStateOf(event), at.x(), at.y());
}

void TRockerL::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (m_AlwaysRespond || HitTest(X, Y)) {
        setSwitch(m_Switch == rckOn ? rckOff : rckOn);
        // The toggle has just moved the active half, so the cursor must be chosen again even
        // though the pointer has not moved.
        UpdateCursor(X, Y);
    }
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TRockerL::MouseMove(TShiftState Shift, int X, int Y)
{
    UpdateCursor(X, Y);
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TRockerL::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TRockerL::UpdateCursor(int X, int Y)
{
    releaseMouseCapture(this);
    applyCursor(this, HitTest(X, Y) ? m_CursorSwitch : m_CursorNormal);
}
