// Draws the application icon: two rocker switches side by side, the left one
// on with a green LED, the right one off with a red LED, in 16 colours.
//
//   bitrava_iconmaker <output folder>
//
// writes MAINICON.png (32 x 32, 16-colour palette with one transparent entry).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

const QList<QRgb> iconPalette = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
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
    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/MAINICON.png");
    if (!paletted(picture).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
