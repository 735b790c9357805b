// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/bitmaps.h"
#include "rocker/imageoperations.h"
#include "rocker/rockerl.h"
#include "rockershape.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using R = TRockerL;

// Names a shape for the data rows and failure messages: {rckNormal, rckVertical, true, false}
// gives "normal vertical LED last". The size is used as an index, so the table must keep the order
// of the TRckSize values.
QString describe(const Shape &s)
{
    static const char *const sizes[] = {"large", "normal", "small"};
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(sizes[s.size]),
             s.kind == R::rckVertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
             !s.led         ? QStringLiteral("no LED")
             : s.ledLeftTop ? QStringLiteral("LED first")
                            : QStringLiteral("LED last"));
}

// Three sizes by two kinds by three LED arrangements give 18 shapes, and describe() has a
// different name for each. Without an LED its side makes no difference to the name, so that case
// is listed once, with ledLeftTop true.
QList<Shape> allShapes()
{
    QList<Shape> shapes;
    for (const R::TRckSize size : {R::rckLarge, R::rckNormal, R::rckSmall}) {
        for (const R::TRckKind kind : {R::rckVertical, R::rckHorizontal}) {
            shapes.append({size, kind, true, true});
            shapes.append({size, kind, true, false});
            shapes.append({size, kind, false, true});
        }
    }
    return shapes;
}

// QImage::pixel() returns an alpha byte above the colour. Masking it off lets the result be
// compared directly with 24-bit literals such as 0x4C4C4C.
QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

// The 3 x 3 block of the top left corner, indexed [row][column] from the outermost pixel, which is
// the white one. frameAndCorners() also expects it mirrored at the top right and the bottom left,
// counted inwards from those corners.
const QRgb liol[3][3] = {
    {0xFFFFFF, 0x4C4C4C, 0x4C4C4C}, {0x4C4C4C, 0x999999, 0xCCCCCC}, {0x4C4C4C, 0xCCCCCC, 0x666666}};
// The block of the bottom right corner, indexed from its inner pixel at (W - 3, H - 3), so here
// the white outermost pixel is the last entry.
const QRgb reul[3][3] = {
    {0x000000, 0x000000, 0x000000}, {0x000000, 0x4C4C4C, 0x4C4C4C}, {0x000000, 0x4C4C4C, 0xFFFFFF}};

// The picture's pixels inside a rectangle, as a 24-bit image.
QImage part(const QImage &picture, const QRect &rect)
{
    // QImage equality also compares the format. Without the conversion two pictures with the same
    // colours could count as different, so whatever is compared with this must be RGB888 too.
    return picture.copy(rect).convertToFormat(QImage::Format_RGB888);
}

// The face bitmap as the picture of a state shows it: the off picture as stored (turned
// rows to columns when horizontal), the on picture turned end for end.
QImage expectedFace(const QImage &face, R::TRckKind kind, R::TRckSwitch state)
{
    // Works backwards from each result pixel to the stored one. A 27 x 45 face becomes 45 x 27
    // when horizontal, and result pixel (x, y) is then read from (y, x).
    const int w = face.width();
    const int h = face.height();
    const bool horizontal = kind == R::rckHorizontal;
    QImage result(horizontal ? h : w, horizontal ? w : h, QImage::Format_RGB888);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            int sx = horizontal ? y : x;
            int sy = horizontal ? x : y;
            // The turn runs along the height of the stored bitmap, which is the long axis of the
            // rocker for both kinds. On a 45 row face the first shown row or column comes from row
            // 44. The other axis keeps its order.
            if (state == R::rckOn)
                sy = h - 1 - sy;
            result.setPixel(x, y, face.pixel(sx, sy));
        }
    }
    return result;
}

// Mean of the three channels over the rectangle, from 0 to 255. The loops include right() and
// bottom(), since those are the last pixels inside a QRect. The rectangle must not be empty, as
// its area is the divisor.
double brightness(const QImage &image, const QRect &rect)
{
    double sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum += qRed(c) + qGreen(c) + qBlue(c);
        }
    }
    return sum / (3.0 * rect.width() * rect.height());
}

// Mean colour of the rectangle, each channel cut down to a whole number. The lost fraction does
// not matter to the caller, which looks for channels at least 60 apart. As in brightness(), an
// empty rectangle would divide by zero.
QColor average(const QImage &image, const QRect &rect)
{
    double r = 0, g = 0, b = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    }
    const double n = rect.width() * rect.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

// The colour that averaging the source area a destination pixel covers gives, when a bitmap is
// shrunk to the given size: each source pixel weighs by how much of it lies in that area.
// spread is how far apart the shades in the area lie, the most of the three channels.
QColor boxAverage(const QImage &source, const QSize &to, const QPoint &at, int *spread)
{
    // Source pixels per destination pixel. From 27 x 45 to 20 x 33 these are 1.35 and about 1.364,
    // so destination pixel (10, 1) covers columns 13.5 to 14.85 and rows 1.36 to 2.73.
    const double sx = double(source.width()) / to.width();
    const double sy = double(source.height()) / to.height();
    const double x0 = at.x() * sx, x1 = (at.x() + 1) * sx;
    const double y0 = at.y() * sy, y1 = (at.y() + 1) * sy;
    double sum[3] = {0, 0, 0};
    double weights = 0;
    int lowest[3] = {255, 255, 255};
    int highest[3] = {0, 0, 0};
    // Rounding the start down and the end up visits the pixels that are only partly covered as
    // well: for the area above, columns 13 and 14 and rows 1 and 2.
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y) {
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            // The overlap in x times the overlap in y. A pixel wholly inside the area weighs 1;
            // column 13 in the example is covered by half, column 14 by 0.85.
            const double weight = (std::min(x1, x + 1.0) - std::max(x0, double(x))) *
                                  (std::min(y1, y + 1.0) - std::max(y0, double(y)));
            const QRgb c = source.pixel(x, y);
            const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                sum[i] += weight * channels[i];
                // The extremes ignore the weights, so a pixel that is barely touched widens the
                // spread as much as one that is fully covered.
                lowest[i] = std::min(lowest[i], channels[i]);
                highest[i] = std::max(highest[i], channels[i]);
            }
            weights += weight;
        }
    }
    *spread = 0;
    for (int i = 0; i < 3; ++i)
        *spread = std::max(*spread, highest[i] - lowest[i]);
    return QColor(qRound(sum[0] / weights), qRound(sum[1] / weights), qRound(sum[2] / weights));
}

