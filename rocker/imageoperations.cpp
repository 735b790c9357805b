// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/imageoperations.h"

#include "rocker/bitmaps.h"
#include "rocker/canvas.h"

#include <QImage>

#include <algorithm>
#include <cstring>

// The composition mirrors its 24-bit work bitmap up to three times: in place, that costs
// neither an allocation nor a copy of the picture. Other formats take Qt's way.
void MirrorHorizontal(QImage &bitmap)
{
    if (bitmap.format() != QImage::Format_RGB888) {
        bitmap = bitmap.mirrored(true, false);
        return;
    }
    const int w = bitmap.width();
    const qsizetype stride = bitmap.bytesPerLine();
    uchar *row = bitmap.bits();
    for (int y = 0; y < bitmap.height(); ++y, row += stride) {
        for (int left = 0, right = w - 1; left < right; ++left, --right)
            std::swap_ranges(row + 3 * left, row + 3 * left + 3, row + 3 * right);
    }
}

void MirrorVertical(QImage &bitmap)
{
    if (bitmap.format() != QImage::Format_RGB888) {
        bitmap = bitmap.mirrored(false, true);
        return;
    }
    const qsizetype bytes = 3 * qsizetype(bitmap.width());
    const qsizetype stride = bitmap.bytesPerLine();
    uchar *const bits = bitmap.bits();
    // Whole rows change places, a piece of a row at a time through a buffer.
    uchar buffer[256];
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom) {
        for (qsizetype done = 0; done < bytes; done += qsizetype(sizeof buffer)) {
            const std::size_t length =
                std::size_t(std::min(bytes - done, qsizetype(sizeof buffer)));
            uchar *upper = bits + top * stride + done;
            uchar *lower = bits + bottom * stride + done;
            std::memcpy(buffer, upper, length);
            std::memcpy(upper, lower, length);
            std::memcpy(lower, buffer, length);
        }
    }
}

void Transpose(QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    bitmap = bitmap.convertToFormat(QImage::Format_RGB888);
    const int w = bitmap.width();
    const int h = bitmap.height();
    // A quarter turn counter-clockwise first, then top and bottom swapped.
    QImage turned(h, w, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        const uchar *source = bitmap.constScanLine(y);
        for (int x = 0; x < w; ++x)
            std::copy(source + 3 * x, source + 3 * x + 3, turned.scanLine(w - 1 - x) + 3 * y);
    }
    resizeBitmap(bitmap, h, w);
    TCanvas(bitmap).draw(QPoint(0, 0), turned);
    MirrorVertical(bitmap);
}
