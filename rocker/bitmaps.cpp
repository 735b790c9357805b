// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/bitmaps.h"

#include <QResource>
#include <QStringBuilder>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

// Turns bitmaps stored as bytes into 24-bit RGB images and reshapes them for composing pictures.
// Loading builds a resource path, tries the small reader for uncompressed 24-bit data and falls
// back to Qt's image reader when that gives a null image. A null image is also how a failed load
// is reported; there is no error code. Cutting out the colour key returns a new picture, while
// resizing replaces the caller's image.
QImage read24BitBitmap(const QByteArray &data)
{
    constexpr qsizetype headersSize = 14 + 40;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (data.size() < headersSize || bytes[0] != 'B' || bytes[1] != 'M')
        return QImage();
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 bitCount = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    constexpr qint32 largest = 1 << 14;
    // The range check on the height comes before std::abs, whose result is undefined for the
    // smallest 32-bit number.
    if (infoSize < 40 || bitCount != 24 || compression != 0 || width <= 0 || width > largest ||
        height == 0 || height > largest || height < -largest)
        return QImage();
    const int rows = std::abs(height);
    // Stored rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and 15 + 3 with
    // the two low bits cleared gives 16.
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    // The offset is compared with the size first, so the subtraction cannot go negative and the
    // rows read below stay within the data.
    if (pixelsAt < headersSize || pixelsAt > quint32(data.size()) ||
        data.size() - qsizetype(pixelsAt) < stride * rows)
        return QImage();
    QImage image(width, rows, QImage::Format_RGB888);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up unless the height is negative, pixels as blue, green, red.
        const uchar *from = bytes + pixelsAt + stride * (height > 0 ? rows - 1 - y : y);
        uchar *to = image.scanLine(y);
        for (int x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return image;
}

QImage loadBitmapResource(const QString &name)
{
    // One allocation for the whole path: every composition asks for eight bitmaps.
    const QString path = QStringLiteral(":/bitmaps/") % name.toUpper() % QStringLiteral(".bmp");
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    QImage bitmap = read24BitBitmap(resource.uncompressedData());
    if (!bitmap.isNull())
        return bitmap;
    return QImage(path).convertToFormat(QImage::Format_RGB888);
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