// A bitmap shrunk to `to` by area, worked out in floating point: each destination pixel spans
// source.width() / to.width() by source.height() / to.height() source pixels, and takes the
// mean of the source pixels under it, each weighted by how much of it lies there, rounded to
// the nearest shade, a half upwards.
QImage shrunkByArea(const QImage &source, const QSize &to)
{
    // One source pixel's share in a destination pixel along a single axis: its index, and the
    // covered length from just above 0 up to 1.
    struct TPart
    {
        int index;
        double weight;
    };
    // The parts of the source pixels along one axis that each destination pixel covers.
    const auto partsAlong = [](int from, int count) {
        // One list for each destination pixel. From 45 to 33 the step is about 1.364, so
        // destination 0 gets pixel 0 with weight 1 and pixel 1 with weight 0.364, and destination
        // 1 begins with the remaining 0.636 of pixel 1.
        QList<QList<TPart>> parts(count);
        const double step = double(from) / count;
        for (int d = 0; d < count; ++d) {
            const double begin = d * step;
            const double end = (d + 1) * step;
            // Trying each source pixel and keeping those with a positive overlap holds the indices
            // within 0 to from - 1, even if rounding pushes the last end slightly past the bitmap.
            for (int i = 0; i < from; ++i) {
                const double covered = std::min(end, i + 1.0) - std::max(begin, double(i));
                if (covered > 0)
                    parts[d].append({i, covered});
            }
        }
        return parts;
    };
    const QList<QList<TPart>> across = partsAlong(source.width(), to.width());
    const QList<QList<TPart>> down = partsAlong(source.height(), to.height());
    QImage result(to, QImage::Format_RGB888);
    for (int y = 0; y < to.height(); ++y) {
        for (int x = 0; x < to.width(); ++x) {
            double sum[3] = {0, 0, 0};
            double weights = 0;
            for (const TPart &row : down[y]) {
                for (const TPart &column : across[x]) {
                    // The covered area is a rectangle, so its weight is the product of the two
                    // lengths. That is why the two axes can be worked out once, ahead of the pixel
                    // loops.
                    const double weight = row.weight * column.weight;
                    const QRgb c = source.pixel(column.index, row.index);
                    sum[0] += weight * qRed(c);
                    sum[1] += weight * qGreen(c);
                    sum[2] += weight * qBlue(c);
                    weights += weight;
                }
            }
            // Dividing by the weights actually summed, and not by the nominal area, keeps an area
            // of one single shade at that shade.
            const auto shade = [&](int i) { return int(std::floor(sum[i] / weights + 0.5)); };
            result.setPixel(x, y, qRgb(shade(0), shade(1), shade(2)));
        }
    }
    return result;
}

// Where two pictures of one size first differ, and in how many pixels; empty when they agree.
QString firstDifference(const QImage &shown, const QImage &expected)
{
    // The pictures are walked row by row, so the difference reported is the topmost one, and the
    // leftmost in its row. The bounds come from expected alone; shown must be at least as large.
    QString first;
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb s = shown.pixel(x, y) & 0xffffff;
            const QRgb e = expected.pixel(x, y) & 0xffffff;
            if (s == e)
                continue;
            // The text is built when the count is still zero, and the count goes up with each
            // differing pixel, so later ones change the total but not the position.
            if (differing++ == 0)
                first = QStringLiteral("(%1, %2) is #%3 instead of #%4")
                            .arg(x)
                            .arg(y)
                            .arg(s, 6, 16, QLatin1Char('0'))
                            .arg(e, 6, 16, QLatin1Char('0'));
        }
    }
    // The null string for agreement is what callers test with isEmpty(). Otherwise the text reads
    // like "(4, 7) is #1a2b3c instead of #1a2b3d, 3 pixels in all".
    return differing == 0 ? QString()
                          : QStringLiteral("%1, %2 pixels in all").arg(first).arg(differing);
}

} // namespace

// Lets QTest columns and QFETCH carry a Shape. The macro specialises a Qt template and so has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shape)

