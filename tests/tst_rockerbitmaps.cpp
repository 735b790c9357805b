// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/bitmaps.h"
#include "rocker/canvas.h"

#include <QFile>
#include <QPainter>
#include <QTest>

namespace {

QRgb rgbAt(const QImage &image, int x, int y)
{
    // The alpha byte is masked off because QImage::pixel reports opaque pixels as 0xffRRGGBB,
    // while the expected values in the tests are plain 0xRRGGBB literals.
    return image.pixel(x, y) & 0xffffff;
}

// The order is part of the data: faceAveragesMatchTheirColours_data pairs entry i with row i of
// its colour table, so a name moved here must move there too.
const char *const faceNames[] = {"WAQL", "WBKL", "WBLL", "WBRL", "WGNL", "WMTL",
                                 "WORL", "WPKL", "WRTL", "WWSL", "WGBL", "WGRL"};
// Three groups of three. The tests take the size from i / 3 and the colour from i % 3, so index 4,
// LGNL, has the second size and the second colour.
const char *const ledNames[] = {"LRGL", "LGGL", "LEGL", "LRNL", "LGNL",
                                "LENL", "LRKL", "LGKL", "LEKL"};

struct Average
{
    // Holds running sums while averageWhere loops and the channel means, on a scale of 0 to 255,
    // once it has divided by the count.
    double r = 0, g = 0, b = 0;
};

// Averages the pixels for which inside(x, y) holds.
template <class Inside> Average averageWhere(const QImage &image, Inside inside)
{
    Average a;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!inside(x, y))
                continue;
            const QRgb c = image.pixel(x, y);
            a.r += qRed(c);
            a.g += qGreen(c);
            a.b += qBlue(c);
            ++n;
        }
    }
    // If no pixel was selected, this is 0.0 divided by zero, which gives NaN; near() then returns
    // false, since a comparison with NaN does not hold.
    a.r /= n;
    a.g /= n;
    a.b /= n;
    return a;
}

// Averages the rows top..bottom over the columns left..right.
Average average(const QImage &image, int top, int bottom, int left, int right)
{
    // Both ends of each range are included, and rows come before columns: 2, 21, 1, 25 covers 20
    // rows of 25 pixels.
    return averageWhere(
        image, [=](int x, int y) { return y >= top && y <= bottom && x >= left && x <= right; });
}

double lightness(const Average &a)
{
    return (a.r + a.g + a.b) / 3;
}

bool near(const Average &a, QRgb expected, double tolerance)
{
    // Each channel must be within the tolerance by itself, so a surplus in red cannot make up for
    // a lack of blue. With a tolerance of 2, an expected 0x66 (102) accepts 100 to 104.
    return std::abs(a.r - qRed(expected)) <= tolerance &&
           std::abs(a.g - qGreen(expected)) <= tolerance &&
           std::abs(a.b - qBlue(expected)) <= tolerance;
}

QString describe(const Average &a)
{
    return QStringLiteral("%1 %2 %3").arg(a.r, 0, 'f', 1).arg(a.g, 0, 'f', 1).arg(a.b, 0, 'f', 1);
}

} // namespace

// Checks the bitmap resources and the functions that load and draw them. Qt Test runs each private
// slot as a test, and a slot ending in _data first fills the table of rows over which the test of
// the same name is repeated.
class tst_RockerBitmaps : public QObject
{
    Q_OBJECT
private slots:
    void everyBitmapIsStoredAs24BitsInItsSize_data();
    void everyBitmapIsStoredAs24BitsInItsSize();
    void namesAreLookedUpInUpperCase();
    void missingBitmapDrawsNothing();
    void colourKeyIsTheBottomLeftPixel();
    void cornerPiecesPixelForPixel();
    void pureWhiteOnlyAtTheOuterCornerPixels();
    void faceAveragesMatchTheirColours_data();
    void faceAveragesMatchTheirColours();
    void faceLayout_data();
    void faceLayout();
    void ledIsABallOnTheSectionGrey_data();
    void ledIsABallOnTheSectionGrey();
};

void tst_RockerBitmaps::everyBitmapIsStoredAs24BitsInItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const char *name : faceNames)
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(27, 45);
    for (int i = 0; i < 9; ++i) {
        // Indices 0 to 2 are 18 pixels wide and high, 3 to 5 are 14, and 6 to 8 are 10.
        const int side = i < 3 ? 18 : i < 6 ? 14 : 10;
        QTest::newRow(ledNames[i]) << QString::fromLatin1(ledNames[i]) << QSize(side, side);
    }
    QTest::newRow("LIOL") << QStringLiteral("LIOL") << QSize(3, 3);
    QTest::newRow("REUL") << QStringLiteral("REUL") << QSize(3, 3);
}

