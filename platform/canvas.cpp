// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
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

} // namespace

void TCanvas::plot(int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= m_bitmap.width() || y >= m_bitmap.height())
        return;
    store(m_bitmap.scanLine(y) + 3 * x, color);
}

void TCanvas::fillRect(const QRect &rect)
{
    const QRect clipped = rect.intersected(m_bitmap.rect());
    if (clipped.isEmpty())
        return;
    const qsizetype stride = m_bitmap.bytesPerLine();
    uchar *first = m_bitmap.bits() + clipped.top() * stride + 3 * clipped.left();
    uchar *end = first + 3 * clipped.width();
    for (uchar *pixel = first; pixel != end; pixel += 3)
        store(pixel, m_brush);
    for (int y = 1; y < clipped.height(); ++y)
        std::copy(first, end, first + y * stride);
}

void TCanvas::line(const QPoint &from, const QPoint &to)
{
    // The frame and the separator are all straight across or straight down: those are
    // drawn as one clipped run of pixels.
    if (from.y() == to.y() || from.x() == to.x()) {
        const bool across = from.y() == to.y();
        const int fixed = across ? from.y() : from.x();
        const int limit = across ? m_bitmap.height() : m_bitmap.width();
        const int begin = across ? from.x() : from.y();
        const int end = across ? to.x() : to.y();
        if (fixed < 0 || fixed >= limit || begin == end)
            return;
        // The end point is left out, whichever way the line runs.
        const int low = std::max(begin < end ? begin : end + 1, 0);
        const int high =
            std::min(begin < end ? end : begin + 1, across ? m_bitmap.width() : m_bitmap.height());
        if (low >= high)
            return;
        const qsizetype stride = m_bitmap.bytesPerLine();
        uchar *pixel = across ? m_bitmap.bits() + fixed * stride + 3 * low
                              : m_bitmap.bits() + low * stride + 3 * fixed;
        const qsizetype step = across ? 3 : stride;
        for (int i = low; i < high; ++i, pixel += step)
            store(pixel, m_pen);
        return;
    }
    // Bresenham's line, stopping one pixel short of the end point.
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
    if (target.isEmpty())
        return;
    const qsizetype stride = m_bitmap.bytesPerLine();
    uchar *to = m_bitmap.bits() + target.top() * stride + 3 * target.left();
    const qsizetype sourceStride = source.bytesPerLine();
    const uchar *from = source.constBits() + (target.top() - topLeft.y()) * sourceStride +
                        3 * (target.left() - topLeft.x());
    for (int y = 0; y < target.height(); ++y, from += sourceStride, to += stride)
        std::copy(from, from + 3 * target.width(), to);
}

namespace {

// How the source pixels along one axis fall into the target pixels when `from` pixels are
// scaled to `to`. Source pixel i spans [i * to, (i + 1) * to) and target pixel x spans
// [x * from, (x + 1) * from), in units of 1/to of a source pixel, so the weights of one
// target pixel add up to `from` and the sums stay exact in integers. Target pixel x takes
// the source pixels first[x], first[x] + 1, ... with the weights weight[x * span], ...;
// every target pixel has `span` weights, the ones past its last source pixel 0.
struct TAxisShares
{
    int span = 0;
    std::vector<int> first;
    std::vector<std::uint32_t> weight;
};

TAxisShares axisShares(int from, int to)
{
    TAxisShares shares;
    shares.first.resize(std::size_t(to));
    for (int x = 0; x < to; ++x) {
        const int begin = x * from;
        const int end = begin + from;
        shares.first[std::size_t(x)] = begin / to;
        shares.span = std::max(shares.span, (end - 1) / to - begin / to + 1);
    }
    shares.weight.assign(std::size_t(to) * std::size_t(shares.span), 0);
    for (int x = 0; x < to; ++x) {
        const int begin = x * from;
        const int end = begin + from;
        std::uint32_t *weight = shares.weight.data() + std::size_t(x) * shares.span;
        for (int i = begin / to; i * to < end; ++i, ++weight)
            *weight = std::uint32_t(std::min(end, (i + 1) * to) - std::max(begin, i * to));
    }
    return shares;
}

// The shares depend on the two lengths only, and a rocker scales its faces between the
// same few of them at every composition, so each pair is worked out once. The table is
// kept small; it never holds pixels.
class TShareTables
{
public:
    // Call before along(): references from along() stay valid until the next call.
    void makeRoom()
    {
        if (m_tables.size() >= largest)
            m_tables.clear();
    }

    const TAxisShares &along(int from, int to)
    {
        const auto key = std::make_pair(from, to);
        auto found = m_tables.find(key);
        if (found == m_tables.end())
            found = m_tables.emplace(key, axisShares(from, to)).first;
        return found->second;
    }

private:
    static constexpr std::size_t largest = 32;
    std::map<std::pair<int, int>, TAxisShares> m_tables;
};

TShareTables &shareTables()
{
    static TShareTables tables;
    return tables;
}

// Divides by a fixed divisor with one multiplication and a shift, which costs a fraction of
// a division: for every numerator below 2^24 the quotient is exact (Granlund and Montgomery,
// "Division by invariant integers using multiplication").
class TDivisor
{
public:
    static constexpr std::uint32_t numeratorLimit = std::uint32_t(1) << 24;

    explicit TDivisor(std::uint32_t divisor)
    {
        int bits = 0;
        while ((std::uint64_t(1) << bits) < divisor)
            ++bits;
        m_shift = 24 + bits;
        m_multiplier = ((std::uint64_t(1) << m_shift) + divisor - 1) / divisor;
    }