class tst_RockerFaces : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs the private slots as tests. A slot whose name ends in _data fills the table for
    // the test of the same name, which then runs once for each row, so the two names must stay in
    // step.
    void frameAndCorners_data();
    void frameAndCorners();
    void sectionsLieWhereTheGeometrySays_data();
    void sectionsLieWhereTheGeometrySays();
    void ledShowsStateAndEnabled_data();
    void ledShowsStateAndEnabled();
    void onFaceIsTurnedEndForEnd_data();
    void onFaceIsTurnedEndForEnd();
    void largeFaceIsCopiedPixelForPixel_data();
    void largeFaceIsCopiedPixelForPixel();
    void disabledShowsTheGreyFace();
    void withoutLedNothingOfTheLedSectionShows_data();
    void withoutLedNothingOfTheLedSectionShows();
    void pureWhiteOnlyInTheOuterCorners();
    void paintedPictureShowsTheParentOnlyAtTheCorners_data();
    void paintedPictureShowsTheParentOnlyAtTheCorners();
    void shrinkingAveragesTheFace_data();
    void shrinkingAveragesTheFace();
    void shrunkFacesArePinnedPixelForPixel_data();
    void shrunkFacesArePinnedPixelForPixel();
    void imageOperations();
    void rockersOfOneLookPaintAlikeAndEachKeepsItsOwn();
};

void tst_RockerFaces::frameAndCorners_data()
{
    QTest::addColumn<Shape>("form");
    for (const Shape &s : allShapes())
        QTest::newRow(qPrintable(describe(s))) << s;
}

// Checks the three pixel frame in both states: straight edges first, then the corner blocks. A
// failed QCOMPARE returns from the test, so just the first wrong pixel of a row is reported.
void tst_RockerFaces::frameAndCorners()
{
    QFETCH(Shape, form);
    TRockerL rocker;
    shape(rocker, form);
    rocker.setColorOn(R::rckYellow);
    // Read after shape(), because the form decides the size.
    const int W = rocker.width();
    const int H = rocker.height();
    for (const R::TRckSwitch state : {R::rckOff, R::rckOn}) {
        const QImage p = paintedIn(rocker, state);
        QCOMPARE(p.size(), rocker.size());
        // Colours of the top and left edges from the outermost line inwards. The right and bottom
        // edges are black in all three lines.
        const QRgb bevel[3] = {0x4C4C4C, 0xACACAC, 0x000000};
        for (int n = 0; n < 3; ++n) {
            // The edge loops stop three pixels short at both ends, since the corner blocks have
            // shades of their own and are compared with liol and reul below.
            for (int x = 3; x < W - 3; ++x)
                QCOMPARE(rgbAt(p, x, n), bevel[n]);
            for (int y = 3; y < H - 3; ++y)
                QCOMPARE(rgbAt(p, n, y), bevel[n]);
            for (int y = 3; y < H - 3; ++y)
                QCOMPARE(rgbAt(p, W - 1 - n, y), 0u);
            for (int x = 3; x < W - 3; ++x)
                QCOMPARE(rgbAt(p, x, H - 1 - n), 0u);
        }
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                QCOMPARE(rgbAt(p, x, y), liol[y][x]);
                // Counting from W - 1 or H - 1 mirrors the block, so liol[0][0] lands on the outer
                // corner. The bottom right corner instead counts forwards from W - 3 and H - 3, as
                // reul is stored the way it is seen.
                QCOMPARE(rgbAt(p, W - 1 - x, y), liol[y][x]);
                QCOMPARE(rgbAt(p, x, H - 1 - y), liol[y][x]);
                QCOMPARE(rgbAt(p, W - 3 + x, H - 3 + y), reul[y][x]);
            }
        }
    }
}

void tst_RockerFaces::sectionsLieWhereTheGeometrySays_data()
{
    QTest::addColumn<Shape>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("face");
    QTest::addColumn<QRect>("separator");
    QTest::addColumn<QRect>("ledSection");
    QTest::addColumn<QPoint>("led");
    QTest::addColumn<int>("halfFace");
    // Along the rocker the parts and the frame add up to the length: 3 + 33 + 1 + 18 + 3 = 58.
    // halfFace includes the frame before the face: 3 + 33 / 2 = 19 in whole numbers, and likewise
    // 3 + 45 / 2 = 25 for large and 3 + 23 / 2 = 14 for small.
    QTest::newRow("converter window's rockers")
        << Shape{R::rckNormal, R::rckVertical, true, false} << QSize(26, 58) << QRect(3, 3, 20, 33)
        << QRect(3, 36, 20, 1) << QRect(3, 37, 20, 18) << QPoint(6, 39) << 19;
    // A horizontal rocker has the same measures with the axes swapped. With the LED first the face
    // begins at 3 + 18 + 1 = 22.
    QTest::newRow("horizontal normal, LED at the left")
        << Shape{R::rckNormal, R::rckHorizontal, true, true} << QSize(58, 26)
        << QRect(22, 3, 33, 20) << QRect(21, 3, 1, 20) << QRect(3, 3, 18, 20) << QPoint(5, 6) << 19;
    QTest::newRow("vertical large, LED at the top")
        << Shape{R::rckLarge, R::rckVertical, true, true} << QSize(33, 76) << QRect(3, 28, 27, 45)
        << QRect(3, 27, 27, 1) << QRect(3, 3, 27, 24) << QPoint(8, 6) << 25;
    QTest::newRow("horizontal large, LED at the right")
        << Shape{R::rckLarge, R::rckHorizontal, true, false} << QSize(76, 33) << QRect(3, 3, 45, 27)
        << QRect(48, 3, 1, 27) << QRect(49, 3, 24, 27) << QPoint(52, 8) << 25;
    QTest::newRow("vertical small, LED at the top")
        << Shape{R::rckSmall, R::rckVertical, true, true} << QSize(20, 44) << QRect(3, 18, 14, 23)
        << QRect(3, 17, 14, 1) << QRect(3, 3, 14, 14) << QPoint(5, 5) << 14;
    QTest::newRow("horizontal small, LED at the right")
        << Shape{R::rckSmall, R::rckHorizontal, true, false} << QSize(44, 20) << QRect(3, 3, 23, 14)
        << QRect(26, 3, 1, 14) << QRect(27, 3, 14, 14) << QPoint(29, 5) << 14;
}

