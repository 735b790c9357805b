/*
 * Loads bitmaps from the program's resources, draws them with one colour left out, and resizes
 * them by cropping or padding instead of scaling.
 */
#include "platform/bitmaps.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

QImage loadBitmapResource(const QString &name)
{
    // Resource paths are case-sensitive, so the files must have upper-case names.
    const QString path = QStringLiteral(":/bitmaps/") + name.toUpper() + QStringLiteral(".bmp");
    if (!QFile::exists(path))
        return QImage();
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

void drawTransparent(QPainter &painter, const QPoint &topLeft, const QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    // The bottom left pixel sets the transparent colour; pixels of that colour inside the picture
    // vanish too.
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (row[x] == key)
                row[x] = 0;
        }
    }
    painter.drawImage(topLeft, keyed);
}

void resizeBitmap(QImage &bitmap, int width, int height)
{
    if (bitmap.width() == width && bitmap.height() == height &&
        bitmap.format() == QImage::Format_RGB888)
        return;
    QImage resized(width, height, QImage::Format_RGB888);
    resized.fill(Qt::black);
    // Three bytes per pixel: widening from 10 to 12 copies 30 bytes and leaves two black pixels on
    // the right.
    const int shared = std::min(width, bitmap.width()) * 3;
    const QImage old = bitmap.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < std::min(height, old.height()); ++y)
        std::copy(old.constScanLine(y), old.constScanLine(y) + shared, resized.scanLine(y));
    bitmap = resized;
}
