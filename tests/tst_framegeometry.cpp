// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/messagebox.h"
#include "platform/forms/form.h"
#include "platform/placement/framegeometry.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The offscreen platform puts a frame of 2 pixels on each side of every
// top-level window as soon as the window has a native window, and places
// windows where it is asked to at once. Here it has three screens side by
// side: the primary one of 1024 x 768, a projector of 640 x 480 and, right of
// it, one of 400 x 240 (as 800 x 480 at twice the size).
class tst_FrameGeometry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared. A slot ending in _data fills the
    // table for the test it is named after, which then runs once for each row.
    void centredCornerDropsTheOddPixel_data();
    void centredCornerDropsTheOddPixel();
    void boundsAreTheFrame_data();
    void boundsAreTheFrame();
    void aNewerPlacementWins();
    void aFormPlacedBeforeItsFirstShowingIsFirstSeenThere();
    void aWindowIsFirstSeenWherePlaced_data();
    void aWindowIsFirstSeenWherePlaced();
    void centringUsesTheFrameSize();
    void minimumFrameSizeHoldsForTheFrame();
    void messageBoxIsCentredOnTheScreenByItsFrame();
    void keptOnAreaMovesAndShrinksAsLittleAsNeeded_data();
    void keptOnAreaMovesAndShrinksAsLittleAsNeeded();
    void boundsGoOnTheScreenOfTheReference_data();
    void boundsGoOnTheScreenOfTheReference();
    void aWindowPlacedAcrossTwoScreensStaysOnOne_data();
    void aWindowPlacedAcrossTwoScreensStaysOnOne();
    void aFixedWindowLargerThanItsScreenShowsItsTitleBar();
    void messageBoxGoesOnTheScreenOfTheActiveWindow();
};

namespace {

// The full geometry of the primary screen, from which the centring tests work out the corner they
// expect.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// These must agree with the screens main() writes into its configuration. They touch without a
// gap: 0 to 1023, 1024 to 1663 and 1664 to 2063 across.
const QRect primaryScreen(0, 0, 1024, 768);
const QRect projector(1024, 0, 640, 480);
const QRect smallScreen(1664, 0, 400, 240);

// Tests with fixed positions on the second and third screen ask this first and skip when it is
// false, so that they don't fail on another platform or screen layout.
bool hasTheThreeScreens()
{
    QList<QRect> areas;
    const auto screens = QGuiApplication::screens();
    // The available area is compared, not the full one, so a panel taking up part of a screen
    // makes the answer false too.
    for (const QScreen *screen : screens)
        areas.append(screen->availableGeometry());
    // Lists are equal only with the same length and order, so the primary screen has to come
    // first.
    return areas == QList<QRect>{primaryScreen, projector, smallScreen};
}

// A window the user has put on a screen, shown there.
bool showOn(QWidget &window, const QRect &screen)
{
    // With the 20 pixel offset this size fits even the 400 x 240 screen, so the window lies wholly
    // on the one asked for.
    window.resize(200, 100);
    window.move(screen.topLeft() + QPoint(20, 20));
    window.show();
    // Exposure alone doesn't prove which screen the window is on, so this also waits until the
    // widget reports it. A timeout in either wait gives false, which callers check with QVERIFY.
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return window.screen()->geometry() == screen; });
}

// Delivers what the window system and the program have queued, so that
// nothing left over can move a window afterwards.
void deliverPendingEvents()
{
    // Posted events go first, then those of the window system. Handling these can post new events,
    // which the second call delivers.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// The frame a window has when it is first exposed: where the user first sees
// it.
class FirstExposure : public QObject
{
public:
    // Null until the first expose event, which is also how the filter knows that nothing has been
    // recorded yet.
    QRect frame;

protected:
    // The cast below holds only for a QWindow, so install this on a widget's windowHandle(), not
    // on the widget itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && frame.isNull())
            frame = static_cast<QWindow *>(watched)->frameGeometry();
        // The event goes on to the window; swallowing it would keep the window from learning that
        // it is exposed.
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
    // Half of 1024 - 297 = 727 is 363.5 and half of 768 - 331 = 437 is 218.5; both lose the half.
    QTest::newRow("odd difference")
        << QRect(0, 0, 1024, 768) << QSize(297, 331) << QPoint(363, 218);
    // The corner counts from the area's own origin: 1024 + (800 - 700) / 2 = 1074.
    QTest::newRow("second screen")
        << QRect(1024, 0, 800, 600) << QSize(700, 500) << QPoint(1074, 50);
    QTest::newRow("narrower than the window")
        << QRect(0, 0, 640, 480) << QSize(700, 500) << QPoint(-30, -10);
    // Negative differences are cut towards zero: 640 - 703 = -63 gives -31, and 480 - 503 = -23
    // gives -11. Rounding down would give -32 and -12.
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
    // In this row the window already has its native window and frame when the bounds are set; in
    // the other row it has not been shown yet.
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
    // With no frame margins, the outer and the client rectangle would be the same and the next
    // comparison would prove nothing.
    QVERIFY(!frame.isNull());
    // With 2 pixels on each side, the client area is 516 x 306 at (42, 62).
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
    // Both placements are made before the window is shown, so the centring must leave nothing
    // behind that takes effect later and overrides the corner.
    centreFrameOnScreen(&window);
    placeFrame(&window, QPoint(70, 80));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    deliverPendingEvents();
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(70, 80));
    // Placing by a corner moves the window and leaves its client size alone.
    QCOMPARE(window.size(), QSize(300, 200));
}

