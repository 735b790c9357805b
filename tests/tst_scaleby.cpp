// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/scaleby.h"

#include <QTest>
#include <QWidget>

// Checks the rounding and the geometry of ScaleBy from the outside. The table-driven test feeds
// scaleValue plain factors and expects value * m / d rounded to the nearest integer, with halves
// going away from zero. The other test scales a real form by 199/200, then compares the rectangles
// of its children and its own size.
class tst_ScaleBy : public QObject
{
    Q_OBJECT
private slots:
    void scaleValueRoundsHalvesAwayFromZero_data();
    void scaleValueRoundsHalvesAwayFromZero();
    void scaleByScalesEdgesNotSizes();
};

void tst_ScaleBy::scaleValueRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("expected");
    QTest::newRow("half up") << 1 << 1 << 2 << 1;
    QTest::newRow("half down below zero") << -1 << 1 << 2 << -1;
    QTest::newRow("three halves") << 3 << 1 << 2 << 2;
    QTest::newRow("minus three halves") << -3 << 1 << 2 << -2;
    QTest::newRow("negative divisor") << 3 << 1 << -2 << -2;
    // 99 / 200 is 0.495, so the result has to be 0.
    QTest::newRow("just below a half") << 99 << 1 << 200 << 0;
    // 296 * 199 / 200 is 294.52, hence 295.
    QTest::newRow("client width") << 296 << 199 << 200 << 295;
    QTest::newRow("client height") << 312 << 199 << 200 << 310;
    QTest::newRow("8 point stays") << 8 << 199 << 200 << 8;
    QTest::newRow("10 point stays") << 10 << 199 << 200 << 10;
    // The product is 6000000000, too large for a 32-bit int, though the result fits.
    QTest::newRow("large product") << 2000000000 << 3 << 4 << 1500000000;
}

void tst_ScaleBy::scaleValueRoundsHalvesAwayFromZero()
{
    QFETCH(int, value);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(int, expected);
    QCOMPARE(scaleValue(value, m, d), expected);
}

void tst_ScaleBy::scaleByScalesEdgesNotSizes()
{
    QWidget form;
    form.resize(400, 300);
    auto *child = new QWidget(&form);
    child->setGeometry(101, 0, 101, 10);
    auto *fixed = new QWidget(&form);
    fixed->setGeometry(125, 29, 26, 58);
    fixed->setFixedSize(26, 58);

    ScaleBy(&form, 199, 200);

    // Left 101 -> 100.495 -> 100; right 202 -> 200.99 -> 201: 101 wide, not 100.
    QCOMPARE(child->geometry(), QRect(100, 0, 101, 10));
    // Right edge 151 -> 150.245 -> 150, and 150 - 124 keeps the fixed width of 26.
    QCOMPARE(fixed->geometry(), QRect(124, 29, 26, 58));
    QCOMPARE(form.size(), QSize(398, 299));
}

QTEST_MAIN(tst_ScaleBy)
#include "tst_scaleby.moc"
