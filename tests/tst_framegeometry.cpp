// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"
#include "platform/framegeometry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

class tst_FrameGeometry : public QObject
{
    Q_OBJECT
private slots:
    void clientGeometryLeavesTheFrameOutside_data();
    void clientGeometryLeavesTheFrameOutside();
    void centredCornerDropsTheOddPixel_data();
    void centredCornerDropsTheOddPixel();
    void boundsPutTheFrameCornerAtThePoint_data();
    void boundsPutTheFrameCornerAtThePoint();
    void aNewerPlacementWins();
    void centringUsesTheFrameSize();
    void minimumFrameSizeHoldsWithoutAFrame();
    void messageBoxIsCentredOnTheScreen();
    void aWindowNeverFramedTakesTheFrameOfItsType();
};

void tst_FrameGeometry::clientGeometryLeavesTheFrameOutside_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("client");
    QTest::newRow("no frame") << QRect(162, 134, 700, 500) << QMargins()
                              << QRect(162, 134, 700, 500);
    QTest::newRow("openbox title and borders")
        << QRect(162, 134, 700, 500) << QMargins(1, 20, 1, 5) << QRect(163, 154, 698, 475);
    QTest::newRow("maximised, title only")
        << QRect(0, 0, 1024, 768) << QMargins(0, 19, 0, 0) << QRect(0, 19, 1024, 749);
    QTest::newRow("smallest viewer")
        << QRect(0, 0, 500, 300) << QMargins(1, 20, 1, 5) << QRect(1, 20, 498, 275);
    QTest::newRow("left of the screen")
        << QRect(-38, 134, 700, 500) << QMargins(4, 24, 4, 4) << QRect(-34, 158, 692, 472);
    QTest::newRow("frame larger than the bounds")
        << QRect(10, 10, 20, 10) << QMargins(4, 24, 4, 4) << QRect(14, 34, 12, 0);
}

void tst_FrameGeometry::clientGeometryLeavesTheFrameOutside()
{
    QFETCH(QRect, outer);
    QFETCH(QMargins, frame);
    QFETCH(QRect, client);
    QCOMPARE(clientSizeFor(outer.size(), frame), client.size());
    if (client.height() > 0)
        QCOMPARE(client.marginsAdded(frame), outer);
}

void tst_FrameGeometry::centredCornerDropsTheOddPixel_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("viewer on 1024 x 768")
        << QRect(0, 0, 1024, 768) << QSize(700, 500) << QPoint(162, 134);
    QTest::newRow("odd difference")
        << QRect(0, 0, 1024, 768) << QSize(297, 331) << QPoint(363, 218);
    QTest::newRow("second screen")
        << QRect(1024, 0, 800, 600) << QSize(700, 500) << QPoint(1074, 50);
    QTest::newRow("narrower than the window")
        << QRect(0, 0, 640, 480) << QSize(700, 500) << QPoint(-30, -10);
    QTest::newRow("odd and narrower")
        << QRect(0, 0, 640, 480) << QSize(703, 503) << QPoint(-31, -11);
}

void tst_FrameGeometry::centredCornerDropsTheOddPixel()
{
    QFETCH(QRect, area);
    QFETCH(QSize, outer);
    QFETCH(QPoint, corner);
    QCOMPARE(centredCorner(area, outer), corner);
}

void tst_FrameGeometry::boundsPutTheFrameCornerAtThePoint_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("before the window is shown") << false;
    QTest::newRow("while it is shown") << true;
}

// Offscreen windows have no frame of their own to lose: the client takes the
// whole size, and the frame Qt reports starts at the point.
void tst_FrameGeometry::boundsPutTheFrameCornerAtThePoint()
{
    QFETCH(bool, shownFirst);
    QWidget window;
    window.resize(300, 200);
    if (shownFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    setFrameBounds(&window, QRect(40, 60, 520, 310));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(40, 60));
    QCOMPARE(window.size(), QSize(520, 310));

    // The user moves it; nothing left over moves it back.
    window.move(5, 5);
    QTest::qWait(20);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(5, 5));
}

void tst_FrameGeometry::aNewerPlacementWins()
{
    QWidget window;
    window.resize(300, 200);
    centreFrameOnScreen(&window);
    placeFrame(&window, QPoint(70, 80));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(70, 80));
    QCOMPARE(window.size(), QSize(300, 200));
}

void tst_FrameGeometry::centringUsesTheFrameSize()
{
    QWidget window;
    window.resize(295, 310);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    centreFrameOnScreen(&window);
    QTest::qWait(20);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window.frameGeometry();
    QCOMPARE(frame.topLeft(), centredCorner(screen, frame.size()));
    QCOMPARE(window.size(), QSize(295, 310));
}

void tst_FrameGeometry::minimumFrameSizeHoldsWithoutAFrame()
{
    TForm form;
    form.setProperty("minimumFrameSize", QSize(500, 300));
    QCOMPARE(form.minimumFrameSize(), QSize(500, 300));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.minimumSize(), QSize(500, 300));
    form.resize(300, 100);
    QCOMPARE(form.size(), QSize(500, 300));

    form.setMinimumFrameSize(QSize(400, 250));
    QCOMPARE(form.minimumSize(), QSize(400, 250));
    form.resize(300, 100);
    QCOMPARE(form.size(), QSize(400, 250));
}

// The box settles its size only while it is being shown; it is centred by
// that size, and each time it is shown.
void tst_FrameGeometry::messageBoxIsCentredOnTheScreen()
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Bitrava"),
                                      QStringLiteral("Bis zum Ende durchsucht"), QMessageBox::Ok);
    centreFrameOnScreenWhenShown(box.get());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QString &text :
         {QStringLiteral("Bis zum Ende durchsucht"),
          QStringLiteral("A much longer message that makes the box a good deal wider")}) {
        box->setText(text);
        QRect shownAt;
        QTimer::singleShot(0, box.get(), [&] {
            shownAt = box->frameGeometry();
            box->accept();
        });
        box->exec();
        QVERIFY(shownAt.isValid());
        QCOMPARE(shownAt.topLeft(), centredCorner(screen, shownAt.size()));
    }
}

// Placed before it is first shown, as the end message is, by the frame the window manager
// gave the last window of its type, so that it is seen where it belongs.
void tst_FrameGeometry::aWindowNeverFramedTakesTheFrameOfItsType()
{
    QDialog framed;
    framed.resize(200, 100);
    framed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed));
    const QMargins frame = frameMarginsOf(&framed);
    QVERIFY(!frame.isNull());

    QDialog fresh;
    fresh.resize(150, 80);
    QVERIFY(frameMarginsOf(&fresh).isNull());
    placeFrame(&fresh, QPoint(40, 60));
    QCOMPARE(fresh.geometry().topLeft(), QPoint(40 + frame.left(), 60 + frame.top()));
    QCOMPARE(fresh.size(), QSize(150, 80));
}

QTEST_MAIN(tst_FrameGeometry)
#include "tst_framegeometry.moc"
