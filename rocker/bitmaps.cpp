// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/bitmaps.h"

#include <QImageReader>

#include <algorithm>

QImage loadBitmapResource(const QString &name)
{
    // Read as the bitmaps they are: left to find the format itself, Qt would first load every
    // image plugin, which costs start-up several milliseconds.
    QImageReader reader(QStringLiteral(":/bitmaps/%1.bmp").arg(name.toUpper()), "bmp");
    reader.setAutoDetectImageFormat(false);
    // The composition works on 24-bit pixels; Qt reads a 24-bit bitmap as 32 bits.
    return reader.read().convertToFormat(QImage::Format_RGB888);
}

QImage transparentPicture(const QImage &bitmap)
{
    if (bitmap.isNull())
        return QImage();
    // Premultiplied ARGB32 is the form the raster engine blends without converting it first; a
    // QPixmap would hold this same image on the raster platform, behind one more indirection.
    QImage picture = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Zero clears alpha and colours together, as premultiplied pixels require for full
        // transparency.
        std::replace(line, line + picture.width(), key, QRgb(0));
    }
    return picture;
}

void resizeBitmap(QImage &bitmap, int width, int height)
{
    if (bitmap.width() == width && bitmap.height() == height &&
        bitmap.format() == QImage::Format_RGB888)
        return;
    QImage resized(width, height, QImage::Format_RGB888);
    resized.fill(Qt::black);
    // Counted in bytes: going from 20 to 30 pixels wide copies 60 bytes of a row and leaves the
    // other 30 black. A null bitmap shares nothing and becomes wholly black.
    const int shared = std::min(width, bitmap.width()) * 3;
    const QImage old = bitmap.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < std::min(height, old.height()); ++y)
        std::copy(old.constScanLine(y), old.constScanLine(y) + shared, resized.scanLine(y));
    bitmap = resized;
}