void tst_RockerBitmaps::everyBitmapIsStoredAs24BitsInItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFile file(QStringLiteral(":/bitmaps/%1.bmp").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw file is read as well as the loaded image, because the format of a QImage does not
    // tell how the pixels were stored. Thirty bytes are just enough to reach offsets 28 and 29.
    const QByteArray header = file.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    // The bits per pixel of a BMP info header, at offset 28.
    QCOMPARE(int(uchar(header[28])) | int(uchar(header[29])) << 8, 24);
    // The name is lowered on purpose, so that each row also exercises the case folding of the
    // lookup.
    const QImage image = loadBitmapResource(name.toLower());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB888);
}

void tst_RockerBitmaps::namesAreLookedUpInUpperCase()
{
    QCOMPARE(loadBitmapResource(QStringLiteral("waql")), loadBitmapResource("WAQL"));
    // Two null images compare equal, so the comparison above would also hold if neither spelling
    // were found; this line rules that out.
    QVERIFY(!loadBitmapResource(QStringLiteral("waql")).isNull());
    QVERIFY(loadBitmapResource(QStringLiteral("wxyz")).isNull());
    QVERIFY(loadBitmapResource(QString()).isNull());
}

void tst_RockerBitmaps::missingBitmapDrawsNothing()
{
    QImage canvasImage(8, 8, QImage::Format_RGB888);
    canvasImage.fill(QColor(1, 2, 3));
    // Taken before any drawing. QImage shares its pixels until one copy is written to, so later
    // drawing on canvasImage leaves this copy as it was.
    const QImage before = canvasImage;
    TCanvas canvas(canvasImage);
    const QImage missing = loadBitmapResource(QStringLiteral("lxnl"));
    canvas.draw(QPoint(1, 1), missing);
    canvas.stretchDraw(QRect(0, 0, 8, 8), missing);
    QCOMPARE(canvasImage, before);

    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(QColor(4, 5, 6));
    const QImage untouched = target;
    const QImage picture = transparentPicture(missing);
    QVERIFY(picture.isNull());
    {
        // The inner scope ends the painter before target is compared.
        QPainter painter(&target);
        painter.drawImage(0, 0, picture);
    }
    QCOMPARE(target, untouched);
}

void tst_RockerBitmaps::colourKeyIsTheBottomLeftPixel()
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 200);
    const QRgb red = qRgb(200, 0, 0);
    const QRgb beneath = qRgb(0, 160, 0);
    // White at three corners, blue at the bottom-left one and once more inside.
    QImage bitmap(4, 3, QImage::Format_RGB888);
    // Key and fill differ from the white of the other three corners, so taking the key from a
    // wrong corner would show up as mismatches.
    bitmap.fill(red);
    bitmap.setPixel(0, 0, white);
    bitmap.setPixel(3, 0, white);
    bitmap.setPixel(3, 2, white);
    bitmap.setPixel(0, 2, blue);
    bitmap.setPixel(2, 1, blue);
    // Captures bitmap by reference and builds the picture anew on each call, which lets the second
    // check below see the changed pixel. The target is one pixel larger on each side than the 4 by
    // 3 bitmap drawn at 1,1.
    const auto drawn = [&] {
        QImage target(6, 5, QImage::Format_RGB32);
        target.fill(beneath);
        QPainter painter(&target);
        painter.drawImage(1, 1, transparentPicture(bitmap));
        // Painting has to end before the image is returned; otherwise the painter would still be
        // active on target while the return value is formed.
        painter.end();
        return target;
    };
    // The pixels that differ from the bitmap drawn with the given key, with what they show.
    const auto mismatches = [&](const QImage &target, QRgb key) {
        QStringList wrong;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const QRgb own = bitmap.pixel(x, y) & 0xffffff;
                // A pixel in the key colour must let the background through anywhere in the
                // bitmap, not just in the corner. With blue as key, 0,2 and 2,1 show the
                // background and the other ten pixels keep their own colour.
                const QRgb expected = own == (key & 0xffffff) ? beneath & 0xffffff : own;
                const QRgb shown = target.pixel(x + 1, y + 1) & 0xffffff;
                if (shown != expected)
                    wrong << QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(shown, 6, 16);
            }
        }
        if (target.pixel(0, 0) != beneath)
            wrong << QStringLiteral("outside");
        return wrong;
    };
    QCOMPARE(mismatches(drawn(), blue), QStringList());
    // The key is read from the bitmap as it stands: a new bottom-left colour is the key of the
    // pictures made from then on.
    bitmap.setPixel(0, 2, red);
    // Now the eight red pixels are transparent, and the blue one at 2,1, transparent before, must
    // be drawn.
    QCOMPARE(mismatches(drawn(), red), QStringList());
}