// A window centred by its definition and given its bounds before it is first shown (the
// viewer, opened on another screen) is mapped there, not first centred and then moved.
void tst_FrameGeometry::aFormPlacedBeforeItsFirstShowingIsFirstSeenThere()
{
    TForm form;
    form.setScreenCentered(true);
    form.resize(300, 200);
    const QRect outer(40, 60, 520, 310);
    // This has to come before the filter is installed: the test counts on the form having a
    // windowHandle() from here on, though it is not shown yet.
    setFrameBounds(&form, outer);
    FirstExposure first;
    form.windowHandle()->installEventFilter(&first);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Only the corner is compared for the first exposure; the whole frame is compared once the
    // queued events are through.
    QCOMPARE(first.frame.topLeft(), outer.topLeft());
    deliverPendingEvents();
    QCOMPARE(form.frameGeometry(), outer);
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
    // The size counts only for the "bounds" row. The other two rows keep the dialog's own size and
    // replace this one with that size plus the frame.
    QRect placed(30, 40, 220, 130);
    if (placement == QLatin1String("corner")) {
        placeFrame(&dialog, placed.topLeft());
        // The margins are read after the placement, since the test relies on that call for the
        // windowHandle(). 200 x 100 with 2 pixels on each side makes 204 x 104.
        placed.setSize(dialog.size().grownBy(dialog.windowHandle()->frameMargins()));
    } else if (placement == QLatin1String("bounds")) {
        setFrameBounds(&dialog, placed);
    } else {
        centreFrameOnScreen(&dialog);
        placed.setSize(dialog.size().grownBy(dialog.windowHandle()->frameMargins()));
        // For a frame of 204 x 104 on 1024 x 768 this is (410, 332).
        placed.moveTopLeft(centredCorner(screenArea(), placed.size()));
    }
    // Installed after the placement's own, it hears of each event first.
    FirstExposure first;
    dialog.windowHandle()->installEventFilter(&first);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // No events are delivered before this, as the first place seen is what matters, not where the
    // dialog ends up.
    QCOMPARE(first.frame, placed);
}

void tst_FrameGeometry::centringUsesTheFrameSize()
{
    QWidget window;
    // Sizes at which a mix-up shows: the frame of 299 x 314 belongs at (362, 227), while centring
    // by the client size would give (364, 229).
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
    // Set by name through the meta-object and read back through the getter, so this also covers
    // the declared property.
    form.setProperty("minimumFrameSize", QSize(500, 300));
    QCOMPARE(form.minimumFrameSize(), QSize(500, 300));
    // Nothing is known of a frame before the window is placed.
    QCOMPARE(form.minimumSize(), QSize(500, 300));

    form.setScreenCentered(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Asks for less than the minimum. The form must stop at a client size that makes 500 x 300
    // with the frame, 496 x 296 for 2 pixels a side.
    form.resize(300, 100);
    QTRY_COMPARE(form.frameGeometry().size(), QSize(500, 300));

    // Lowering the minimum on a shown form must also lift the old limit; otherwise the frame would
    // stay at 500 x 300.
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
        // Queued before the call because ShowMessage() doesn't return until the box is closed; the
        // timer fires while the box is open. The captured locals are therefore still alive when
        // the lambda runs.
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                deliverPendingEvents();
                shownAt = box->frameGeometry();
                client = box->size();
                // Closes the box, which lets ShowMessage() return and the test go on.
                box->accept();
            }
        });
        ShowMessage(text);
        // The rectangle stays invalid if the timer found no message box, so a box that never
        // appeared fails here.
        QVERIFY(shownAt.isValid());
        QVERIFY(shownAt.size() != client);
        QCOMPARE(shownAt.topLeft(), centredCorner(screenArea(), shownAt.size()));
    }
}

