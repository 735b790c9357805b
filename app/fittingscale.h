// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSizeF>
#include <QString>

// The factor a window is enlarged by where the one asked for would make it larger than the
// screen: the largest, in tenths, from 1 up to `asked`, at which `window` with `frame` around
// it fits `available`, all three measured at the normal size. `asked` itself where it fits or
// is no enlargement; 1 where even that does not fit.
double fittingScale(double asked, const QSizeF &window, const QSizeF &frame,
                    const QSizeF &available);

// The line on standard error that says the program starts with `fitting` instead.
QString fittingScaleMessage(double asked, double fitting);
