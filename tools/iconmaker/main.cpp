// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the application icon: two rocker switches like the program's own on a rounded grey
// plate, the left one on with a green LED, the right one off with a red LED.
//
//   bitrava_iconmaker <output folder>
//
// writes bitrava-SIZE.png for every size the desktop's icon theme is given (16, 22, 24, 32,
// 48, 64, 128 and 256 pixels square), and the window icons the program carries:
// MAINICON.bmp, the 32-pixel picture, and MAINICON-SIZE.bmp for 16, 22, 24, 48 and 64. They
// are 32-bit bitmaps with an alpha mask, read by the reader the rocker bitmaps use anyway,
// where PNG would bring a decoder of its own into the start-up.
//
// Up to 32 pixels the picture is drawn by hand, pixel by pixel, in 16 colours; from 48 on it
// is painted from one drawing, with every straight edge on a pixel boundary.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const QList<QRgb> iconPalette = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// One letter for each colour of the palette, in its order: transparent, black, maroon, dark
// green, olive, navy, purple, silver, grey, red, green, yellow, blue, fuchsia, aqua, white.
constexpr char paletteKeys[] = ".kmdonpsgRGybfcw";

// clang-format off
const char *const pixels16[] = {
    ".kkkkkkkkkkkkkk.",
    "kggggggggggggggk",
    "kggkkkggggkkkggk",
    "kgkkkkkggkwwwkgk",
    "kgkgggkggkssskgk",
    "kgkgggkggkssskgk",
    "kgkwwwkggkgggkgk",
    "kgkssskggkgggkgk",
    "kgkssskggkkkkkgk",
    "kgkkkkkggkkkkkgk",
    "kgkdGdkggkmRmkgk",
    "kgkGGGkggkRRRkgk",
    "kgkdGdkggkmRmkgk",
    "kggkkkggggkkkggk",
    "kggggggggggggggk",
    ".kkkkkkkkkkkkkk.",
};

const char *const pixels22[] = {
    "......................",
    "...kkkkkkkkkkkkkkkk...",
    "..kggggggggggggggggk..",
    ".kggkkkkkggggkkkkkggk.",
    ".kgkkkkkkkggkwwwwwkgk.",
    ".kgkgggggkggkssssskgk.",
    ".kgkgggggkggkssssskgk.",
    ".kgkgggggkggkssssskgk.",
    ".kgkgggggkggkssssskgk.",
    ".kgkwwwwwkggkgggggkgk.",
    ".kgkssssskggkgggggkgk.",
    ".kgkssssskggkgggggkgk.",
    ".kgkssssskggkgggggkgk.",
    ".kgkssssskggkkkkkkkgk.",
    ".kgkkkkkkkggkkkkkkkgk.",
    ".kgkgdGdgkggkgmRmgkgk.",
    ".kgkgGGGgkggkgRRRgkgk.",
    ".kgkgdGdgkggkgmRmgkgk.",
    ".kggkkkkkggggkkkkkggk.",
    "..kggggggggggggggggk..",
    "...kkkkkkkkkkkkkkkk...",
    "......................",
};

const char *const pixels24[] = {
    "........................",
    "...kkkkkkkkkkkkkkkkkk...",
    "..kggggggggggggggggggk..",
    ".kggkkkkkkggggkkkkkkggk.",
    ".kgkkkkkkkkggkwwwwwwkgk.",
    ".kgkggggggkggksssssskgk.",
    ".kgkggggggkggksssssskgk.",
    ".kgkggggggkggksssssskgk.",
    ".kgkggggggkggksssssskgk.",
    ".kgkwwwwwwkggksssssskgk.",
    ".kgksssssskggkggggggkgk.",
    ".kgksssssskggkggggggkgk.",
    ".kgksssssskggkggggggkgk.",
    ".kgksssssskggkggggggkgk.",
    ".kgksssssskggkkkkkkkkgk.",
    ".kgkkkkkkkkggkkkkkkkkgk.",
    ".kgkggGGggkggkggRRggkgk.",
    ".kgkgGwGGgkggkgRwRRgkgk.",
    ".kgkgGGGdgkggkgRRRmgkgk.",
    ".kgkggddggkggkggmmggkgk.",
    ".kggkkkkkkggggkkkkkkggk.",
    "..kggggggggggggggggggk..",
    "...kkkkkkkkkkkkkkkkkk...",
    "........................",
};