void tst_RockerFaces::sectionsLieWhereTheGeometrySays()
{
    QFETCH(Shape, form);
    QFETCH(QSize, size);
    QFETCH(QRect, face);
    QFETCH(QRect, separator);
    QFETCH(QRect, ledSection);
    QFETCH(QPoint, led);
    QFETCH(int, halfFace);
    TRockerL rocker;
    shape(rocker, form);
    QCOMPARE(rocker.size(), size);
    // Indexed by size and then by switch state, so the rows must follow TRckSize, with the bitmap
    // for off before the one for on.
    static const char *const leds[][2] = {{"lrgl", "lggl"}, {"lrnl", "lgnl"}, {"lrkl", "lgkl"}};
    const QImage ledBitmaps[] = {loadBitmapResource(QLatin1String(leds[form.size][R::rckOff])),
                                 loadBitmapResource(QLatin1String(leds[form.size][R::rckOn]))};
    QVERIFY(!ledBitmaps[R::rckOff].isNull() && !ledBitmaps[R::rckOn].isNull());
    const QRect ledRect(led, ledBitmaps[R::rckOff].size());
    QVERIFY(ledSection.contains(ledRect));
    // Across the rocker the LED is centred in its section; at the large size it has five free
    // pixels before it and four after it.
    const bool vertical = form.kind == R::rckVertical;
    // right() and bottom() are the last pixels inside a rectangle, so both subtractions give the
    // number of free pixels directly, with no correction by one.
    const int before =
        vertical ? ledRect.left() - ledSection.left() : ledRect.top() - ledSection.top();
    const int after =
        vertical ? ledSection.right() - ledRect.right() : ledSection.bottom() - ledRect.bottom();
    QCOMPARE(before - after, form.size == R::rckLarge ? 1 : 0);

    // The middle of the face, half the face from where it begins, is the one pixel between
    // the halves that a press toggles.
    const int lead = !form.ledLeftTop ? 0
                     : vertical       ? ledSection.height() + 1
                                      : ledSection.width() + 1;
    // For the horizontal normal rocker with the LED at the left, lead is 18 + 1 = 19 and mid is
    // 38. Its face covers 22 to 54, so 16 pixels lie on either side of 38.
    const int mid = lead + halfFace;
    // Probes a position along the rocker, halfway across it, so one check serves both kinds.
    const auto hit = [&](int along) {
        return vertical ? rocker.HitTest(size.width() / 2, along)
                        : rocker.HitTest(along, size.height() / 2);
    };
    for (const R::TRckSwitch state : {R::rckOff, R::rckOn}) {
        // Besides giving the picture, this call puts the rocker in the state; nothing else in the
        // loop does, and the hit tests below depend on it.
        const QImage p = paintedIn(rocker, state);
        QVERIFY(!hit(mid));
        // When off, the half after the middle takes the press; when on, the half before it.
        // Testing the pixel right next to the middle pins the boundary exactly.
        QVERIFY(state == R::rckOff ? hit(mid + 1) : hit(mid - 1));
        for (int y = separator.top(); y <= separator.bottom(); ++y) {
            for (int x = separator.left(); x <= separator.right(); ++x)
                QCOMPARE(rgbAt(p, x, y), 0u);
        }
        for (int y = ledSection.top(); y <= ledSection.bottom(); ++y) {
            for (int x = ledSection.left(); x <= ledSection.right(); ++x) {
                // Pixels under the LED are left out here, because the whole LED rectangle is
                // compared with its bitmap afterwards.
                if (!ledRect.contains(x, y))
                    QCOMPARE(rgbAt(p, x, y), 0x525252u);
            }
        }
        // Indexing by state works because the array was filled in the order off, on. The loaded
        // bitmaps have to be RGB888 for the comparison to hold.
        QCOMPARE(part(p, ledRect), ledBitmaps[state]);
        // The metal face covers its rectangle: no black and no LED-section grey in it.
        for (int y = face.top(); y <= face.bottom(); ++y) {
            for (int x = face.left(); x <= face.right(); ++x) {
                QVERIFY(rgbAt(p, x, y) != 0u);
                QVERIFY(rgbAt(p, x, y) != 0x525252u);
            }
        }
    }
}

void tst_RockerFaces::ledShowsStateAndEnabled_data()
{
    QTest::addColumn<R::TRckSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<R::TRckSwitch>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("bitmap");
    QTest::addColumn<QString>("litBitmap");
    // With the LED at the bottom of a vertical rocker.
    const struct
    {
        // The positions follow from a face at the start of the rocker. For normal the LED section
        // begins at 3 + 33 + 1 = 37 and the LED two pixels further, at 39.
        const char *name;
        R::TRckSize size;
        QPoint at;
        const char *red, *green, *grey;
    } sizes[] = {{"large", R::rckLarge, {8, 52}, "lrgl", "lggl", "legl"},
                 {"normal", R::rckNormal, {6, 39}, "lrnl", "lgnl", "lenl"},
                 {"small", R::rckSmall, {5, 29}, "lrkl", "lgkl", "lekl"}};
    for (const auto &s : sizes) {
        // bitmap is the LED expected at first, litBitmap the one expected once the rocker is
        // enabled. They differ in the disabled rows, where the first is the grey one for either
        // state.
        QTest::addRow("%s off", s.name) << s.size << s.at << R::rckOff << true << s.red << s.red;
        QTest::addRow("%s on", s.name) << s.size << s.at << R::rckOn << true << s.green << s.green;
        QTest::addRow("%s off disabled", s.name)
            << s.size << s.at << R::rckOff << false << s.grey << s.red;
        QTest::addRow("%s on disabled", s.name)
            << s.size << s.at << R::rckOn << false << s.grey << s.green;
    }
}