void tst_FrameGeometry::keptOnAreaMovesAndShrinksAsLittleAsNeeded_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    // The smallest size the frame may be shrunk to. Rows where it equals the frame's size stand
    // for windows that can only be moved.
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("kept");

    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("inside stays") << QRect(162, 134, 700, 500) << screen << QSize(700, 500)
                                  << QRect(162, 134, 700, 500);
    QTest::newRow("filling the area stays") << screen << screen << QSize(0, 0) << screen;
    // The right edge is brought back to the area's: 1024 - 300 = 724. The height position already
    // fits and stays.
    QTest::newRow("out on the right")
        << QRect(900, 100, 300, 200) << screen << QSize(300, 200) << QRect(724, 100, 300, 200);
    QTest::newRow("out at the bottom")
        << QRect(100, 700, 300, 200) << screen << QSize(300, 200) << QRect(100, 568, 300, 200);
    QTest::newRow("out above and left")
        << QRect(-50, -20, 300, 200) << screen << QSize(300, 200) << QRect(0, 0, 300, 200);
    QTest::newRow("below a panel at the top") << QRect(300, 10, 300, 200) << QRect(0, 30, 1024, 738)
                                              << QSize(300, 200) << QRect(300, 30, 300, 200);
    // Both directions are corrected at once: 1024 + 640 - 300 = 1364 across and 480 - 200 = 280
    // down.
    QTest::newRow("right of a second screen")
        << QRect(1500, 400, 300, 200) << projector << QSize(300, 200) << QRect(1364, 280, 300, 200);
    QTest::newRow("left of a second screen")
        << QRect(900, 100, 300, 200) << projector << QSize(300, 200) << QRect(1024, 100, 300, 200);
    QTest::newRow("larger shrinks to the area")
        << QRect(-94, -67, 700, 518) << QRect(0, 0, 512, 384) << QSize(500, 300)
        << QRect(0, 0, 512, 384);
    // Each direction is settled by itself: 700 is cut to 640 and moved to 0, while the height of
    // 300 fits and keeps its place at 100.
    QTest::newRow("one side larger shrinks that side")
        << QRect(-30, 100, 700, 300) << QRect(0, 0, 640, 480) << QSize(500, 300)
        << QRect(0, 100, 640, 300);
    // The minimum wins over the area, so the frame hangs out at the right and the bottom, with its
    // top left corner on the area.
    QTest::newRow("never below the minimum") << QRect(-190, -130, 700, 500) << QRect(0, 0, 320, 240)
                                             << QSize(500, 300) << QRect(0, 0, 500, 300);
    QTest::newRow("fixed and taller: the title bar on the area")
        << QRect(11, -45, 297, 331) << QRect(0, 0, 320, 240) << QSize(297, 331)
        << QRect(11, 0, 297, 331);
    QTest::newRow("fixed and wider: the left end on the area")
        << QRect(-40, 10, 700, 100) << QRect(0, 0, 640, 480) << QSize(700, 100)
        << QRect(0, 10, 700, 100);
    QTest::newRow("larger on a second screen")
        << QRect(900, -10, 700, 500) << smallScreen << QSize(500, 300) << QRect(1664, 0, 500, 300);
}

void tst_FrameGeometry::keptOnAreaMovesAndShrinksAsLittleAsNeeded()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QSize, minimum);
    QFETCH(QRect, kept);
    QCOMPARE(keptOnArea(frame, area, minimum), kept);
}

void tst_FrameGeometry::boundsGoOnTheScreenOfTheReference_data()
{
    QTest::addColumn<QRect>("referenceScreen");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("no reference: the primary screen") << QRect() << QRect(162, 134, 700, 500);
    QTest::newRow("on the primary screen") << primaryScreen << QRect(162, 134, 700, 500);
    // 700 x 500 doesn't fit 640 x 480, which is still above the minimum of 500 x 300, so the frame
    // fills the screen.
    QTest::newRow("on the projector, made to fit") << projector << projector;
    // 400 x 240 is below the minimum in both directions, so the frame keeps 500 x 300 and starts
    // at the screen's corner.
    QTest::newRow("on a small screen, at the minimum") << smallScreen << QRect(1664, 0, 500, 300);
}