const char *const pixels32[] = {
    "................................",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "..kkggggggggggggggggggggggggkk..",
    ".kggggggggggggggggggggggggggggk.",
    ".kgggkkkkkkkkggggggkkkkkkkkgggk.",
    ".kggkkkkkkkkkkggggkwwwwwwwwkggk.",
    ".kggkggggggggkggggksssssssskggk.",
    ".kggkggggggggkggggksssssssskggk.",
    ".kggkggggggggkggggksssssssskggk.",
    ".kggkggggggggkggggksssssssskggk.",
    ".kggkggggggggkggggksssssssskggk.",
    ".kggkggggggggkggggksssssssskggk.",
    ".kggkwwwwwwwwkggggksssssssskggk.",
    ".kggksssssssskggggkggggggggkggk.",
    ".kggksssssssskggggkggggggggkggk.",
    ".kggksssssssskggggkggggggggkggk.",
    ".kggksssssssskggggkggggggggkggk.",
    ".kggksssssssskggggkggggggggkggk.",
    ".kggksssssssskggggkggggggggkggk.",
    ".kggksssssssskggggkkkkkkkkkkggk.",
    ".kggkkkkkkkkkkggggkkkkkkkkkkggk.",
    ".kggkggggggggkggggkggggggggkggk.",
    ".kggkgggGGgggkggggkgggRRgggkggk.",
    ".kggkggGwGGggkggggkggRwRRggkggk.",
    ".kggkggGGGdggkggggkggRRRmggkggk.",
    ".kggkgggddgggkggggkgggmmgggkggk.",
    ".kggkggggggggkggggkggggggggkggk.",
    ".kgggkkkkkkkkggggggkkkkkkkkgggk.",
    ".kggggggggggggggggggggggggggggk.",
    "..kkggggggggggggggggggggggggkk..",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "................................",
};
// clang-format on

// A picture drawn by hand: one text per row, one letter of paletteKeys per pixel. A null
// image if a row has the wrong length or an unknown letter.
template <std::size_t side> QImage drawnByHand(const char *const (&rows)[side])
{
    const int width = static_cast<int>(side);
    QImage picture(width, width, QImage::Format_Indexed8);
    picture.setColorTable(iconPalette);
    for (std::size_t y = 0; y < side; ++y) {
        if (std::strlen(rows[y]) != side)
            return {};
        for (std::size_t x = 0; x < side; ++x) {
            const char *key = std::strchr(paletteKeys, rows[y][x]);
            if (key == nullptr || *key == '\0')
                return {};
            picture.setPixel(int(x), int(y), uint(key - paletteKeys));
        }
    }
    return picture;
}