void tst_RockerFaces::ledShowsStateAndEnabled()
{
    QFETCH(R::TRckSize, size);
    QFETCH(QPoint, at);
    QFETCH(R::TRckSwitch, state);
    QFETCH(bool, enabled);
    QFETCH(QString, bitmap);
    QFETCH(QString, litBitmap);
    TRockerL rocker;
    // Kind and LED are not set here, so the positions in the table count on a new rocker being
    // vertical and having an LED.
    rocker.setSize(size);
    rocker.setLEDLeftTop(false);
    rocker.SetEnabled(enabled);
    // The switch is set after the rocker may have been disabled. The last comparison therefore
    // also shows that a state set while disabled is the one that appears on enabling.
    rocker.setSwitch(state);
    const QImage expected = loadBitmapResource(bitmap);
    QVERIFY(!expected.isNull());
    const QRect ledRect(at, expected.size());
    QCOMPARE(part(painted(rocker), ledRect), expected);
    // Enabling again brings back the coloured LED of the state.
    rocker.SetEnabled(true);
    QCOMPARE(part(painted(rocker), ledRect), loadBitmapResource(litBitmap));
}

void tst_RockerFaces::onFaceIsTurnedEndForEnd_data()
{
    QTest::addColumn<R::TRckKind>("kind");
    QTest::addColumn<QRect>("face");
    QTest::newRow("vertical") << R::rckVertical << QRect(3, 3, 20, 33);
    QTest::newRow("horizontal") << R::rckHorizontal << QRect(3, 3, 33, 20);
}

// Tests the turn by brightness and not by exact pixels: the light half must change ends between
// off and on. The size is left at its default, for which the rows give a 20 x 33 face.
void tst_RockerFaces::onFaceIsTurnedEndForEnd()
{
    QFETCH(R::TRckKind, kind);
    QFETCH(QRect, face);
    TRockerL rocker;
    rocker.setKind(kind);
    rocker.setLED(false);
    rocker.setColorOff(R::rckRed);
    rocker.setColorOn(R::rckBlue);
    const bool vertical = kind == R::rckVertical;
    const int length = vertical ? face.height() : face.width();
    // The light part of the stored face fills roughly its first half, the bar its last tenth.
    const auto span = [&](double from, double to) {
        // Fractions of the length become whole pixels by cutting off. With a length of 33,
        // span(0.1, 0.4) runs from 3 up to but not including 13.
        const int a = int(from * length);
        const int b = int(to * length);
        return vertical ? QRect(face.left(), face.top() + a, face.width(), b - a)
                        : QRect(face.left() + a, face.top(), b - a, face.height());
    };
    const QRect first = span(0.1, 0.4);
    // Ends at 0.85 to keep clear of the bar, and starts at 0.6 to keep clear of the place where
    // the light part ends.
    const QRect second = span(0.6, 0.85);
    const QImage off = paintedIn(rocker, R::rckOff);
    const QImage on = paintedIn(rocker, R::rckOn);
    QVERIFY(brightness(off, first) > brightness(off, second) + 20);
    // The same two parts seen from the other end: 0.1 to 0.4 becomes 0.6 to 0.9, and 0.6 to 0.85
    // becomes 0.15 to 0.4.
    QVERIFY(brightness(on, span(1 - 0.4, 1 - 0.1)) > brightness(on, span(1 - 0.85, 1 - 0.6)) + 20);
    const QColor offColor = average(off, face);
    const QColor onColor = average(on, face);
    // Red off and blue on make a mix-up of the two colours visible, which the brightness checks
    // alone would not catch.
    QVERIFY(offColor.red() > offColor.blue() + 60);
    QVERIFY(onColor.blue() > onColor.red() + 60);
}

// At the large size the face rectangle measures 27 x 45, or 45 x 27 when horizontal, so a pixel
// can be compared with the bitmap without any shrinking. With the LED first the face begins at 3 +
// 24 + 1 = 28.
void tst_RockerFaces::largeFaceIsCopiedPixelForPixel_data()
{
    QTest::addColumn<Shape>("form");
    QTest::addColumn<QRect>("face");
    QTest::newRow("vertical, LED at the top")
        << Shape{R::rckLarge, R::rckVertical, true, true} << QRect(3, 28, 27, 45);
    QTest::newRow("vertical, LED at the bottom")
        << Shape{R::rckLarge, R::rckVertical, true, false} << QRect(3, 3, 27, 45);
    QTest::newRow("vertical, no LED")
        << Shape{R::rckLarge, R::rckVertical, false, false} << QRect(3, 3, 27, 45);
    QTest::newRow("horizontal, LED at the left")
        << Shape{R::rckLarge, R::rckHorizontal, true, true} << QRect(28, 3, 45, 27);
    QTest::newRow("horizontal, LED at the right")
        << Shape{R::rckLarge, R::rckHorizontal, true, false} << QRect(3, 3, 45, 27);
    QTest::newRow("horizontal, no LED")
        << Shape{R::rckLarge, R::rckHorizontal, false, true} << QRect(3, 3, 45, 27);
}

