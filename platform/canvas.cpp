#include "platform/canvas.h"

#include <algorithm>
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
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        uchar *row = m_bitmap.scanLine(y);
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            store(row + 3 * x, m_brush);
    }
}

void TCanvas::line(const QPoint &from, const QPoint &to)
{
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
    const QImage source = bitmap.format() == QImage::Format_RGB888
                              ? bitmap
                              : bitmap.convertToFormat(QImage::Format_RGB888);
    const QRect target = QRect(topLeft, source.size()).intersected(m_bitmap.rect());
    if (target.isEmpty())
        return;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const uchar *from =
            source.constScanLine(y - topLeft.y()) + 3 * (target.left() - topLeft.x());
        std::copy(from, from + 3 * target.width(), m_bitmap.scanLine(y) + 3 * target.left());
    }
}

void TCanvas::stretchDraw(const QRect &rect, const QImage &bitmap)
{
    if (bitmap.isNull() || rect.isEmpty())
        return;
    if (bitmap.size() == rect.size())
        draw(rect.topLeft(), bitmap);
    else
        draw(rect.topLeft(), boxScaled(bitmap, rect.size()));
}

namespace {

// How much of source pixel `source` lies in target pixel `target` along one axis. Source
// pixel i spans [i * to, (i + 1) * to) and target pixel x spans [x * from, (x + 1) * from), in
// units of 1/to of a source pixel, so the weights of one target pixel add up to `from` and the
// sums stay exact in integers.
struct Share
{
    int target;
    int source;
    std::uint32_t weight;
};

std::vector<Share> sharesAlong(int from, int to)
{
    std::vector<Share> shares;
    shares.reserve(std::size_t(from) + std::size_t(to));
    for (int x = 0; x < to; ++x) {
        const int begin = x * from;
        const int end = begin + from;
        for (int i = begin / to; i * to < end; ++i) {
            const int weight = std::min(end, (i + 1) * to) - std::max(begin, i * to);
            shares.push_back({x, i, std::uint32_t(weight)});
        }
    }
    return shares;
}

// Divides by a fixed divisor with one multiplication and a shift, which costs a fraction of
// a division: for every numerator below 2^24 the quotient is exact (Granlund and Montgomery,
// "Division by invariant integers using multiplication"). Larger numerators are divided.
class TDivisor
{
public:
    explicit TDivisor(std::uint32_t divisor) : m_divisor(divisor)
    {
        int bits = 0;
        while ((std::uint64_t(1) << bits) < divisor)
            ++bits;
        m_shift = numeratorBits + bits;
        m_multiplier = ((std::uint64_t(1) << m_shift) + divisor - 1) / divisor;
    }

    std::uint32_t divide(std::uint32_t numerator) const
    {
        if (numerator >> numeratorBits)
            return numerator / m_divisor;
        return std::uint32_t((numerator * m_multiplier) >> m_shift);
    }

private:
    static constexpr int numeratorBits = 24;
    std::uint32_t m_divisor;
    int m_shift = 0;
    std::uint64_t m_multiplier = 0;
};

} // namespace

QImage TCanvas::boxScaled(const QImage &bitmap, const QSize &size)
{
    const QImage source = bitmap.format() == QImage::Format_RGB888
                              ? bitmap
                              : bitmap.convertToFormat(QImage::Format_RGB888);
    const int sw = source.width();
    const int sh = source.height();
    const int dw = size.width();
    const int dh = size.height();
    // Rows first, on whole rows of bytes, then the columns of the fewer rows that are left.
    std::vector<std::uint32_t> down(std::size_t(dh) * sw * 3);
    for (const Share &share : sharesAlong(sh, dh)) {
        const uchar *from = source.constScanLine(share.source);
        std::uint32_t *to = down.data() + std::size_t(share.target) * sw * 3;
        for (int x = 0; x < sw * 3; ++x)
            to[x] += from[x] * share.weight;
    }
    const std::vector<Share> across = sharesAlong(sw, dw);
    // Each target pixel is the rounded mean of the source area it covers.
    const std::uint32_t whole = std::uint32_t(sw) * std::uint32_t(sh);
    const TDivisor byWhole(whole);
    const auto mean = [&](std::uint32_t sum) { return uchar(byWhole.divide(sum + whole / 2)); };
    QImage scaled(size, QImage::Format_RGB888);
    for (int y = 0; y < dh; ++y) {
        const std::uint32_t *from = down.data() + std::size_t(y) * sw * 3;
        uchar *to = scaled.scanLine(y);
        auto share = across.cbegin();
        for (int x = 0; x < dw; ++x) {
            std::uint32_t red = 0;
            std::uint32_t green = 0;
            std::uint32_t blue = 0;
            for (; share != across.cend() && share->target == x; ++share) {
                const std::uint32_t *pixel = from + 3 * share->source;
                red += pixel[0] * share->weight;
                green += pixel[1] * share->weight;
                blue += pixel[2] * share->weight;
            }
            to[3 * x] = mean(red);
            to[3 * x + 1] = mean(green);
            to[3 * x + 2] = mean(blue);
        }
    }
    return scaled;
}