void tst_RockerBitmaps::cornerPiecesPixelForPixel()
{
    // Both tables run row by row: index 5 is x = 5 % 3 = 2, y = 5 / 3 = 1.
    const QRgb liol[9] = {0xFFFFFF, 0x4C4C4C, 0x4C4C4C, 0x4C4C4C, 0x999999,
                          0xCCCCCC, 0x4C4C4C, 0xCCCCCC, 0x666666};
    const QRgb reul[9] = {0x000000, 0x000000, 0x000000, 0x000000, 0x4C4C4C,
                          0x4C4C4C, 0x000000, 0x4C4C4C, 0xFFFFFF};
    const QImage upperLeft = loadBitmapResource(QStringLiteral("liol"));
    const QImage lowerRight = loadBitmapResource(QStringLiteral("reul"));
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(rgbAt(upperLeft, i % 3, i / 3), liol[i]);
        QCOMPARE(rgbAt(lowerRight, i % 3, i / 3), reul[i]);
    }
}

void tst_RockerBitmaps::pureWhiteOnlyAtTheOuterCornerPixels()
{
    QStringList names;
    for (const char *name : faceNames)
        names << QString::fromLatin1(name);
    for (const char *name : ledNames)
        names << QString::fromLatin1(name);
    names << QStringLiteral("LIOL") << QStringLiteral("REUL");
    for (const QString &name : names) {
        const QImage image = loadBitmapResource(name);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool outerCorner =
                    (name == "LIOL" && x == 0 && y == 0) || (name == "REUL" && x == 2 && y == 2);
                // The inequality works as an exclusive or: it catches white in a wrong place as
                // well as an outer corner that is not white.
                if ((rgbAt(image, x, y) == 0xFFFFFFu) != outerCorner)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
            }
        }
    }
}

void tst_RockerBitmaps::faceAveragesMatchTheirColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("upper");
    QTest::addColumn<QRgb>("lower");
    QTest::addColumn<QRgb>("outline");
    // One row per entry of faceNames, in the same order, with the columns upper, lower and
    // outline.
    const QRgb colours[][3] = {
        {0x77CBD8, 0x4094A1, 0x338794}, {0x666666, 0x000000, 0x000000},
        {0x7EB2FF, 0x477BFF, 0x3A6EFD}, {0xC4B09C, 0x8D7965, 0x806C58},
        {0x5DC81E, 0x158700, 0x009805}, {0xD1D1CD, 0x9090A2, 0x606073},
        {0xEBAE47, 0xB47710, 0xA76A04}, {0xFD7FFD, 0xC748C7, 0xBA3BBA},
        {0xFE7B5D, 0xB73A1E, 0x844B3E}, {0xFCFCFC, 0xB7B7B7, 0x848484},
        {0xD5CB00, 0x9E9400, 0x918700}, {0xB3B3B3, 0x7C7C7C, 0x6F6F6F},
    };
    for (int i = 0; i < 12; ++i)
        QTest::newRow(faceNames[i])
            << QString::fromLatin1(faceNames[i]) << colours[i][0] << colours[i][1] << colours[i][2];
}

void tst_RockerBitmaps::faceAveragesMatchTheirColours()
{
    QFETCH(QString, name);
    QFETCH(QRgb, upper);
    QFETCH(QRgb, lower);
    QFETCH(QRgb, outline);
    const QImage face = loadBitmapResource(name);
    // Rows 22 to 25 are left out of both averages, because the shade changes there from the upper
    // to the lower part.
    const Average upperPart = average(face, 2, 21, 1, 25);
    const Average lowerPart = average(face, 26, 38, 1, 25);
    QVERIFY2(near(upperPart, upper, 2.0), qPrintable(describe(upperPart)));
    QVERIFY2(near(lowerPart, lower, 2.0), qPrintable(describe(lowerPart)));
    // The one-pixel border of a 27 by 45 face: two rows of 27 and two columns of 43 more, 140
    // pixels in all.
    const Average outlineSum =
        averageWhere(face, [](int x, int y) { return y == 0 || y == 44 || x == 0 || x == 26; });
    QVERIFY2(near(outlineSum, outline, 2.0), qPrintable(describe(outlineSum)));
}

