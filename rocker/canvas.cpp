// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The canvas works on 24-bit pixels: three bytes red, green, blue.
void store(uchar *pixel, QRgb color)
{
    pixel[0] = static_cast<uchar>(qRed(color));
    pixel[1] = static_cast<uchar>(qGreen(color));
    pixel[2] = static_cast<uchar>(qBlue(color));
}

// The bitmap as 24-bit pixels: itself when it is one already, so that reading it neither
// converts nor copies.
QImage as24Bit(const QImage &bitmap)
{
    return bitmap.format() == QImage::Format_RGB888 ? bitmap
                                                    : bitmap.convertToFormat(QImage::Format_RGB888);
}

// How much of source pixel i lies in target pixel x when `from` pixels are scaled to `to`
// along one axis. Source pixel i spans [i * to, (i + 1) * to) and target pixel x spans
// [x * from, (x + 1) * from), in units of 1/to of a source pixel, so the shares of one target
// pixel add up to `from` and every sum stays exact in integers.
std::int64_t share(int i, int x, int from, int to)
{
    const std::int64_t begin = std::max(std::int64_t(x) * from, std::int64_t(i) * to);
    const std::int64_t end = std::min(std::int64_t(x + 1) * from, std::int64_t(i + 1) * to);
    return std::max<std::int64_t>(end - begin, 0);
}

// Scales the 24-bit `source` by area into `rect` of the 24-bit `target`, writing only the
// pixels of `rect` that lie in `target`: each target pixel is the rounded mean of the source
// pixels it covers, each weighted by how much of it it covers.
void boxScaleInto(const QImage &source, QImage &target, const QRect &rect)
{
    const QRect visible = rect.intersected(target.rect());
    const int sw = source.width();
    const int sh = source.height();
    const int tw = rect.width();
    const int th = rect.height();
    const std::int64_t whole = std::int64_t(sw) * sh;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const int ty = y - rect.top();
        const int firstRow = int(std::int64_t(ty) * sh / th);
        const int endRow = int((std::int64_t(ty + 1) * sh + th - 1) / th);
        uchar *pixel = target.scanLine(y) + 3 * std::ptrdiff_t(visible.left());
        for (int x = visible.left(); x <= visible.right(); ++x, pixel += 3) {
            const int tx = x - rect.left();
            const int firstColumn = int(std::int64_t(tx) * sw / tw);
            const int endColumn = int((std::int64_t(tx + 1) * sw + tw - 1) / tw);
            std::int64_t sums[3] = {0, 0, 0};
            for (int sy = firstRow; sy < endRow; ++sy) {
                const std::int64_t down = share(sy, ty, sh, th);
                const uchar *from = source.constScanLine(sy);
                for (int sx = firstColumn; sx < endColumn; ++sx) {
                    const std::int64_t weight = down * share(sx, tx, sw, tw);
                    for (int channel = 0; channel < 3; ++channel)
                        sums[channel] += from[3 * sx + channel] * weight;
                }
            }
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uchar>((sums[channel] + whole / 2) / whole);
        }
    }
}

} // namespace

void TCanvas::plot(int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= m_bitmap.width() || y >= m_bitmap.height())
        return;
    store(m_bitmap.scanLine(y) + 3 * std::ptrdiff_t(x), color);
}

void TCanvas::fillRect(const QRect &rect)
{
    const QRect clipped = rect.intersected(m_bitmap.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            plot(x, y, m_brush);
    }
}

void TCanvas::line(const QPoint &from, const QPoint &to)
{
    // Bresenham's line, stopping one pixel short of the end point whichever way it runs.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        plot(x, y, m_pen);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void TCanvas::draw(const QPoint &topLeft, const QImage &bitmap)
{
    if (bitmap.isNull() || m_bitmap.isNull())
        return;
    const QImage source = as24Bit(bitmap);
    const QRect target = QRect(topLeft, source.size()).intersected(m_bitmap.rect());
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const uchar *from =
            source.constScanLine(y - topLeft.y()) + 3 * std::ptrdiff_t(target.left() - topLeft.x());
        std::copy(from, from + 3 * std::ptrdiff_t(target.width()),
                  m_bitmap.scanLine(y) + 3 * std::ptrdiff_t(target.left()));
    }
}

void TCanvas::stretchDraw(const QRect &rect, const QImage &bitmap)
{
    if (bitmap.isNull() || rect.isEmpty() || m_bitmap.isNull())
        return;
    if (bitmap.size() == rect.size())
        draw(rect.topLeft(), bitmap);
    else
        boxScaleInto(as24Bit(bitmap), m_bitmap, rect);
}