void tst_RockerFaces::largeFaceIsCopiedPixelForPixel()
{
    QFETCH(Shape, form);
    QFETCH(QRect, face);
    TRockerL rocker;
    shape(rocker, form);
    rocker.setColorOff(R::rckOrange);
    rocker.setColorOn(R::rckAqua);
    // The bitmaps are named outright and not through FaceResourceName(), so a colour tied to the
    // wrong bitmap fails here too.
    const QImage orange = loadBitmapResource(QStringLiteral("worl"));
    const QImage aqua = loadBitmapResource(QStringLiteral("waql"));
    QCOMPARE(part(paintedIn(rocker, R::rckOff), face), expectedFace(orange, form.kind, R::rckOff));
    QCOMPARE(part(paintedIn(rocker, R::rckOn), face), expectedFace(aqua, form.kind, R::rckOn));
}

void tst_RockerFaces::disabledShowsTheGreyFace()
{
    // The large size again, so that the faces can be compared exactly with expectedFace().
    TRockerL rocker;
    shape(rocker, {R::rckLarge, R::rckVertical, true, false});
    rocker.setColorOff(R::rckGreen);
    rocker.setColorOn(R::rckPink);
    const QRect face(3, 3, 27, 45);
    const QImage grey = loadBitmapResource(QStringLiteral("wgrl"));
    // While disabled both states show the same grey bitmap, but the on face is still turned end
    // for end.
    rocker.SetEnabled(false);
    QCOMPARE(part(paintedIn(rocker, R::rckOff), face),
             expectedFace(grey, R::rckVertical, R::rckOff));
    QCOMPARE(part(paintedIn(rocker, R::rckOn), face), expectedFace(grey, R::rckVertical, R::rckOn));
    // Enabling has to bring back the two colours chosen before, without their being set again.
    rocker.SetEnabled(true);
    QCOMPARE(part(paintedIn(rocker, R::rckOff), face),
             expectedFace(loadBitmapResource(QStringLiteral("wgnl")), R::rckVertical, R::rckOff));
    QCOMPARE(part(paintedIn(rocker, R::rckOn), face),
             expectedFace(loadBitmapResource(QStringLiteral("wpkl")), R::rckVertical, R::rckOn));
}

void tst_RockerFaces::rockersOfOneLookPaintAlikeAndEachKeepsItsOwn()
{
    // Applied to both rockers so that they cannot drift apart. What it leaves unset, such as the
    // size, stays at the default on both.
    const auto giveLook = [](R &rocker) {
        rocker.setKind(R::rckHorizontal);
        rocker.setLEDLeftTop(false);
        rocker.setColorOff(R::rckRed);
        rocker.setColorOn(R::rckGreen);
    };
    R first;
    giveLook(first);
    const QImage off = painted(first);

    // Other looks in between leave nothing behind.
    R other;
    // Runs over the colours by number, which needs them to be consecutive from 0 with rckYellow
    // last. A colour added after rckYellow would be skipped here and in the other colour loops.
    for (int offColour = 0; offColour <= R::rckYellow; ++offColour) {
        other.setColorOff(R::TRckColor(offColour));
        other.setSwitch(other.Switch() == R::rckOn ? R::rckOff : R::rckOn);
    }
    R second;
    giveLook(second);
    QCOMPARE(painted(second), off);

    // A new look of one rocker shows on that rocker only.
    second.setSwitch(R::rckOn);
    // Makes sure that the second picture really changed; otherwise the next check, that the first
    // rocker stayed as it was, would prove little.
    QVERIFY(painted(second) != off);
    QCOMPARE(painted(first), off);
    second.setSwitch(R::rckOff);
    QCOMPARE(painted(second), off);
}

void tst_RockerFaces::withoutLedNothingOfTheLedSectionShows_data()
{
    QTest::addColumn<Shape>("form");
    for (const Shape &s : allShapes()) {
        if (!s.led)
            QTest::newRow(qPrintable(describe(s))) << s;
    }
}

void tst_RockerFaces::withoutLedNothingOfTheLedSectionShows()
{
    QFETCH(Shape, form);
    // Without an LED its side must not matter, so both settings are tried, overriding the one that
    // came with the form.
    for (const bool ledLeftTop : {true, false}) {
        TRockerL rocker;
        shape(rocker, form);
        rocker.setLEDLeftTop(ledLeftTop);
        // What remains inside the three pixel frame on each side, taken from the actual size
        // because that depends on the form.
        const QRect face(3, 3, rocker.width() - 6, rocker.height() - 6);
        for (const R::TRckSwitch state : {R::rckOff, R::rckOn}) {
            const QImage p = paintedIn(rocker, state);
            for (int y = 0; y < p.height(); ++y) {
                for (int x = 0; x < p.width(); ++x) {
                    QVERIFY(rgbAt(p, x, y) != 0x525252u);
                    // The face fills everything inside the frame.
                    if (face.contains(x, y))
                        QVERIFY(rgbAt(p, x, y) != 0u);
                }
            }
        }
    }
}

