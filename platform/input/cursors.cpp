// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/cursors.h"

#include <QCursor>
#include <QWidget>

#include <optional>

namespace {

// Gives the Qt shape for a framework cursor number, or an empty optional when the widget should
// have no cursor of its own.
std::optional<Qt::CursorShape> stockShape(TCursor cursor)
{
    switch (cursor) {
    case crNone:
        return Qt::BlankCursor;
    case crArrow:
        return Qt::ArrowCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    // Several numbers may share one shape: -11 and -17 both give WaitCursor, so the number can't
    // be recovered from the widget's cursor.
    case crHourGlass:
    case crSQLWait:
        return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
        return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    // crDefault (0) lands here, and so does a number without a case, such as -5.
    default:
        return std::nullopt;
    }
}

} // namespace

void applyCursor(QWidget *widget, TCursor cursor)
{
    // Tests whether a shape was found, not its value: ArrowCursor is 0 and would count as false.
    if (const std::optional<Qt::CursorShape> shape = stockShape(cursor))
        widget->setCursor(*shape);
    else
        widget->unsetCursor();
}