void tst_FrameGeometry::boundsGoOnTheScreenOfTheReference()
{
    QFETCH(QRect, referenceScreen);
    QFETCH(QRect, bounds);
    if (!hasTheThreeScreens())
        QSKIP("needs the three screens of the offscreen platform");
    QWidget reference;
    if (referenceScreen.isValid())
        QVERIFY(showOn(reference, referenceScreen));
    TForm viewer;
    viewer.setMinimumFrameSize(QSize(500, 300));
    viewer.resize(300, 200);
    // The size asked for is that of the frame and replaces the 300 x 200 set before. A null
    // reference stands for the primary screen.
    centreFrameBoundsOnScreen(&viewer, QSize(700, 500),
                              referenceScreen.isValid() ? &reference : nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTRY_COMPARE(viewer.frameGeometry(), bounds);

    // Each placement goes by where the reference stands now.
    if (referenceScreen != projector) {
        QWidget other;
        QVERIFY(showOn(other, projector));
        // Asks for 700 x 500 again on a viewer already shown, so the result must not depend on
        // what the first placement cut it down to.
        centreFrameBoundsOnScreen(&viewer, QSize(700, 500), &other);
        QTRY_COMPARE(viewer.frameGeometry(), projector);
    }
}

void tst_FrameGeometry::aWindowPlacedAcrossTwoScreensStaysOnOne_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("kept");
    // 304 wide with its frame: most of it on the primary screen, or most on the projector.
    QTest::newRow("mostly on the primary screen") << QPoint(850, 100) << QPoint(720, 100);
    // From 950, 74 pixels lie on the primary screen and 230 on the projector, so the left edge
    // moves to 1024. From 850 it is 174 against 130, and the frame goes back to 1024 - 304 = 720.
    QTest::newRow("mostly on the projector") << QPoint(950, 100) << QPoint(1024, 100);
    // The frame is 204 high, so its top rises to 480 - 204 = 276; across it fits already.
    QTest::newRow("below the projector") << QPoint(1100, 600) << QPoint(1100, 276);
    // Touching no screen, it goes to the one nearest, the small one, in its bottom right corner:
    // 2064 - 304 = 1760 and 240 - 204 = 36.
    QTest::newRow("beyond every screen") << QPoint(2500, 900) << QPoint(1760, 36);
}

void tst_FrameGeometry::aWindowPlacedAcrossTwoScreensStaysOnOne()
{
    QFETCH(QPoint, corner);
    QFETCH(QPoint, kept);
    if (!hasTheThreeScreens())
        QSKIP("needs the three screens of the offscreen platform");
    QDialog dialog;
    // A fixed size rules out shrinking, so moving is the only way to keep the window on one
    // screen.
    dialog.setFixedSize(300, 200);
    placeFrame(&dialog, corner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_COMPARE(dialog.frameGeometry().topLeft(), kept);
    QCOMPARE(dialog.size(), QSize(300, 200));
}

void tst_FrameGeometry::aFixedWindowLargerThanItsScreenShowsItsTitleBar()
{
    if (!hasTheThreeScreens())
        QSKIP("needs the three screens of the offscreen platform");
    QWidget reference;
    QVERIFY(showOn(reference, smallScreen));
    QWidget window;
    window.setFixedSize(297, 331);
    // Across, 1664 + (400 - 301) / 2 gives 1713. Down, plain centring would put the top at -47,
    // out of sight, so it is held at 0.
    centreFrameOnScreen(&window, &reference);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Centred across, its top at the screen's: 301 x 335 with the frame.
    QTRY_COMPARE(window.frameGeometry(), QRect(1713, 0, 301, 335));
    QCOMPARE(window.size(), QSize(297, 331));
}

void tst_FrameGeometry::messageBoxGoesOnTheScreenOfTheActiveWindow()
{
    if (!hasTheThreeScreens())
        QSKIP("needs the three screens of the offscreen platform");
    QWidget working;
    QVERIFY(showOn(working, projector));
    working.activateWindow();
    // Activation arrives as an event, so the test waits for it; the box is to go by the window
    // that is active when ShowMessage() is called.
    QTRY_COMPARE(QApplication::activeWindow(), &working);
    QRect shownAt;
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            deliverPendingEvents();
            shownAt = box->frameGeometry();
            box->accept();
        }
    });
    ShowMessage(QStringLiteral("Bis zum Ende durchsucht"));
    QVERIFY(shownAt.isValid());
    QCOMPARE(shownAt.topLeft(), centredCorner(projector, shownAt.size()));
}

int main(int argc, char **argv)
{
    // The screens described above, for the offscreen platform the tests run on.
    QTemporaryFile screens;
    // Only the plain "offscreen" setting is extended. With any other value, or if the file can't
    // be opened, the platform stays as chosen and the tests needing three screens skip themselves
    // unless it has that same layout.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [
            {"name": "primary", "x": 0, "y": 0, "width": 1024, "height": 768},
            {"name": "projector", "x": 1024, "y": 0, "width": 640, "height": 480},
            {"name": "small", "x": 1664, "y": 0, "width": 400, "height": 240}]})");
        // Closing writes out what is buffered, so the platform can read it. The file itself
        // remains until the object is destroyed at the end of main().
        screens.close();
        // Has to be set before the QApplication is constructed, since that is when the platform
        // plugin is loaded with its options.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication application(argc, argv);
    tst_FrameGeometry test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_framegeometry.moc"