// Pure white has to appear in the four corner pixels and nowhere else. Those are the pixels where
// the next test expects the parent to show, so white inside the face could not be told from them.
void tst_RockerFaces::pureWhiteOnlyInTheOuterCorners()
{
    for (const Shape &s : allShapes()) {
        for (int color = R::rckAqua; color <= R::rckYellow; ++color) {
            for (const bool enabled : {true, false}) {
                TRockerL rocker;
                shape(rocker, s);
                rocker.setColorOff(R::TRckColor(color));
                // The same colour for both faces lets one pass over the states test it as the off
                // face and as the on face.
                rocker.setColorOn(R::TRckColor(color));
                rocker.SetEnabled(enabled);
                const int W = rocker.width();
                const int H = rocker.height();
                for (const R::TRckSwitch state : {R::rckOff, R::rckOn}) {
                    const QImage p = paintedIn(rocker, state);
                    for (int y = 0; y < H; ++y) {
                        for (int x = 0; x < W; ++x) {
                            const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
                            // The comparison fails both ways: for a white pixel away from the
                            // corners and for a corner that is not white. With no data rows here,
                            // the message has to carry the shape, colour and position itself.
                            if ((rgbAt(p, x, y) == 0xFFFFFFu) != corner)
                                QFAIL(qPrintable(QStringLiteral("%1, colour %2: white at %3,%4")
                                                     .arg(describe(s))
                                                     .arg(color)
                                                     .arg(x)
                                                     .arg(y)));
                        }
                    }
                }
            }
        }
    }
}

void tst_RockerFaces::paintedPictureShowsTheParentOnlyAtTheCorners_data()
{
    QTest::addColumn<Shape>("form");
    QTest::newRow("converter window's rocker") << Shape{R::rckNormal, R::rckVertical, true, false};
    QTest::newRow("large horizontal") << Shape{R::rckLarge, R::rckHorizontal, true, true};
    QTest::newRow("small without LED") << Shape{R::rckSmall, R::rckVertical, false, true};
}

void tst_RockerFaces::paintedPictureShowsTheParentOnlyAtTheCorners()
{
    QFETCH(Shape, form);
    // Differs from white and from the greys of the frame, so a corner that does not show the
    // parent stands out.
    const QColor background(0x20, 0xC0, 0x40);
    QWidget parent;
    parent.resize(120, 120);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, background);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    // Owned by the parent, which deletes it at the end of the test.
    auto *rocker = new TRockerL(&parent);
    rocker->move(10, 20);
    shape(*rocker, form);
    // White, the face nearest the colour key.
    rocker->setColorOff(R::rckWhite);
    rocker->setColorOn(R::rckWhite);
    // The first pixel where what is painted on the parent differs from what the rocker paints
    // over white with the parent's background in its four corners.
    const auto firstDifference = [&]() -> QString {
        // Grabbing the parent draws the rocker on top of the parent's own background. Adding 10
        // and 20 to the positions below undoes the move() above, and counts on one image pixel per
        // widget pixel.
        const QImage screen = parent.grab().toImage().convertToFormat(QImage::Format_RGB888);
        const QImage picture = painted(*rocker);
        const int W = rocker->width();
        const int H = rocker->height();
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const bool corner = (x == 0 || x == W - 1) && (y == 0 || y == H - 1);
                const QRgb shown = rgbAt(screen, 10 + x, 20 + y);
                const QRgb expected = corner ? background.rgb() & 0xffffff : rgbAt(picture, x, y);
                if (shown != expected)
                    return QStringLiteral("at %1,%2: %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(shown, 6, 16)
                        .arg(expected, 6, 16);
            }
        }
        return QString();
    };
    // An empty string means no difference. The lambda returns text because the QTest macros return
    // from the function they stand in, which would leave the lambda but not the test. Each call
    // grabs and paints afresh, so it sees the settings made just before it.
    QCOMPARE(firstDifference(), QString());
    rocker->setSwitch(R::rckOn);
    QCOMPARE(firstDifference(), QString());
    rocker->setColorOn(R::rckBlue);
    QCOMPARE(firstDifference(), QString());
    rocker->SetEnabled(false);
    QCOMPARE(firstDifference(), QString());
    rocker->setSwitch(R::rckOff);
    QCOMPARE(firstDifference(), QString());
}

void tst_RockerFaces::shrinkingAveragesTheFace_data()
{
    QTest::addColumn<R::TRckColor>("color");
    QTest::newRow("metal") << R::rckMetal;
    QTest::newRow("red") << R::rckRed;
    QTest::newRow("black") << R::rckBlack;
}

void tst_RockerFaces::shrinkingAveragesTheFace()
{
    QFETCH(R::TRckColor, color);
    // The converter window's rocker: the 27 x 45 face is shrunk into (3, 3, 23, 36).
    TRockerL rocker;
    shape(rocker, {R::rckNormal, R::rckVertical, true, false});
    rocker.setColorOff(color);
    const QImage face = loadBitmapResource(TRockerL::FaceResourceName(color));
    // No state is set, so this counts on a new rocker being off: the face is then compared with
    // the bitmap as stored, not turned.
    const QImage picture = painted(rocker);
    const QSize faceSize(20, 33);
    const int tolerance = 6;
    // Down the middle of the face, where the dark line at the top, the end of the lower part
    // and the bar fall between two destination rows: picking one source pixel would miss the
    // average by far more than the tolerance.
    for (const int row : {1, 28, 29, 31}) {
        // Rows 28, 29 and 31 cover about 38.2 to 39.5, 39.5 to 40.9 and 42.3 to 43.6 of the
        // source, so each takes in parts of two source rows.
        const QPoint at(10, row);
        int spread = 0;
        const QColor expected = boxAverage(face, faceSize, at, &spread);
        // Guards the test itself. If the area held nearly one shade, a picture that merely picked
        // one source pixel would pass as an average.
        QVERIFY2(spread > 2 * tolerance, "the area holds a single shade");
        // The offset of 3 leads from a position in the face to one in the picture, past the frame.
        const QColor shown = picture.pixelColor(at + QPoint(3, 3));
        const int off = std::max({std::abs(shown.red() - expected.red()),
                                  std::abs(shown.green() - expected.green()),
                                  std::abs(shown.blue() - expected.blue())});
        if (off > tolerance)
            QFAIL(qPrintable(QStringLiteral("face row %1: %2 instead of about %3")
                                 .arg(row)
                                 .arg(shown.name(), expected.name())));
    }
}

