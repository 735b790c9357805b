// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/imageoperations.h"

#include "rocker/bitmaps.h"
#include "rocker/canvas.h"

#include <QImage>

#include <algorithm>
#include <cstddef>

// Flips and transposes bitmaps by building a new image and assigning it to the caller's. Transpose
// ends with MirrorVertical, so a change to that mirror changes it too.
void MirrorHorizontal(QImage &bitmap)
{
    bitmap = bitmap.mirrored(true, false);
}

void MirrorVertical(QImage &bitmap)
{
    bitmap = bitmap.mirrored(false, true);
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
        for (int x = 0; x < w; ++x) {
            const uchar *pixel = source + 3 * std::ptrdiff_t(x);
            // With w = 4, pixel (3, 0) lands at (0, 0) here, and the closing mirror takes it to
            // (0, 3).
            std::copy(pixel, pixel + 3, turned.scanLine(w - 1 - x) + 3 * std::ptrdiff_t(y));
        }
    }
    // The canvas clips to its bitmap, so the swapped size has to be set before drawing.
    resizeBitmap(bitmap, h, w);
    TCanvas(bitmap).draw(QPoint(0, 0), turned);
    MirrorVertical(bitmap);
}