void tst_RockerBitmaps::faceLayout_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : faceNames) {
        // WBKL is expected to be black in its lower part and outline, while faceLayout relies on
        // strict differences in shade there. The QByteArray makes this a comparison of text, not
        // of pointers.
        if (QByteArray(name) != "WBKL")
            QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void tst_RockerBitmaps::faceLayout()
{
    QFETCH(QString, name);
    const QImage face = loadBitmapResource(name);
    // Columns 3 to 23 keep clear of the lighter left edge and of the shadow in column 25, either
    // of which would shift the mean of a row.
    const auto row = [&](int y) { return lightness(average(face, y, y, 3, 23)); };
    // Stops at column 24, unlike the average in faceAveragesMatchTheirColours, so that the shadow
    // column can be measured against the flat shade alone.
    const double upperPart = lightness(average(face, 2, 21, 1, 24));
    const double outline = lightness(average(face, 0, 0, 0, 26));
    // Row 1 is a dark line, nearer the outline than the upper part.
    QVERIFY(std::abs(row(1) - outline) < std::abs(row(1) - upperPart));
    // The upper part is one flat shade, with a darker shadow in column 25.
    for (int y = 2; y <= 21; ++y) {
        for (int x = 1; x <= 24; ++x)
            QCOMPARE(face.pixel(x, y), face.pixel(1, 2));
        QVERIFY(lightness(average(face, y, y, 25, 25)) < upperPart - 4);
    }
    // Row 22 lies between the upper and the lower part, which darkens over its first rows
    // and is nearly flat from row 27 on, lighter along its left edge.
    QVERIFY(row(22) < upperPart && row(22) > row(27));
    QVERIFY(row(23) > row(24) && row(24) > row(25) && row(25) > row(27));
    QVERIFY(std::abs(row(27) - row(38)) < 6);
    QVERIFY(lightness(average(face, 23, 38, 1, 2)) > lightness(average(face, 23, 38, 10, 20)));
    // Row 39 a middle shade, rows 40 and 41 the light bar, then darker rows 42 and 43.
    QVERIFY(row(39) < upperPart && row(39) > row(30));
    QVERIFY(std::abs(row(40) - upperPart) < 3 && std::abs(row(41) - upperPart) < 3);
    QVERIFY(row(42) < row(41) && row(43) < row(42));
}

void tst_RockerBitmaps::ledIsABallOnTheSectionGrey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("outside");
    QTest::addColumn<QRgb>("body");
    QTest::addColumn<QRgb>("rim");
    // Entry k is the number of grey pixels, both ends together, in the rows k away from the top or
    // bottom edge. Rows beyond the list have none. The counts must be even, as the test gives half
    // to each end.
    const QList<int> counts[] = {{10, 6, 4, 2, 2}, {6, 4, 2}, {4, 2}};
    const QRgb bodies[] = {0xFC223B, 0x47BD48, 0x8D8D8D};
    const QRgb rims[] = {0xAB131C, 0x2A7C2A, 0x5B5B5B};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(ledNames[i])
            << QString::fromLatin1(ledNames[i]) << counts[i / 3] << bodies[i % 3] << rims[i % 3];
}

void tst_RockerBitmaps::ledIsABallOnTheSectionGrey()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, outside);
    QFETCH(QRgb, body);
    QFETCH(QRgb, rim);
    const QImage led = loadBitmapResource(name);
    const int n = led.width();
    for (int y = 0; y < n; ++y) {
        // Folds the lower half onto the upper one, so the outline must be symmetric: for n = 18,
        // rows 0 and 17 both give 0.
        const int fromEdge = std::min(y, n - 1 - y);
        const int expected = fromEdge < outside.size() ? outside[fromEdge] : 0;
        for (int x = 0; x < n; ++x) {
            // For n = 18 and a count of 10, columns 0 to 4 and 13 to 17 are outside. The
            // comparison below also demands that no pixel of the ball has the grey of the
            // surroundings.
            const bool out = x < expected / 2 || x >= n - expected / 2;
            QCOMPARE(rgbAt(led, x, y) == 0x525252u, out);
        }
    }
    // The brightest pixel is a near-white highlight above and left of the centre.
    QPoint brightest;
    // Starting below zero makes the first pixel count even if it is black. The strict comparison
    // keeps the first of equally bright pixels in reading order.
    int best = -1;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QColor c = led.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() > best) {
                best = c.red() + c.green() + c.blue();
                brightest = QPoint(x, y);
            }
        }
    }
    QVERIFY(brightest.x() < n / 2 && brightest.y() < n / 2);
    // The sum of the channels must exceed 648 out of 765.
    QVERIFY2(best > 3 * 0xD8, qPrintable(QString::number(best)));
    // Towards the rim the ball darkens to the rim colour; below the centre it shows the body.
    const QColor edge = led.pixelColor(0, n / 2);
    const QColor lower = led.pixelColor(n / 2 - 1, n / 2 + 1);
    // Sums the differences of the three channels, so the limit of 60 below amounts to 20 per
    // channel on average.
    const auto distance = [](const QColor &c, QRgb to) {
        return std::abs(c.red() - qRed(to)) + std::abs(c.green() - qGreen(to)) +
               std::abs(c.blue() - qBlue(to));
    };
    QVERIFY(distance(edge, rim) < distance(edge, body));
    QVERIFY(distance(lower, body) < 60);
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(tst_RockerBitmaps)
#include "tst_rockerbitmaps.moc"
