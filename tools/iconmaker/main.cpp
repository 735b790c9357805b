// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the application icon: two rocker switches side by side, the left one
// on with a green LED, the right one off with a red LED, in 16 colours.
//
//   bitrava_iconmaker <output folder>
//
// writes MAINICON.png (32 x 32, 16-colour palette with one transparent entry), the
// icon installed for the desktop; MAINICON.bmp, the same picture as the window icon
// that the program carries (a 32-bit bitmap with an alpha mask, read by the reader
// the rocker bitmaps use anyway, where PNG or XPM would bring a decoder of their own
// into memory at start-up); and bitrava-256.png, the same picture drawn smoothly for
// menus and software centres.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

const QList<QRgb> iconPalette = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage paletted(const QImage &picture)
{
    QImage result(picture.size(), QImage::Format_Indexed8);
    result.setColorTable(iconPalette);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            int best = 0;
            if (qAlpha(c) >= 128) {
                int bestDistance = INT_MAX;
                for (int i = 1; i < iconPalette.size(); ++i) {
                    const QRgb p = iconPalette.at(i);
                    const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p),
                              db = qBlue(c) - qBlue(p);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
            }
            result.setPixel(x, y, static_cast<uint>(best));
        }
    }
    return result;
}

// One rocker, 13 x 28, with its left edge at x.
void drawRocker(QPainter &p, int x, bool on)
{
    const QColor black(0, 0, 0), dark(128, 128, 128), light(192, 192, 192), white(255, 255, 255);
    p.fillRect(x, 2, 13, 28, black);
    p.fillRect(x + 1, 3, 11, 26, dark);
    // The face: the light half is the one not pressed.
    const int lightTop = on ? 15 : 4;
    p.fillRect(x + 2, 4, 9, 19, dark);
    p.fillRect(x + 2, lightTop, 9, 8, light);
    p.fillRect(x + 2, lightTop, 9, 1, white);
    p.fillRect(x + 2, on ? 4 : 21, 9, 2, black);
    p.fillRect(x + 2, 23, 9, 1, black);
    // The LED under the face.
    const QColor led = on ? QColor(0, 255, 0) : QColor(255, 0, 0);
    const QColor rim = on ? QColor(0, 128, 0) : QColor(128, 0, 0);
    p.fillRect(x + 4, 24, 5, 4, rim);
    p.fillRect(x + 5, 24, 3, 4, led);
    p.fillRect(x + 5, 25, 1, 1, white);
}

// The large icon: the same two rockers on a rounded panel, with shading.
QImage largeIcon(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 256.0, side / 256.0);

    QLinearGradient panel(0, 8, 0, 248);
    panel.setColorAt(0, QColor(0x6a, 0x6f, 0x78));
    panel.setColorAt(1, QColor(0x3a, 0x3e, 0x46));
    p.setPen(QPen(QColor(0x2a, 0x2d, 0x33), 4));
    p.setBrush(panel);
    p.drawRoundedRect(QRectF(10, 10, 236, 236), 36, 36);

    const auto rocker = [&p](qreal x, bool on) {
        const QRectF body(x, 30, 84, 196);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x14, 0x14, 0x16));
        p.drawRoundedRect(body, 10, 10);
        const QRectF face = body.adjusted(8, 8, -8, -62);
        const QRectF upper(face.x(), face.y(), face.width(), face.height() / 2);
        const QRectF lower(face.x(), face.center().y(), face.width(), face.height() / 2);
        const QRectF raised = on ? lower : upper;
        const QRectF pressed = on ? upper : lower;
        QLinearGradient light(raised.topLeft(), raised.bottomLeft());
        light.setColorAt(0, QColor(0xe6, 0xe6, 0xe2));
        light.setColorAt(1, QColor(0xc4, 0xc4, 0xc0));
        QLinearGradient dark(pressed.topLeft(), pressed.bottomLeft());
        dark.setColorAt(on ? 1 : 0, QColor(0x7a, 0x7a, 0x8c));
        dark.setColorAt(on ? 0 : 1, QColor(0x9a, 0x9a, 0xac));
        p.setBrush(light);
        p.drawRect(raised);
        p.setBrush(dark);
        p.drawRect(pressed);
        p.setBrush(QColor(0x30, 0x30, 0x38));
        p.drawRect(QRectF(face.x(), on ? face.y() : face.bottom() - 10, face.width(), 10));

        const QPointF centre(body.center().x(), body.bottom() - 29);
        QRadialGradient led(centre - QPointF(6, 7), 22);
        const QColor lit = on ? QColor(0x47, 0xbd, 0x48) : QColor(0xfc, 0x22, 0x3b);
        const QColor rim = on ? QColor(0x2a, 0x7c, 0x2a) : QColor(0xab, 0x13, 0x1c);
        led.setColorAt(0, QColor(0xf4, 0xf4, 0xec));
        led.setColorAt(0.25, lit);
        led.setColorAt(1, rim);
        p.setBrush(QColor(0x52, 0x52, 0x52));
        p.drawRect(QRectF(face.x(), face.bottom() + 4, face.width(), 48));
        p.setBrush(led);
        p.drawEllipse(centre, 18, 18);
    };
    rocker(30, true);
    rocker(142, false);
    return picture;
}

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A bottom-up 32-bit bitmap with a version 4 header, whose masks give the alpha channel.
// Qt writes bitmaps without alpha.
bool saveWithAlpha(const QImage &picture, const QString &path)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 fileHeaderSize = 14;
    constexpr quint32 infoHeaderSize = 108;
    const quint32 pixelBytes = quint32(image.width() * image.height() * 4);
    QByteArray bytes("BM");
    appendLittleEndian(bytes, fileHeaderSize + infoHeaderSize + pixelBytes, 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, fileHeaderSize + infoHeaderSize, 4);
    appendLittleEndian(bytes, infoHeaderSize, 4);
    appendLittleEndian(bytes, quint32(image.width()), 4);
    appendLittleEndian(bytes, quint32(image.height()), 4);
    appendLittleEndian(bytes, 1, 2);  // planes
    appendLittleEndian(bytes, 32, 2); // bits per pixel
    appendLittleEndian(bytes, 3, 4);  // bit fields
    appendLittleEndian(bytes, pixelBytes, 4);
    appendLittleEndian(bytes, 3780, 4); // 96 dots per inch, in dots per metre
    appendLittleEndian(bytes, 3780, 4);
    appendLittleEndian(bytes, 0, 4); // colours used
    appendLittleEndian(bytes, 0, 4); // colours important
    for (const quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        appendLittleEndian(bytes, mask, 4);
    appendLittleEndian(bytes, 0x73524742, 4); // colour space "sRGB"
    for (int i = 0; i < 12; ++i)              // end points and gamma, unused for sRGB
        appendLittleEndian(bytes, 0, 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x)
            appendLittleEndian(bytes, image.pixel(x, y), 4);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        drawRocker(p, 2, true);
        drawRocker(p, 17, false);
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString desktopIcon = folder + QStringLiteral("/MAINICON.png");
    const QString programIcon = folder + QStringLiteral("/MAINICON.bmp");
    const QString menuIcon = folder + QStringLiteral("/bitrava-256.png");
    const QImage icon = paletted(picture);
    if (!icon.save(desktopIcon) || !saveWithAlpha(icon, programIcon) ||
        !largeIcon(256).save(menuIcon)) {
        std::fprintf(stderr, "cannot write the icons into %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