    // `numerator` must be below numeratorLimit.
    uchar quotient(std::uint32_t numerator) const
    {
        return uchar((numerator * m_multiplier) >> m_shift);
    }

private:
    int m_shift = 0;
    std::uint64_t m_multiplier = 0;
};

// Plain division, for sums too large for TDivisor.
class TPlainDivisor
{
public:
    explicit TPlainDivisor(std::uint32_t divisor) : m_divisor(divisor) {}

    uchar quotient(std::uint32_t numerator) const { return uchar(numerator / m_divisor); }

private:
    std::uint32_t m_divisor;
};

// Adds `count` bytes times `weight` to `sums`. In blocks of a fixed length, which the
// compiler turns into vector instructions, and the rest one by one.
template <typename Sum>
void addWeighted(Sum *__restrict sums, const uchar *__restrict bytes, Sum weight, int count)
{
    constexpr int block = 16;
    int k = 0;
    for (; k + block <= count; k += block) {
        for (int j = 0; j < block; ++j)
            sums[k + j] = Sum(sums[k + j] + bytes[k + j] * weight);
    }
    for (; k < count; ++k)
        sums[k] = Sum(sums[k] + bytes[k] * weight);
}

// The target pixels `begin` to `end` - 1 of one row from the row's sums of source
// columns, each the rounded mean of its columns' sums: `rounded` is the sum plus half the
// divisor. `span` is the axis' span where the compiler is to unroll it (a face's shrink
// reaches into two or three source pixels), 0 for any other.
template <int fixedSpan, typename Sum, typename Divisor>
void meansAcross(const Sum *sums, const TAxisShares &across, int begin, int end, uchar *pixel,
                 const Divisor &byWhole, std::uint32_t half)
{
    const int span = fixedSpan > 0 ? fixedSpan : across.span;
    const int *first = across.first.data();
    const std::uint32_t *weights = across.weight.data();
    for (int x = begin; x < end; ++x, pixel += 3) {
        const Sum *sum = sums + 3 * first[x];
        const std::uint32_t *weight = weights + x * span;
        std::uint32_t red = half;
        std::uint32_t green = half;
        std::uint32_t blue = half;
        for (int j = 0; j < span; ++j) {
            red += sum[3 * j] * weight[j];
            green += sum[3 * j + 1] * weight[j];
            blue += sum[3 * j + 2] * weight[j];
        }
        pixel[0] = byWhole.quotient(red);
        pixel[1] = byWhole.quotient(green);
        pixel[2] = byWhole.quotient(blue);
    }
}

// Scales the 24-bit `source` by area into `rect` of the 24-bit `target`, writing only the
// pixels of `rect` that lie in `target`. Rows first, on whole rows of bytes, then the
// columns of each shrunk row; each target pixel is the rounded mean of the source area it
// covers. A shrunk row's sums are at most 255 times the source's height, which `Sum` holds;
// a pixel's sum is at most 255 times the source's area, which `Divisor` divides.
template <typename Sum, typename Divisor>
void boxScaleInto(const QImage &source, QImage &target, const QRect &rect, const QRect &visible)
{
    const int sw = source.width();
    const int bytes = 3 * sw;
    TShareTables &tables = shareTables();
    tables.makeRoom();
    const TAxisShares &down = tables.along(source.height(), rect.height());
    const TAxisShares &across = tables.along(sw, rect.width());
    const std::uint32_t whole = std::uint32_t(sw) * std::uint32_t(source.height());
    const Divisor byWhole(whole);
    // The sums of one shrunk row, and after them the zeros that the last pixels' unused
    // weights are multiplied with.
    std::vector<Sum> sums(std::size_t(bytes) + 3 * std::size_t(across.span));
    const uchar *sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const qsizetype stride = target.bytesPerLine();
    uchar *to = target.bits() + visible.top() * stride + 3 * visible.left();
    const int begin = visible.left() - rect.left();
    const int end = begin + visible.width();
    for (int y = visible.top() - rect.top(); y <= visible.bottom() - rect.top();
         ++y, to += stride) {
        std::fill(sums.begin(), sums.begin() + bytes, Sum(0));
        const int first = down.first[std::size_t(y)];
        const std::uint32_t *weight = down.weight.data() + std::size_t(y) * down.span;
        for (int j = 0; j < down.span && weight[j] != 0; ++j)
            addWeighted(sums.data(), sourceBits + (first + j) * sourceStride, Sum(weight[j]),
                        bytes);
        if (across.span == 2)
            meansAcross<2>(sums.data(), across, begin, end, to, byWhole, whole / 2);
        else if (across.span == 3)
            meansAcross<3>(sums.data(), across, begin, end, to, byWhole, whole / 2);
        else
            meansAcross<0>(sums.data(), across, begin, end, to, byWhole, whole / 2);
    }
}

void boxScaleInto(const QImage &source, QImage &target, const QRect &rect)
{
    const QRect visible = rect.intersected(target.rect());
    if (visible.isEmpty())
        return;
    const std::uint64_t whole = std::uint64_t(source.width()) * std::uint64_t(source.height());
    const bool shortSums = 255 * source.height() <= 0xffff;
    if (255 * whole + whole / 2 >= TDivisor::numeratorLimit)
        boxScaleInto<std::uint32_t, TPlainDivisor>(source, target, rect, visible);
    else if (shortSums)
        boxScaleInto<std::uint16_t, TDivisor>(source, target, rect, visible);
    else
        boxScaleInto<std::uint32_t, TDivisor>(source, target, rect, visible);
}

} // namespace

void TCanvas::stretchDraw(const QRect &rect, const QImage &bitmap)
{
    if (bitmap.isNull() || rect.isEmpty() || m_bitmap.isNull())
        return;
    if (bitmap.size() == rect.size())
        draw(rect.topLeft(), bitmap);
    else
        boxScaleInto(as24Bit(bitmap), m_bitmap, rect);
}
