// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/cursors.h"

#include <QHash>
#include <QTest>
#include <QWidget>

#include <optional>

class tst_Cursors : public QObject
{
    Q_OBJECT
private slots:
    void theRockersCursorsAreQtsArrowAndHand();
    void everyStockIdentifierShowsACursorOfItsOwn();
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

// The cursor the widget shows for its own, or nothing when it follows its parent.
std::optional<Qt::CursorShape> shownFor(TCursor cursor)
{
    Nested nested;
    applyCursor(&nested.widget, cursor);
    if (!nested.widget.testAttribute(Qt::WA_SetCursor))
        return std::nullopt;
    return nested.widget.cursor().shape();
}

void tst_Cursors::theRockersCursorsAreQtsArrowAndHand()
{
    QVERIFY(shownFor(crArrow) == Qt::ArrowCursor);
    QVERIFY(shownFor(crHandPoint) == Qt::PointingHandCursor);
}

void tst_Cursors::everyStockIdentifierShowsACursorOfItsOwn()
{
    // Qt has no cursor of their own for these three; each shows the one of its twin.
    const QHash<TCursor, TCursor> twins = {
        {crSQLWait, crHourGlass}, {crMultiDrag, crDrag}, {crNo, crNoDrop}};
    // The framework's stock cursors run from crNone (-1) down to crSizeAll (-22); -5 names
    // none of them.
    QHash<Qt::CursorShape, TCursor> shown;
    for (TCursor cursor = crNone; cursor >= crSizeAll; --cursor) {
        if (cursor == -5)
            continue;
        const std::optional<Qt::CursorShape> shape = shownFor(cursor);
        const QByteArray what = QByteArray::number(cursor);
        QVERIFY2(shape, what + " follows the parent");
        if (twins.contains(cursor)) {
            QVERIFY2(shape == shownFor(twins.value(cursor)), what + " differs from its twin");
            continue;
        }
        QVERIFY2(!shown.contains(*shape),
                 what + " shows the cursor of " + QByteArray::number(shown.value(*shape)));
        shown.insert(*shape, cursor);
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
