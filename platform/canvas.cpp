#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>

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
        draw(rect.topLeft(),
             bitmap.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