// The picture from 48 pixels on, drawn on a grid of 256 units. Its straight edges are
// rounded to whole pixels at every size, so that the plate and the rockers stay sharp.
QImage painted(int side)
{
    const qreal unit = side / 256.0;
    const auto pixels = [unit](qreal units) { return std::round(units * unit); };
    const auto box = [&pixels](qreal left, qreal top, qreal right, qreal bottom) {
        return QRectF(QPointF(pixels(left), pixels(top)), QPointF(pixels(right), pixels(bottom)));
    };
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // The plate: a dark rim, at least a pixel wide, around a shaded face.
    const QRectF plate = box(8, 8, 248, 248);
    const qreal rim = std::max(1.0, pixels(4));
    const qreal radius = 38 * unit;
    p.setBrush(QColor(0x1e, 0x20, 0x24));
    p.drawRoundedRect(plate, radius, radius);
    const QRectF inside = plate.adjusted(rim, rim, -rim, -rim);
    QLinearGradient shade(inside.topLeft(), inside.bottomLeft());
    shade.setColorAt(0, QColor(0x92, 0x96, 0x9e));
    shade.setColorAt(1, QColor(0x66, 0x6a, 0x72));
    p.setBrush(shade);
    p.drawRoundedRect(inside, radius - rim, radius - rim);

    const auto rocker = [&](qreal left, bool on) {
        const QRectF body = box(left, 30, left + 84, 226);
        p.setBrush(QColor(0x14, 0x14, 0x16));
        p.drawRoundedRect(body, 10 * unit, 10 * unit);

        // The face: the raised half is light, the pressed half darker, with a shadow at
        // its far end.
        const QRectF face = box(left + 8, 38, left + 76, 164);
        const qreal middle = pixels(101);
        const QRectF upper(face.topLeft(), QPointF(face.right(), middle));
        const QRectF lower(QPointF(face.left(), middle), face.bottomRight());
        const QRectF raised = on ? lower : upper;
        const QRectF pressed = on ? upper : lower;
        QLinearGradient light(raised.topLeft(), raised.bottomLeft());
        light.setColorAt(0, QColor(0xf0, 0xf0, 0xec));
        light.setColorAt(1, QColor(0xc4, 0xc4, 0xc0));
        p.setBrush(light);
        p.drawRect(raised);
        QLinearGradient dark(pressed.topLeft(), pressed.bottomLeft());
        dark.setColorAt(on ? 1 : 0, QColor(0x7a, 0x7a, 0x86));
        dark.setColorAt(on ? 0 : 1, QColor(0x9a, 0x9a, 0xa6));
        p.setBrush(dark);
        p.drawRect(pressed);
        const qreal shadow = std::max(1.0, pixels(10));
        p.setBrush(QColor(0x20, 0x20, 0x26));
        p.drawRect(
            QRectF(face.left(), on ? face.top() : face.bottom() - shadow, face.width(), shadow));

        // The LED in its window under the face.
        const QRectF window = box(left + 8, 168, left + 76, 216);
        p.setBrush(QColor(0x5a, 0x5a, 0x5a));
        p.drawRect(window);
        const QPointF centre(window.center().x(), 197 * unit);
        const qreal ledRadius = 18 * unit;
        QRadialGradient led(centre - QPointF(ledRadius / 3, ledRadius / 2.5), ledRadius * 1.2);
        led.setColorAt(0, QColor(0xf4, 0xf4, 0xec));
        led.setColorAt(0.25, on ? QColor(0x3c, 0xd0, 0x40) : QColor(0xfc, 0x22, 0x3b));
        led.setColorAt(1, on ? QColor(0x1e, 0x78, 0x22) : QColor(0xa0, 0x10, 0x1a));
        p.setBrush(led);
        p.drawEllipse(centre, ledRadius, ledRadius);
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

// The window icon of that size, or an empty name where the program carries none: the
// 32-pixel one is the program icon, MAINICON, and larger ones than 64 pixels are left to
// the desktop's icon theme.
QString windowIconName(int side)
{
    if (side == 32)
        return QStringLiteral("MAINICON.bmp");
    if (side <= 64)
        return QStringLiteral("MAINICON-%1.bmp").arg(side);
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QList<QImage> pictures = {
        drawnByHand(pixels16), drawnByHand(pixels22), drawnByHand(pixels24), drawnByHand(pixels32),
        painted(48),           painted(64),           painted(128),          painted(256),
    };
    for (const QImage &picture : pictures) {
        if (picture.isNull()) {
            std::fprintf(stderr, "a picture drawn by hand has a row of the wrong length or "
                                 "an unknown colour\n");
            return 1;
        }
        const int side = picture.width();
        const QString themeIcon = folder + QStringLiteral("/bitrava-%1.png").arg(side);
        const QString windowIcon = windowIconName(side);
        if (!picture.save(themeIcon) ||
            (!windowIcon.isEmpty() &&
             !saveWithAlpha(picture, folder + QLatin1Char('/') + windowIcon))) {
            std::fprintf(stderr, "cannot write the icons into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
