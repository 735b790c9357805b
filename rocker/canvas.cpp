// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

// How the source pixels along one axis fall into the target pixels when `from` pixels are
// scaled to `to`. Source pixel i spans [i * to, (i + 1) * to) and target pixel x spans
// [x * from, (x + 1) * from), in units of 1/to of a source pixel, so the shares of one target
// pixel add up to `from` and every sum stays exact in integers. Target pixel x covers the
// source pixels first[x] to first[x] + count[x] - 1, with the shares from offset[x] on.
struct TCovers
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<std::size_t> offset;
    std::vector<std::int64_t> shares;
};

TCovers coversAlong(int from, int to)
{
    TCovers covers;
    const auto targets = static_cast<std::size_t>(to);
    covers.first.reserve(targets);
    covers.count.reserve(targets);
    covers.offset.reserve(targets);
    // Each target pixel begins with one source pixel and goes on to as many as it reaches.
    covers.shares.reserve(targets + static_cast<std::size_t>(from));
    for (int x = 0; x < to; ++x) {
        const std::int64_t begin = std::int64_t(x) * from;
        const std::int64_t end = begin + from;
        const std::int64_t first = begin / to;
        covers.first.push_back(static_cast<int>(first));
        covers.offset.push_back(covers.shares.size());
        for (std::int64_t i = first; i * to < end; ++i)
            covers.shares.push_back(std::min(end, (i + 1) * to) - std::max(begin, i * to));
        covers.count.push_back(static_cast<int>(covers.shares.size() - covers.offset.back()));
    }
    return covers;
}

// Scales the 24-bit `source` by area into `rect` of the 24-bit `target`, writing only the
// pixels of `rect` that lie in `target`: each target pixel is the rounded mean of the source
// pixels it covers, each weighted by how much of it it covers. Rows first: the source rows
// that a target row covers are summed, column by column, and those sums then across.
void boxScaleInto(const QImage &source, QImage &target, const QRect &rect)
{
    const QRect visible = rect.intersected(target.rect());
    const TCovers down = coversAlong(source.height(), rect.height());
    const TCovers across = coversAlong(source.width(), rect.width());
    // A pixel's sum is at most 255 times the source's area: exact in 32 bits for every source
    // of up to 16 million pixels, and the faces have 1215.
    const auto whole = std::uint32_t(source.width()) * std::uint32_t(source.height());
    const std::size_t rowBytes = 3 * std::size_t(source.width());
    std::vector<std::uint32_t> rowSums(rowBytes);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const auto ty = static_cast<std::size_t>(y - rect.top());
        std::fill(rowSums.begin(), rowSums.end(), 0);
        for (int j = 0; j < down.count[ty]; ++j) {
            const auto share = std::uint32_t(down.shares[down.offset[ty] + std::size_t(j)]);
            const uchar *from = source.constScanLine(down.first[ty] + j);
            for (std::size_t k = 0; k < rowBytes; ++k)
                rowSums[k] += from[k] * share;
        }
        uchar *pixel = target.scanLine(y) + 3 * std::ptrdiff_t(visible.left());
        for (int x = visible.left(); x <= visible.right(); ++x, pixel += 3) {
            const auto tx = static_cast<std::size_t>(x - rect.left());
            std::uint32_t sums[3] = {0, 0, 0};
            for (int i = 0; i < across.count[tx]; ++i) {
                const auto share = std::uint32_t(across.shares[across.offset[tx] + std::size_t(i)]);
                const std::uint32_t *column =
                    rowSums.data() + 3 * std::size_t(across.first[tx] + i);
                sums[0] += column[0] * share;
                sums[1] += column[1] * share;
                sums[2] += column[2] * share;
            }
            for (std::size_t channel = 0; channel < 3; ++channel)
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
        uchar *pixel = m_bitmap.scanLine(y) + 3 * std::ptrdiff_t(clipped.left());
        for (int x = clipped.left(); x <= clipped.right(); ++x, pixel += 3)
            store(pixel, m_brush);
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
