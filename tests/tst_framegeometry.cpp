// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"
#include "platform/framegeometry.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The offscreen platform puts a frame of 2 pixels on each side of every
// top-level window as soon as the window has a native window, and places
// windows where it is asked to at once.
class tst_FrameGeometry : public QObject
{
    Q_OBJECT
private slots:
    void centredCornerDropsTheOddPixel_data();
    void centredCornerDropsTheOddPixel();
    void boundsAreTheFrame_data();
    void boundsAreTheFrame();
    void aNewerPlacementWins();
    void aWindowIsFirstSeenWherePlaced_data();
    void aWindowIsFirstSeenWherePlaced();
    void centringUsesTheFrameSize();
    void minimumFrameSizeHoldsForTheFrame();
    void messageBoxIsCentredOnTheScreenByItsFrame();
};

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// Delivers what the window system and the program have queued, so that
// nothing left over can move a window afterwards.
void deliverPendingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// The frame a window has when it is first exposed: where the user first sees
// it.
class FirstExposure : public QObject
{
public:
    QRect frame;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && frame.isNull())
            frame = static_cast<QWindow *>(watched)->frameGeometry();
        return false;
    }
};

} // namespace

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

void tst_FrameGeometry::boundsAreTheFrame_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("before the window is shown") << false;
    QTest::newRow("while it is shown") << true;
}

void tst_FrameGeometry::boundsAreTheFrame()
{
    QFETCH(bool, shownFirst);
    QWidget window;
    window.resize(300, 200);
    if (shownFirst) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const QRect outer(40, 60, 520, 310);
    setFrameBounds(&window, outer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry(), outer);
    const QMargins frame = window.windowHandle()->frameMargins();
    QVERIFY(!frame.isNull());
    QCOMPARE(window.geometry(), outer.marginsRemoved(frame));

    // The user moves it; nothing left over moves it back.
    window.move(5, 5);
    deliverPendingEvents();
    QCOMPARE(window.frameGeometry(), QRect(QPoint(5, 5), outer.size()));
}

void tst_FrameGeometry::aNewerPlacementWins()
{
    QWidget window;
    window.resize(300, 200);
    centreFrameOnScreen(&window);
    placeFrame(&window, QPoint(70, 80));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    deliverPendingEvents();
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(70, 80));
    QCOMPARE(window.size(), QSize(300, 200));
}

void tst_FrameGeometry::aWindowIsFirstSeenWherePlaced_data()
{
    QTest::addColumn<QString>("placement");
    QTest::newRow("corner") << "corner";
    QTest::newRow("bounds") << "bounds";
    QTest::newRow("centre") << "centre";
}

// Placed before it is shown, a dialog is not first seen where Qt would put it
// (over its parent) and then moved.
void tst_FrameGeometry::aWindowIsFirstSeenWherePlaced()
{
    QFETCH(QString, placement);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QDialog dialog(&parent);
    dialog.resize(200, 100);
    QRect placed(30, 40, 220, 130);
    if (placement == QLatin1String("corner")) {
        placeFrame(&dialog, placed.topLeft());
        placed.setSize(dialog.size().grownBy(dialog.windowHandle()->frameMargins()));
    } else if (placement == QLatin1String("bounds")) {
        setFrameBounds(&dialog, placed);
    } else {
        centreFrameOnScreen(&dialog);
        placed.setSize(dialog.size().grownBy(dialog.windowHandle()->frameMargins()));
        placed.moveTopLeft(centredCorner(screenArea(), placed.size()));
    }
    // Installed after the placement's own, it hears of each event first.
    FirstExposure first;
    dialog.windowHandle()->installEventFilter(&first);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(first.frame, placed);
}

void tst_FrameGeometry::centringUsesTheFrameSize()
{
    QWidget window;
    window.resize(295, 310);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    centreFrameOnScreen(&window);
    deliverPendingEvents();
    const QRect frame = window.frameGeometry();
    QVERIFY(frame.size() != window.size());
    QCOMPARE(frame.topLeft(), centredCorner(screenArea(), frame.size()));
    QCOMPARE(window.size(), QSize(295, 310));
}

void tst_FrameGeometry::minimumFrameSizeHoldsForTheFrame()
{
    TForm form;
    form.setProperty("minimumFrameSize", QSize(500, 300));
    QCOMPARE(form.minimumFrameSize(), QSize(500, 300));
    // Nothing is known of a frame before the window is placed.
    QCOMPARE(form.minimumSize(), QSize(500, 300));

    form.setScreenCentered(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(300, 100);
    QTRY_COMPARE(form.frameGeometry().size(), QSize(500, 300));

    form.setMinimumFrameSize(QSize(400, 250));
    form.resize(300, 100);
    QTRY_COMPARE(form.frameGeometry().size(), QSize(400, 250));
}

// The box settles its size only while it is being shown; it is centred by
// that size, each time a message is shown.
void tst_FrameGeometry::messageBoxIsCentredOnTheScreenByItsFrame()
{
    for (const QString &text :
         {QStringLiteral("Bis zum Ende durchsucht"),
          QStringLiteral("A much longer message that makes the box a good deal wider")}) {
        QRect shownAt;
        QSize client;
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                deliverPendingEvents();
                shownAt = box->frameGeometry();
                client = box->size();
                box->accept();
            }
        });
        ShowMessage(text);
        QVERIFY(shownAt.isValid());
        QVERIFY(shownAt.size() != client);
        QCOMPARE(shownAt.topLeft(), centredCorner(screenArea(), shownAt.size()));
    }
}

QTEST_MAIN(tst_FrameGeometry)
#include "tst_framegeometry.moc"
