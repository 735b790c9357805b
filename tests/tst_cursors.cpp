// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cursors.h"

#include <QTest>
#include <QWidget>

class tst_Cursors : public QObject
{
    Q_OBJECT
private slots:
    void stockIdentifiersShowTheirOwnCursor_data();
    void stockIdentifiersShowTheirOwnCursor();
    void everyStockIdentifierSetsACursorOfItsOwn();
    void otherIdentifiersFollowTheParent_data();
    void otherIdentifiersFollowTheParent();
};

// A widget under a parent that shows the wait cursor, so that following the parent shows.
struct Nested
{
    Nested() { parent.setCursor(Qt::WaitCursor); }
    QWidget parent;
    QWidget widget{&parent};
};

void tst_Cursors::stockIdentifiersShowTheirOwnCursor_data()
{
    QTest::addColumn<TCursor>("cursor");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("arrow, the rocker's normal cursor") << crArrow << Qt::ArrowCursor;
    QTest::newRow("hand, the rocker's switch cursor") << crHandPoint << Qt::PointingHandCursor;
    QTest::newRow("text") << crIBeam << Qt::IBeamCursor;
    QTest::newRow("cross hair") << crCross << Qt::CrossCursor;
    QTest::newRow("hourglass waits") << crHourGlass << Qt::WaitCursor;
    QTest::newRow("up and down") << crSizeNS << Qt::SizeVerCursor;
    QTest::newRow("left and right") << crSizeWE << Qt::SizeHorCursor;
    QTest::newRow("no drop is forbidden") << crNoDrop << Qt::ForbiddenCursor;
    QTest::newRow("none hides the pointer") << crNone << Qt::BlankCursor;
}

void tst_Cursors::stockIdentifiersShowTheirOwnCursor()
{
    QFETCH(TCursor, cursor);
    QFETCH(Qt::CursorShape, shape);
    Nested nested;
    applyCursor(&nested.widget, cursor);
    QCOMPARE(nested.widget.cursor().shape(), shape);
}

void tst_Cursors::everyStockIdentifierSetsACursorOfItsOwn()
{
    // The framework's stock cursors run from crNone (-1) down to crSizeAll (-22); -5 names
    // none of them.
    for (TCursor cursor = crSizeAll; cursor <= crNone; ++cursor) {
        if (cursor == -5)
            continue;
        Nested nested;
        applyCursor(&nested.widget, cursor);
        QVERIFY2(nested.widget.testAttribute(Qt::WA_SetCursor),
                 qPrintable(QString::number(cursor)));
    }
}

void tst_Cursors::otherIdentifiersFollowTheParent_data()
{
    QTest::addColumn<TCursor>("cursor");
    QTest::newRow("default") << crDefault;
    QTest::newRow("a gap among the stock cursors") << TCursor(-5);
    QTest::newRow("below the stock cursors") << TCursor(crSizeAll - 1);
    QTest::newRow("a cursor of the program's own") << TCursor(1);
    QTest::newRow("largest") << TCursor(32767);
}

void tst_Cursors::otherIdentifiersFollowTheParent()
{
    QFETCH(TCursor, cursor);
    Nested nested;
    // Whatever the widget showed before is given up.
    applyCursor(&nested.widget, crHandPoint);
    applyCursor(&nested.widget, cursor);
    QVERIFY(!nested.widget.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(nested.widget.cursor().shape(), Qt::WaitCursor);
}

QTEST_MAIN(tst_Cursors)
#include "tst_cursors.moc"
