// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the rocker's bitmap resources as 24-bit BMP files:
//
//   bitrava_rockerbitmaps <output folder>
//
// writes the eleven coloured faces and the grey one (27 x 45), the nine LEDs (18, 14 and 10
// pixels square, red, green and grey) and the two 3 x 3 frame corners, under their upper-case
// resource names (WAQL.bmp ... REUL.bmp).
//
// A face is a vertical rocker seen from the front, its upper half standing out towards the
// viewer in one flat light shade, its lower half tilted away and darker, and the rounded end
// of the rocker showing as a light bar at the bottom. The averages of the upper part (rows 2
// to 21), the lower part (rows 26 to 38), both over the columns 1 to 25 inside the outline,
// and of the outline are the colours of the face's table row.

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Color
{
    double r, g, b;
};

Color hex(unsigned rgb)
{
    return {double((rgb >> 16) & 0xff), double((rgb >> 8) & 0xff), double(rgb & 0xff)};
}

Color mix(const Color &a, const Color &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Pure white is the frame corners' colour key; no other pixel may have it.
int channel(double value)
{
    return std::clamp(int(std::lround(value)), 0, 254);
}

QRgb rgb(const Color &c)
{
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

struct FaceColors
{
    const char *name;
    unsigned upper;
    unsigned lower;
    unsigned outline;
};

const std::array<FaceColors, 12> faces = {{
    {"WAQL", 0x77CBD8, 0x4094A1, 0x338794},
    {"WBKL", 0x666666, 0x000000, 0x000000},
    {"WBLL", 0x7EB2FF, 0x477BFF, 0x3A6EFD},
    {"WBRL", 0xC4B09C, 0x8D7965, 0x806C58},
    {"WGNL", 0x5DC81E, 0x158700, 0x009805},
    {"WMTL", 0xD1D1CD, 0x9090A2, 0x606073},
    {"WORL", 0xEBAE47, 0xB47710, 0xA76A04},
    {"WPKL", 0xFD7FFD, 0xC748C7, 0xBA3BBA},
    {"WRTL", 0xFE7B5D, 0xB73A1E, 0x844B3E},
    {"WWSL", 0xFCFCFC, 0xB7B7B7, 0x848484},
    {"WGBL", 0xD5CB00, 0x9E9400, 0x918700},
    {"WGRL", 0xB3B3B3, 0x7C7C7C, 0x6F6F6F},
}};

constexpr int faceWidth = 27;
constexpr int faceHeight = 45;

using Picture = std::vector<std::vector<Color>>;

// Shifts the pixels that `adjustable` picks inside the rows first..last (columns 1 to 25) so
// that the average over all pixels of those rows reaches the target, as far as the channel
// limits allow.
template <typename Pick>
void fitAverage(Picture &picture, int first, int last, const Color &target, Pick adjustable)
{
    for (int round = 0; round < 8; ++round) {
        Color sum{0, 0, 0};
        int count = 0;
        int adjustableCount = 0;
        for (int y = first; y <= last; ++y) {
            for (int x = 1; x <= 25; ++x) {
                const Color c = picture[y][x];
                sum = {sum.r + channel(c.r), sum.g + channel(c.g), sum.b + channel(c.b)};
                ++count;
                if (adjustable(x, y))
                    ++adjustableCount;
            }
        }
        const double scale = double(count) / adjustableCount;
        const Color shift{(target.r - sum.r / count) * scale, (target.g - sum.g / count) * scale,
                          (target.b - sum.b / count) * scale};
        for (int y = first; y <= last; ++y) {
            for (int x = 1; x <= 25; ++x) {
                if (!adjustable(x, y))
                    continue;
                Color &c = picture[y][x];
                c = {std::clamp(c.r + shift.r, 0.0, 254.0), std::clamp(c.g + shift.g, 0.0, 254.0),
                     std::clamp(c.b + shift.b, 0.0, 254.0)};
            }
        }
    }
}

QImage drawFace(const FaceColors &colors)
{
    const Color U = hex(colors.upper);
    const Color D = hex(colors.lower);
    const Color O = hex(colors.outline);
    // How far from the upper towards the lower shade each row of the lower part lies: the
    // face darkens over the first rows after the fold and is nearly flat from row 27.
    const auto lowerShade = [&](int y) {
        static const double start[] = {0.62, 0.8, 0.92, 0.985};
        const double k = y < 27 ? start[y - 23] : 1.0 + 0.004 * (y - 27);
        return mix(U, D, k);
    };
    Picture p(faceHeight, std::vector<Color>(faceWidth, U));
    for (int y = 0; y < faceHeight; ++y) {
        for (int x = 0; x < faceWidth; ++x) {
            Color c;
            if (y == 0 || y == faceHeight - 1 || x == 0 || x == faceWidth - 1)
                c = O;
            else if (y == 1)
                c = mix(O, U, 0.3);
            else if (y <= 21)
                c = x == 25 ? mix(U, D, 0.45) : U;
            else if (y == 22 || y == 39)
                c = mix(U, D, 0.5);
            else if (y <= 38)
                c = x <= 2 ? mix(lowerShade(y), U, 0.22) : lowerShade(y);
            else if (y <= 41)
                c = U;
            else if (y == 42)
                c = mix(U, D, 0.22);
            else
                c = mix(U, D, 0.6);
            p[y][x] = c;
        }
    }
    fitAverage(p, 2, 21, U, [](int x, int) { return x != 25; });
    fitAverage(p, 26, 38, D, [](int x, int) { return x > 2; });
    QImage image(faceWidth, faceHeight, QImage::Format_RGB888);
    for (int y = 0; y < faceHeight; ++y) {
        for (int x = 0; x < faceWidth; ++x)
            image.setPixel(x, y, rgb(p[y][x]));
    }
    return image;
}

struct LedColors
{
    char letter;
    unsigned body;
    unsigned rim;
};

const std::array<LedColors, 3> ledColors = {{
    {'R', 0xFC223B, 0xAB131C},
    {'G', 0x47BD48, 0x2A7C2A},
    {'E', 0x8D8D8D, 0x5B5B5B},
}};

struct LedSize
{
    const char *suffix;
    int size;
    // Pixels outside the ball in each row from the top (and from the bottom), half of them at
    // each end of the row.
    std::vector<int> outside;
};

const std::array<LedSize, 3> ledSizes = {{
    {"GL", 18, {10, 6, 4, 2, 2}},
    {"NL", 14, {6, 4, 2}},
    {"KL", 10, {4, 2}},
}};

constexpr QRgb ledSectionColor = 0x525252;

double smoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QImage drawLed(const LedColors &colors, const LedSize &size)
{
    const int n = size.size;
    const Color body = hex(colors.body);
    const Color rim = hex(colors.rim);
    const Color nearWhite = mix(hex(0xFAFAFA), body, 0.06);
    const double centre = n / 2.0;
    const double highlightX = n / 3.0;
    const double highlightY = n / 4.0 + 0.5;
    const double spread = n * 0.11;
    QImage image(n, n, QImage::Format_RGB888);
    for (int y = 0; y < n; ++y) {
        const int fromEdge = std::min(y, n - 1 - y);
        const int margin = fromEdge < int(size.outside.size()) ? size.outside[fromEdge] / 2 : 0;
        for (int x = 0; x < n; ++x) {
            if (x < margin || x >= n - margin) {
                image.setPixel(x, y, ledSectionColor);
                continue;
            }
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double r = std::sqrt(dx * dx + dy * dy) / centre;
            // Lit from the upper left: the lower right falls off to the rim sooner.
            const double away = std::clamp((dx + dy) / (2 * centre), 0.0, 1.0);
            Color c = mix(body, rim, std::min(1.0, smoothStep(0.5, 1.05, r) + 0.35 * away));
            const double hx = x + 0.5 - highlightX;
            const double hy = y + 0.5 - highlightY;
            const double shine = std::exp(-(hx * hx + hy * hy) / (2 * spread * spread));
            c = mix(c, nearWhite, 0.92 * shine);
            image.setPixel(x, y, rgb(c));
        }
    }
    return image;
}

QImage corner(const std::array<QRgb, 9> &pixels)
{
    QImage image(3, 3, QImage::Format_RGB888);
    for (int i = 0; i < 9; ++i)
        image.setPixel(i % 3, i / 3, pixels[i]);
    return image;
}

bool save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".bmp");
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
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
    bool written = true;
    for (const FaceColors &face : faces)
        written &= save(drawFace(face), folder, QString::fromLatin1(face.name));
    for (const LedSize &size : ledSizes) {
        for (const LedColors &colors : ledColors) {
            const QString name =
                QStringLiteral("L") + QLatin1Char(colors.letter) + QString::fromLatin1(size.suffix);
            written &= save(drawLed(colors, size), folder, name);
        }
    }
    written &= save(corner({0xFFFFFF, 0x4C4C4C, 0x4C4C4C, 0x4C4C4C, 0x999999, 0xCCCCCC, 0x4C4C4C,
                            0xCCCCCC, 0x666666}),
                    folder, QStringLiteral("LIOL"));
    written &= save(corner({0x000000, 0x000000, 0x000000, 0x000000, 0x4C4C4C, 0x4C4C4C, 0x000000,
                            0x4C4C4C, 0xFFFFFF}),
                    folder, QStringLiteral("REUL"));
    return written ? 0 : 1;
}