void tst_RockerFaces::shrunkFacesArePinnedPixelForPixel_data()
{
    QTest::addColumn<Shape>("form");
    QTest::addColumn<QRect>("face");
    struct TSize
    {
        // face is the size when vertical. ledExtent is the LED section with its separator: 18 + 1
        // for normal and 14 + 1 for small.
        const char *name;
        R::TRckSize size;
        QSize face;
        int ledExtent;
    };
    const TSize sizes[] = {{"normal", R::rckNormal, QSize(20, 33), 19},
                           {"small", R::rckSmall, QSize(14, 23), 15}};
    for (const TSize &s : sizes) {
        for (const R::TRckKind kind : {R::rckVertical, R::rckHorizontal}) {
            const bool vertical = kind == R::rckVertical;
            const QSize size = vertical ? s.face : s.face.transposed();
            for (const bool led : {true, false}) {
                for (const bool ledFirst : {true, false}) {
                    // Without an LED its side makes no difference, so the second pass would only
                    // repeat a row under the same name.
                    if (!led && !ledFirst)
                        continue;
                    // The face begins past the LED section and its separator when the LED
                    // comes first; otherwise right inside the frame.
                    const int start = led && ledFirst ? s.ledExtent + 3 : 3;
                    const QPoint at = vertical ? QPoint(3, start) : QPoint(start, 3);
                    QTest::addRow("%s %s, %s", s.name, vertical ? "vertical" : "horizontal",
                                  !led       ? "no LED"
                                  : ledFirst ? "LED first"
                                             : "LED last")
                        << Shape{s.size, kind, led, ledFirst} << QRect(at, size);
                }
            }
        }
    }
}

void tst_RockerFaces::shrunkFacesArePinnedPixelForPixel()
{
    QFETCH(Shape, form);
    QFETCH(QRect, face);
    TRockerL rocker;
    shape(rocker, form);
    // Each face that differs, with where it first does.
    QStringList faults;
    // Collects faults instead of failing at once, so that one run reports on every colour. A
    // missing bitmap is noted as a fault and its comparison left out.
    const auto compareFace = [&](R::TRckSwitch state, const QString &name) {
        const QImage bitmap = loadBitmapResource(name);
        if (bitmap.isNull()) {
            faults.append(QStringLiteral("no bitmap %1").arg(name));
            return;
        }
        // face.size() is the size as shown, so the bitmap is turned before it is shrunk: for a
        // horizontal normal rocker 27 x 45 becomes 45 x 27 and then 33 x 20.
        const QImage expected = shrunkByArea(expectedFace(bitmap, form.kind, state), face.size());
        const QString difference = firstDifference(part(paintedIn(rocker, state), face), expected);
        if (!difference.isEmpty())
            faults.append(QStringLiteral("%1 face %2: %3")
                              .arg(state == R::rckOn ? QStringLiteral("on") : QStringLiteral("off"),
                                   name, difference));
    };
    // Every colour, each once as the off face and once, next to another, as the on face.
    const int colors = R::rckYellow + 1;
    for (int c = 0; c < colors; ++c) {
        const auto off = R::TRckColor(c);
        // The last colour is paired with the first by the remainder. Off and on thus always
        // differ, and a face drawn in the other state's colour is noticed.
        const auto on = R::TRckColor((c + 1) % colors);
        rocker.setColorOff(off);
        rocker.setColorOn(on);
        compareFace(R::rckOff, TRockerL::FaceResourceName(off));
        compareFace(R::rckOn, TRockerL::FaceResourceName(on));
    }
    rocker.SetEnabled(false);
    compareFace(R::rckOff, QStringLiteral("wgrl"));
    compareFace(R::rckOn, QStringLiteral("wgrl"));
    // Gives the number of faces that differ but spells out just the first three, to keep the
    // message readable.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faces differ; %2")
                                              .arg(faults.size())
                                              .arg(faults.mid(0, 3).join(QStringLiteral("; ")))));
}

void tst_RockerFaces::imageOperations()
{
    // Red holds the column and green the row, so each of the six pixels is unique and a misplaced
    // one shows. A row of three pixels takes 9 bytes and QImage pads it to 12, so code that
    // ignored the padding would fail.
    QImage source(3, 2, QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, qRgb(10 * x, 100 + y, 7));
    }
    // The functions work in place, so each gets its own copy and source stays as the reference.
    QImage mirrored = source;
    MirrorHorizontal(mirrored);
    QImage flipped = source;
    MirrorVertical(flipped);
    QImage transposed = source;
    Transpose(transposed);
    QCOMPARE(transposed.size(), QSize(2, 3));
    QCOMPARE(transposed.format(), QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            QCOMPARE(mirrored.pixel(2 - x, y), source.pixel(x, y));
            QCOMPARE(flipped.pixel(x, 1 - y), source.pixel(x, y));
            QCOMPARE(transposed.pixel(y, x), source.pixel(x, y));
        }
    }
    // Null images must pass through all three functions and still be null afterwards.
    QImage empty;
    MirrorHorizontal(empty);
    MirrorVertical(empty);
    Transpose(empty);
    QVERIFY(empty.isNull());
}

// Supplies main() with the application object that the widgets in these tests need. The moc output
// is included below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_RockerFaces)
#include "tst_rockerfaces.moc"
