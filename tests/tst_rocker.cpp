// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/definitionreader.h"
#include "platform/forms/scaleby.h"
#include "rocker/rockerl.h"
#include "rockershape.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

using R = TRockerL;

// The rockers of the converter window: vertical, normal, LED at the bottom.
const Shape mainWindowShape{R::rckNormal, R::rckVertical, true, false};
// The fields stand in the order size, kind, LED, LED at the left or top. The last one matters only
// to a shape with an LED: horizontalNoLed sets it and still has its halves where
// horizontalLedRight has them, at 5 to 18 and 20 to 34.
const Shape largeLedTop{R::rckLarge, R::rckVertical, true, true};
const Shape horizontalNoLed{R::rckNormal, R::rckHorizontal, false, true};
const Shape horizontalLedLeft{R::rckNormal, R::rckHorizontal, true, true};
const Shape horizontalLedRight{R::rckNormal, R::rckHorizontal, true, false};

// Collects what OnChange reports: entry n of senders belongs to entry n of states. The callback
// from recorder() holds a pointer to this object, so the log has to stay where it is and outlive
// the last change the rocker reports.
struct ChangeLog
{
    QList<bool> states;
    QList<QObject *> senders;
    TRckEvent recorder()
    {
        return [this](QObject *sender, bool state) {
            senders.append(sender);
            states.append(state);
        };
    }
};

// The states a spy on toggled() has seen, in order.
QList<bool> toggledStates(const QSignalSpy &spy)
{
    // Each entry of the spy is the argument list of one emission; toggled() carries the new state
    // as its first argument.
    QList<bool> states;
    for (const QList<QVariant> &arguments : spy)
        states.append(arguments.at(0).toBool());
    return states;
}

// Records the paint and mouse events a widget receives, mouse events with the buttons held.
class EventLog : public QObject
{
public:
    // The filter is installed on the watched widget without taking ownership of it. Qt drops a
    // filter when its object is destroyed, so counting ends with the scope of the log; some tests
    // use a block of their own for that.
    explicit EventLog(QWidget *watched) { watched->installEventFilter(this); }
    // Public and writable because a test may itself cause a paint, with grab() for instance, and
    // then has to put the count back.
    int paints = 0;
    QStringList mouse;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            ++paints;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto *m = static_cast<QMouseEvent *>(event);
            const char *kind = event->type() == QEvent::MouseMove            ? "move"
                               : event->type() == QEvent::MouseButtonRelease ? "release"
                                                                             : "press";
            mouse << QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(int(m->buttons()));
            break;
        }
        default:
            break;
        }
        // False lets the event go on to the widget, so that watching does not alter what the
        // rocker does with it.
        return false;
    }
};

// A shown window holding rockers, so that mouse events take Qt's whole route: from the
// window to the widget under the pointer, with Qt's implicit grab and double-click detection.
class Stage
{
public:
    // Large enough for two rockers side by side, at x 10 and x 60, and for bare window below them,
    // such as the point 50,150 that the capture test moves to.
    Stage() { m_window.resize(240, 160); }

    // The window owns the new rocker. Call this before show(): Qt leaves a child that is added to
    // a visible window hidden until it is shown itself, and a hidden rocker gets no mouse events.
    TRockerL *add(const QPoint &at)
    {
        auto *rocker = new TRockerL(&m_window);
        rocker->move(at);
        return rocker;
    }
    // Has to succeed before the mouse helpers are called, since windowHandle() is null until the
    // native window exists. The wait makes sure the window is on screen, and the tests check the
    // result with QVERIFY.
    bool show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    // Events are sent to the window and not to the widget, so a point within a rocker has to be
    // turned into window coordinates. The point 12,25 of a rocker at 10,10 becomes 22,35.
    QPoint at(const QWidget *widget, const QPoint &local) const
    {
        return widget->mapTo(&m_window, local);
    }
    void press(const QWidget *w, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(handle(), button, {}, at(w, p));
    }
    void release(const QWidget *w, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(handle(), button, {}, at(w, p));
    }
    void click(const QWidget *w, const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(handle(), button, {}, at(w, p));
    }
    void doubleClick(const QWidget *w, const QPoint &p)
    {
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, at(w, p));
    }
    void moveTo(const QWidget *w, const QPoint &p) { QTest::mouseMove(handle(), at(w, p)); }
    QWidget &window() { return m_window; }

private:
    QWindow *handle() { return m_window.windowHandle(); }
    QWidget m_window;
};

using Change = std::function<void(TRockerL &)>;

// Whether the rocker paints what a new control of the same look and state paints.
bool paintsLikeANewOne(TRockerL &rocker)
{
    // Builds the expected picture by carrying the properties that affect the look over to a
    // control made from scratch. Anything the rocker failed to recompose after a setter, a resize
    // or reading shows up as a difference between the two pictures. Call it with no reader active,
    // or the fresh control would be in the reading state too.
    TRockerL fresh;
    fresh.setSize(rocker.Size());
    fresh.setKind(rocker.Kind());
    fresh.setLED(rocker.LED());
    fresh.setLEDLeftTop(rocker.LEDLeftTop());
    fresh.setColorOff(rocker.ColorOff());
    fresh.setColorOn(rocker.ColorOn());
    fresh.setSwitch(rocker.Switch());
    // The rocker's own setting is wanted here, not isEnabled(), which is also false when only the
    // parent is disabled. Qt sets this attribute on a widget that was disabled explicitly.
    fresh.SetEnabled(!rocker.testAttribute(Qt::WA_ForceDisabled));
    return painted(rocker) == painted(fresh);
}

// The points along the middle of the rocker where a press toggles it in its current state.
QList<int> hitZone(const TRockerL &rocker)
{
    const bool vertical = rocker.Kind() == R::rckVertical;
    QList<int> zone;
    // The scan starts one pixel before the rocker and ends one pixel behind it, so a hit test that
    // reaches past the edges shows in the result. For a height of 58 it asks rows -1 to 58, at the
    // middle column 13.
    for (int a = -1; a <= (vertical ? rocker.height() : rocker.width()); ++a) {
        if (vertical ? rocker.HitTest(rocker.width() / 2, a)
                     : rocker.HitTest(a, rocker.height() / 2))
            zone.append(a);
    }
    return zone;
}

// The cursor shown over the widget, by its shape; "parent's" while it has none of its own.
QString cursorShown(const QWidget &widget)
{
    // This has to be asked first: cursor() of a widget without one of its own returns the
    // inherited cursor, which could not be told from one the rocker has set.
    if (!widget.testAttribute(Qt::WA_SetCursor))
        return QStringLiteral("parent's");
    switch (widget.cursor().shape()) {
    case Qt::ArrowCursor:
        return QStringLiteral("arrow");
    case Qt::PointingHandCursor:
        return QStringLiteral("hand");
    case Qt::CrossCursor:
        return QStringLiteral("cross");
    case Qt::IBeamCursor:
        return QStringLiteral("I-beam");
    default:
        // A shape without a name here appears as its number, so that a failed comparison still
        // tells which cursor was found.
        return QString::number(widget.cursor().shape());
    }
}

// Gives both rockers the main window's shape and logs, by name, every move and release that
// reaches them; with `showHeld` a move made with the left button held says so.
void logMovesAndReleases(QStringList &calls, TRockerL *first, TRockerL *second, bool showHeld)
{
    // The callbacks keep a reference to `calls`, which therefore has to outlive them, but a copy
    // of `name`, which ends with each turn of the loop. The logged coordinates are those of the
    // rocker that was called, so they can lie outside it while it holds the capture.
    for (TRockerL *rocker : {first, second}) {
        shape(*rocker, mainWindowShape);
        const QString name = rocker == first ? QStringLiteral("first") : QStringLiteral("second");
        rocker->OnMouseMove = [&calls, name, showHeld](QObject *, TShiftState shift, int x, int y) {
            const bool held = showHeld && (shift & ssLeft);
            calls << QStringLiteral("%1 move %2,%3%4")
                         .arg(name)
                         .arg(x)
                         .arg(y)
                         .arg(held ? " held" : "");
        };
        rocker->OnMouseUp = [&calls, name](QObject *, TMouseButton, TShiftState, int x, int y) {
            calls << QStringLiteral("%1 up %2,%3").arg(name).arg(x).arg(y);
        };
    }
}

} // namespace

// Registering these types lets them serve as columns of test data, which Qt Test hands over by
// meta type. The macro specialises a template in the global namespace and so has to stand outside
// the unnamed one.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(TMouseButton)

class tst_Rocker : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order of their declaration. A slot ending in _data is
    // no test but fills the table for the one named before the suffix, which then runs once for
    // each row; a renamed test needs its data slot renamed along with it.
    void newControlIsNormalVerticalMetalOffWithLedAtTop();
    void geometryFollowsSizeKindAndLed_data();
    void geometryFollowsSizeKindAndLed();
    void otherSizesEndWithTheTableSize_data();
    void otherSizesEndWithTheTableSize();
    void onChangeAndToggledFireOncePerChangeOfState();
    void toggledCanBeQueued();
    void newPictureIsOnScreenBeforeOnChangeAndToggled();
    void alwaysRespondCopiesAndRestoresCursorNormal();
    void cursorSettersOnlyStore();
    void settersRepaintOnlyAChangeAndPaintTheirLook_data();
    void settersRepaintOnlyAChangeAndPaintTheirLook();
    void setEnabledRepaintsOnlyAChangeAndKeepsItsOwnLook();
    void readingTakesStoredPropertiesThenLoaded_data();
    void readingTakesStoredPropertiesThenLoaded();
    void readingDrawsTheLookItEndsIn_data();
    void readingDrawsTheLookItEndsIn();
    void readingTakesStoredBoundsAsTheyStand();
    void afterReadingEveryChangeOfBoundsEndsWithTheTableSize_data();
    void afterReadingEveryChangeOfBoundsEndsWithTheTableSize();
    void readersFinishedOutOfOrderLeaveNoReaderBehind();
    void readWithNoWidthEndsWithTheTableSizeAndItsLook();

    void pressTogglesOnlyOnTheActiveHalf_data();
    void pressTogglesOnlyOnTheActiveHalf();
    void pointAfterToggleIsNoHitAndCursorIsNormal();
    void doubleClick_data();
    void doubleClick();
    void everyButtonToggles_data();
    void everyButtonToggles();
    void disabledOrHiddenControlIgnoresTheMouse_data();
    void disabledOrHiddenControlIgnoresTheMouse();
    void mouseCallbacksComeInOrder();
    void cursorFollowsTheHitZone_data();
    void cursorFollowsTheHitZone();
    void releasedCaptureHandsMovesToWhatLiesBeneath();
    void captureHoldsUntilTheFirstMoveWithoutToggle();
    void onlyALeftPressCaptures_data();
    void onlyALeftPressCaptures();

    void accessibleAsCheckableSwitch();
    void accessibleToggleGoesThroughTheSetter_data();
    void accessibleToggleGoesThroughTheSetter();
};

void tst_Rocker::newControlIsNormalVerticalMetalOffWithLedAtTop()
{
    TRockerL rocker;
    // The width of a normal rocker with the length that includes the LED, as in the row "normal"
    // of the geometry table: 26 by 58, against 26 by 39 without the LED.
    QCOMPARE(rocker.size(), QSize(26, 58));
    QVERIFY(!rocker.Checked());
    QCOMPARE(rocker.Switch(), R::rckOff);
    QCOMPARE(rocker.CursorNormal(), crArrow);
    QCOMPARE(rocker.CursorSwitch(), crHandPoint);
    QCOMPARE(rocker.Kind(), R::rckVertical);
    QCOMPARE(rocker.Size(), R::rckNormal);
    QCOMPARE(rocker.ColorOff(), R::rckMetal);
    QCOMPARE(rocker.ColorOn(), R::rckMetal);
    QVERIFY(rocker.LED());
    QVERIFY(rocker.LEDLeftTop());
    QVERIFY(!rocker.AlwaysRespond());
    QVERIFY(!rocker.EventOnLoad());
    QVERIFY(!rocker.OnChange);
    QCOMPARE(cursorShown(rocker), "parent's");
    QVERIFY(!rocker.isReading());
    // Half the face from where it begins below the LED: the off half runs from row 39 to
    // 5 rows short of the bottom.
    QList<int> offHalf;
    // Rows 39 to 53 are 15 rows, the length of the off half in the geometry table. With the LED at
    // the bottom the same half lies at 20 to 34: an LED at the top moves it down by the 19 rows
    // that the LED adds, 58 less 39.
    for (int row = 39; row <= 53; ++row)
        offHalf.append(row);
    QCOMPARE(hitZone(rocker), offHalf);
}

void tst_Rocker::geometryFollowsSizeKindAndLed_data()
{
    QTest::addColumn<R::TRckSize>("size");
    QTest::addColumn<R::TRckKind>("kind");
    QTest::addColumn<bool>("led");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<int>("onZone");
    QTest::addColumn<int>("offZone");
    struct Row
    {
        const char *name;
        R::TRckSize size;
        int shortSide, longSide, longWithLed, onZone, offZone;
    };
    // Each row gives the short side, the long side without and with LED, and the lengths of the
    // halves that toggle in the on and the off state. The off half is one pixel longer than the on
    // half in all three sizes.
    const Row rows[] = {{"large", R::rckLarge, 33, 51, 76, 20, 21},
                        {"normal", R::rckNormal, 26, 39, 58, 14, 15},
                        {"small", R::rckSmall, 20, 29, 44, 9, 10}};
    for (const Row &row : rows) {
        for (const bool led : {true, false}) {
            // The LED lengthens only the long side, and a horizontal rocker swaps the two sides.
            // "normal" thus gives 26 by 58 and 58 by 26 with LED, 26 by 39 and 39 by 26 without.
            const int length = led ? row.longWithLed : row.longSide;
            QTest::addRow("%s vertical%s", row.name, led ? " with LED" : "")
                << row.size << R::rckVertical << led << QSize(row.shortSide, length) << row.onZone
                << row.offZone;
            QTest::addRow("%s horizontal%s", row.name, led ? " with LED" : "")
                << row.size << R::rckHorizontal << led << QSize(length, row.shortSide) << row.onZone
                << row.offZone;
        }
    }
}

void tst_Rocker::geometryFollowsSizeKindAndLed()
{
    QFETCH(R::TRckSize, size);
    QFETCH(R::TRckKind, kind);
    QFETCH(bool, led);
    QFETCH(QSize, expected);
    QFETCH(int, onZone);
    QFETCH(int, offZone);
    // Both places are tried without an LED as well, where the setting must change neither the size
    // nor the lengths of the halves.
    for (const bool ledLeftTop : {true, false}) {
        TRockerL rocker;
        shape(rocker, {size, kind, led, ledLeftTop});
        QCOMPARE(rocker.size(), expected);
        // The halves a press toggles have their length by size wherever the LED is, and a
        // point of one is never a point of the other.
        const bool vertical = kind == R::rckVertical;
        const int along = vertical ? expected.height() : expected.width();
        // The state serves as the index, so its two values have to be 0 and 1. Sets suit the
        // comparison below: they give the number of points and tell whether the halves share one.
        // For the normal size that is 14 points while on and 15 while off.
        QSet<int> zones[2];
        for (const R::TRckSwitch state : {R::rckOff, R::rckOn}) {
            rocker.setSwitch(state);
            for (int a = -1; a <= along; ++a) {
                if (vertical ? rocker.HitTest(expected.width() / 2, a)
                             : rocker.HitTest(a, expected.height() / 2))
                    zones[state].insert(a);
            }
        }
        QCOMPARE(zones[R::rckOn].size(), onZone);
        QCOMPARE(zones[R::rckOff].size(), offZone);
        QVERIFY(!zones[R::rckOn].intersects(zones[R::rckOff]));
    }
}

void tst_Rocker::otherSizesEndWithTheTableSize_data()
{
    QTest::addColumn<int>("attempt");
    QTest::newRow("width 100") << 0;
    QTest::newRow("resize") << 1;
    QTest::newRow("geometry") << 2;
    QTest::newRow("window scaled by 2") << 3;
    QTest::newRow("window scaled by 1/2") << 4;
}

void tst_Rocker::otherSizesEndWithTheTableSize()
{
    QFETCH(int, attempt);
    // Both cases are needed because Qt sends the resize event of a hidden widget only when it is
    // shown. On a hidden form the fixed size therefore has to hold without waiting for that event.
    for (const bool shown : {false, true}) {
        QWidget form;
        form.resize(200, 200);
        auto *rocker = new TRockerL(&form);
        rocker->setKind(R::rckHorizontal);
        rocker->move(10, 20);
        if (shown) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        switch (attempt) {
        case 0:
            rocker->resize(100, rocker->height());
            break;
        case 1:
            rocker->resize(5, 300);
            break;
        case 2:
            rocker->setGeometry(30, 40, 10, 10);
            // Only the size is refused; the position that came in the same call is kept. The same
            // goes for scaling below, where 10,20 doubled becomes 20,40 while the size returns to
            // the table's.
            QCOMPARE(rocker->pos(), QPoint(30, 40));
            break;
        case 3:
            ScaleBy(&form, 2, 1);
            QCOMPARE(rocker->pos(), QPoint(20, 40));
            break;
        case 4:
            ScaleBy(&form, 1, 2);
            break;
        }
        // A normal horizontal rocker with LED. The picture is checked as well, since a size forced
        // back could leave behind pictures made for the refused one.
        QCOMPARE(rocker->size(), QSize(58, 26));
        QVERIFY(paintsLikeANewOne(*rocker));
    }
}

void tst_Rocker::onChangeAndToggledFireOncePerChangeOfState()
{
    TRockerL rocker;
    ChangeLog log;
    rocker.OnChange = log.recorder();
    QSignalSpy toggled(&rocker, &TRockerL::toggled);

    // The two setters are mixed on purpose: a state set through one has to count as unchanged for
    // the other as well. The second of two equal calls adds nothing to the log, so eight calls
    // leave four entries.
    rocker.setSwitch(R::rckOn);
    rocker.setSwitch(R::rckOn);
    QCOMPARE(log.states, QList<bool>{true});
    QCOMPARE(log.senders, QList<QObject *>{&rocker});
    QVERIFY(rocker.Checked());

    rocker.setChecked(false);
    QCOMPARE(log.states, (QList<bool>{true, false}));
    QCOMPARE(rocker.Switch(), R::rckOff);
    rocker.setChecked(false);
    QCOMPARE(log.states.size(), 2);

    rocker.setChecked(true);
    rocker.setChecked(true);
    QCOMPARE(log.states, (QList<bool>{true, false, true}));
    rocker.setSwitch(R::rckOff);
    QCOMPARE(log.states, (QList<bool>{true, false, true, false}));
    // toggled() has to report the same changes in the same order as OnChange, which the spy has
    // recorded independently of the callback.
    QCOMPARE(toggledStates(toggled), log.states);
}

void tst_Rocker::toggledCanBeQueued()
{
    TRockerL rocker;
    QObject receiver;
    QList<bool> received;
    const auto receive = [&](bool checked) { received << checked; };
    // A queued call carries its own copy of the argument and is delivered by the event loop. Both
    // changes are made before it runs, so true still has to arrive first although the rocker is
    // off by then.
    connect(&rocker, &TRockerL::toggled, &receiver, receive, Qt::QueuedConnection);
    rocker.setSwitch(R::rckOn);
    rocker.setChecked(false);
    QVERIFY(received.isEmpty());
    QTRY_COMPARE(received, (QList<bool>{true, false}));
}

void tst_Rocker::newPictureIsOnScreenBeforeOnChangeAndToggled()
{
    QWidget form;
    form.resize(100, 100);
    auto *rocker = new TRockerL(&form);
    rocker->move(10, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Lets the paints that come with showing the window finish, so that the counter installed next
    // starts from a rocker that is fully drawn.
    QCoreApplication::processEvents();

    EventLog events(rocker);

    // What each listener finds: the paints so far and whether the LED on screen is green.
    QStringList seen;
    const auto look = [&](const char *listener) {
        const int paints = events.paints;
        // Column 13 is the middle of the 26 pixels, and row 15 lies in the LED, which a new
        // control has at the top. The colour shows whether the picture is already that of the new
        // state when the listener runs.
        const QColor led = rocker->grab().toImage().pixelColor(13, 15);
        // The grab paints too; only the setter's repaint counts.
        events.paints = paints;
        seen << QStringLiteral("%1: %2 paint, %3")
                    .arg(QLatin1String(listener))
                    .arg(paints)
                    .arg(led.green() > led.red() ? "green" : "red");
    };
    rocker->OnChange = [&](QObject *, bool) { look("OnChange"); };
    connect(rocker, &TRockerL::toggled, rocker, [&] { look("toggled"); });
    rocker->setSwitch(R::rckOn);
    // One paint at the first listener means that the setter painted at once and not through the
    // event loop. Still one at the second means that nothing was painted between the two, and the
    // order of the entries puts OnChange before toggled().
    QCOMPARE(seen, (QStringList{"OnChange: 1 paint, green", "toggled: 1 paint, green"}));
}

void tst_Rocker::alwaysRespondCopiesAndRestoresCursorNormal()
{
    TRockerL rocker;
    // A cursor other than the constructor's crArrow, so that getting the saved one back can be
    // told from falling back to the default.
    rocker.setCursorNormal(crIBeam);
    rocker.setAlwaysRespond(true);
    // Turning AlwaysRespond on saves CursorNormal and puts CursorSwitch in its place, which is the
    // hand a new control starts with.
    QCOMPARE(rocker.CursorNormal(), crHandPoint);

    // A second time changes nothing, so the saved cursor is not overwritten.
    rocker.setAlwaysRespond(true);
    rocker.setAlwaysRespond(false);
    QCOMPARE(rocker.CursorNormal(), crIBeam);

    // A CursorNormal given while AlwaysRespond is on is lost when it goes off again; a later
    // CursorSwitch does not reach the copy.
    rocker.setAlwaysRespond(true);
    rocker.setCursorSwitch(crCross);
    QCOMPARE(rocker.CursorNormal(), crHandPoint);
    rocker.setCursorNormal(crHelp);
    rocker.setAlwaysRespond(false);
    QCOMPARE(rocker.CursorNormal(), crIBeam);
    QCOMPARE(rocker.CursorSwitch(), crCross);
}

void tst_Rocker::cursorSettersOnlyStore()
{
    QWidget form;
    form.resize(80, 80);
    auto *rocker = new TRockerL(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Paints still pending from showing the form have to be through before the counter is
    // installed. The events processed after the setters would otherwise deliver them and spoil the
    // expected count of 0.
    QCoreApplication::processEvents();
    const QImage before = painted(*rocker);
    EventLog events(rocker);
    rocker->setCursorNormal(crCross);
    rocker->setCursorSwitch(crHelp);
    rocker->setCursorSwitch(crHelp);
    QCoreApplication::processEvents();
    QCOMPARE(events.paints, 0);
    QCOMPARE(rocker->CursorNormal(), crCross);
    QCOMPARE(rocker->CursorSwitch(), crHelp);
    // Storing a cursor does not apply it: the widget still has none of its own. As the mouse tests
    // show, the rocker sets it when the pointer moves over it or a press toggles it.
    QCOMPARE(cursorShown(*rocker), "parent's");
    QCOMPARE(painted(*rocker), before);
}

void tst_Rocker::settersRepaintOnlyAChangeAndPaintTheirLook_data()
{
    // Each change in the state whose picture it alters.
    QTest::addColumn<R::TRckSwitch>("state");
    // The lambdas below are wrapped in Change explicitly because a row has to supply exactly the
    // type of its column; a bare lambda has a type of its own and would not match.
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("paints");
    QTest::newRow("ColorOn same") << R::rckOn
                                  << Change([](TRockerL &r) { r.setColorOn(R::rckMetal); }) << 0;
    QTest::newRow("ColorOn other")
        << R::rckOn << Change([](TRockerL &r) { r.setColorOn(R::rckRed); }) << 1;
    QTest::newRow("ColorOff same")
        << R::rckOff << Change([](TRockerL &r) { r.setColorOff(R::rckMetal); }) << 0;
    QTest::newRow("ColorOff other")
        << R::rckOff << Change([](TRockerL &r) { r.setColorOff(R::rckAqua); }) << 1;
    QTest::newRow("Switch same") << R::rckOff << Change([](TRockerL &r) { r.setSwitch(R::rckOff); })
                                 << 0;
    QTest::newRow("Switch other") << R::rckOff << Change([](TRockerL &r) { r.setSwitch(R::rckOn); })
                                  << 1;
    QTest::newRow("Kind same") << R::rckOff
                               << Change([](TRockerL &r) { r.setKind(R::rckVertical); }) << 0;
    QTest::newRow("Kind other") << R::rckOff
                                << Change([](TRockerL &r) { r.setKind(R::rckHorizontal); }) << 1;
    QTest::newRow("Size same") << R::rckOff << Change([](TRockerL &r) { r.setSize(R::rckNormal); })
                               << 0;
    // A change of size both resizes the rocker and alters its picture, yet it may cost no more
    // than one paint before the setter returns.
    QTest::newRow("Size smaller") << R::rckOff
                                  << Change([](TRockerL &r) { r.setSize(R::rckSmall); }) << 1;
    QTest::newRow("Size larger") << R::rckOff << Change([](TRockerL &r) { r.setSize(R::rckLarge); })
                                 << 1;
    QTest::newRow("LED same") << R::rckOff << Change([](TRockerL &r) { r.setLED(true); }) << 0;
    QTest::newRow("LED other") << R::rckOff << Change([](TRockerL &r) { r.setLED(false); }) << 1;
    QTest::newRow("LEDLeftTop same")
        << R::rckOff << Change([](TRockerL &r) { r.setLEDLeftTop(true); }) << 0;
    QTest::newRow("LEDLeftTop other")
        << R::rckOff << Change([](TRockerL &r) { r.setLEDLeftTop(false); }) << 1;
    QTest::newRow("AlwaysRespond")
        << R::rckOff << Change([](TRockerL &r) { r.setAlwaysRespond(true); }) << 0;
    QTest::newRow("moved") << R::rckOff << Change([](TRockerL &r) { r.move(40, 40); }) << 0;
    // A change of Enabled is repainted later, from the event loop.
    QTest::newRow("Enabled same") << R::rckOff << Change([](TRockerL &r) { r.SetEnabled(true); })
                                  << 0;
    QTest::newRow("Enabled other")
        << R::rckOff << Change([](TRockerL &r) { r.SetEnabled(false); }) << 0;
    // QWidget::setEnabled is not virtual, so a call through the base class runs QWidget's own
    // function. The look has to follow all the same, which the comparison with a new control
    // checks afterwards.
    QTest::newRow("setEnabled through QWidget")
        << R::rckOff << Change([](TRockerL &r) { static_cast<QWidget &>(r).setEnabled(false); })
        << 0;
    // What uic writes for a rocker that its definition disables.
    QTest::newRow("setEnabled as uic calls it")
        << R::rckOff << Change([](TRockerL &r) { r.setEnabled(false); }) << 0;
}

void tst_Rocker::settersRepaintOnlyAChangeAndPaintTheirLook()
{
    QFETCH(R::TRckSwitch, state);
    QFETCH(Change, change);
    QFETCH(int, paints);
    QWidget form;
    form.resize(100, 100);
    auto *rocker = new TRockerL(&form);
    rocker->move(10, 10);
    // Set before the form is shown and before the counter exists, so that this change of state
    // does not count as a paint of the change under test.
    rocker->setSwitch(state);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    {
        EventLog events(rocker);
        // No events are processed in between: only a repaint paints before the setter returns.
        change(*rocker);
        QCOMPARE(events.paints, paints);
    }
    // Covers the rows with 0 paints too: a change that is painted later, such as Enabled, must
    // already be part of the look the rocker would paint now.
    QVERIFY(paintsLikeANewOne(*rocker));
}

void tst_Rocker::setEnabledRepaintsOnlyAChangeAndKeepsItsOwnLook()
{
    QWidget form;
    form.resize(80, 80);
    auto *rocker = new TRockerL(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    {
        // The same value repaints nothing, not even later.
        EventLog events(rocker);
        rocker->SetEnabled(true);
        // An update that was merely scheduled would be delivered here, so a count of 0 afterwards
        // means that nothing was scheduled either.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(events.paints, 0);
    }
    QVERIFY(paintsLikeANewOne(*rocker));
    {
        // A change is repainted from the event loop.
        EventLog events(rocker);
        rocker->SetEnabled(false);
        // The count is still 0 right after the call and reaches 1 once the event loop has run: the
        // change is scheduled and not painted on the spot, unlike a change of colour or state.
        QCOMPARE(events.paints, 0);
        QTRY_COMPARE(events.paints, 1);
    }
    QVERIFY(!rocker->isEnabled());
    QVERIFY(paintsLikeANewOne(*rocker));
    const QImage greyFace = painted(*rocker);

    // A disabled parent leaves the control's own look alone.
    rocker->SetEnabled(true);
    const QImage colourFace = painted(*rocker);
    QVERIFY(colourFace != greyFace);
    // Disabling the form makes isEnabled() false for the rocker, too, but does not touch its own
    // setting. The face follows that setting, so it has to keep its colours although the control
    // takes no input.
    form.setEnabled(false);
    QVERIFY(!rocker->isEnabled());
    QCOMPARE(painted(*rocker), colourFace);
    form.setEnabled(true);
    QCOMPARE(painted(*rocker), colourFace);
    // Nor does enabling or disabling the parent of a control that is disabled itself.
    rocker->SetEnabled(false);
    form.setEnabled(false);
    form.setEnabled(true);
    QVERIFY(!rocker->isEnabled());
    QCOMPARE(painted(*rocker), greyFace);
    // Enabled again through a QWidget pointer, the control takes on its colours once more.
    static_cast<QWidget *>(rocker)->setEnabled(true);
    QCOMPARE(painted(*rocker), colourFace);
}

void tst_Rocker::readingTakesStoredPropertiesThenLoaded_data()
{
    QTest::addColumn<R::TRckSwitch>("stored");
    QTest::addColumn<bool>("eventOnLoad");
    QTest::addColumn<QList<bool>>("changes");
    // With EventOnLoad the stored state is reported exactly once when reading ends, even if it is
    // off and so equal to what the constructor set. Without it nothing is reported, even if the
    // stored state is on.
    QTest::newRow("off") << R::rckOff << false << QList<bool>{};
    QTest::newRow("on") << R::rckOn << false << QList<bool>{};
    QTest::newRow("off, event on load") << R::rckOff << true << QList<bool>{false};
    QTest::newRow("on, event on load") << R::rckOn << true << QList<bool>{true};
}

void tst_Rocker::readingTakesStoredPropertiesThenLoaded()
{
    QFETCH(R::TRckSwitch, stored);
    QFETCH(bool, eventOnLoad);
    QFETCH(QList<bool>, changes);
    QWidget form;
    ChangeLog log;
    TRockerL *rocker = nullptr;
    {
        // A control made while a reader is active is in the reading state until finish(). The
        // reader therefore has to exist before the rocker is constructed.
        TDefinitionReader reader;
        // What uic writes for a rocker of the converter window: the base properties, the
        // control's own in stored order, then the definition's binding of OnChange.
        rocker = new TRockerL(&form);
        QVERIFY(rocker->isReading());
        rocker->setGeometry(QRect(8, 16, 26, 58));
        rocker->setColorOff(R::rckMetal);
        rocker->setCursorNormal(crHandPoint);
        rocker->setCursorSwitch(crHandPoint);
        rocker->setAlwaysRespond(true);
        rocker->setColorOn(R::rckMetal);
        rocker->setEventOnLoad(eventOnLoad);
        rocker->setSwitch(stored);
        rocker->setLEDLeftTop(false);
        rocker->setSize(R::rckNormal);
        rocker->setKind(R::rckVertical);
        rocker->setLED(true);
        rocker->OnChange = log.recorder();
        // The spy is attached after the stored state is set, just as OnChange is bound after it.
        // Whatever the two receive can thus only come from the end of reading.
        QSignalSpy toggled(rocker, &TRockerL::toggled);
        QCoreApplication::processEvents();
        QVERIFY(log.states.isEmpty());
        reader.finish();
        QCOMPARE(log.states, changes);
        QCOMPARE(toggledStates(toggled), changes);
    }
    // The reader has been destroyed by now. Its end after finish() must not report the stored
    // state a second time.
    QCOMPARE(log.states, changes);
    QVERIFY(!rocker->isReading());
    QCOMPARE(rocker->Switch(), stored);
    QCOMPARE(rocker->geometry(), QRect(8, 16, 26, 58));
    // The picture is that of the stored state.
    const QImage picture = painted(*rocker);
    // The definition puts the LED at the bottom, where it takes up the last 19 of the 58 rows, 39
    // to 57. Row 45 lies within it, and the LED is green when on and red when off.
    const QColor led = picture.pixelColor(13, 45);
    QCOMPARE(led.green() > led.red(), stored == R::rckOn);
    // From now on the fixed size holds, on a hidden form too.
    rocker->resize(100, 100);
    QCOMPARE(rocker->size(), QSize(26, 58));
}

void tst_Rocker::readingDrawsTheLookItEndsIn_data()
{
    QTest::addColumn<Change>("stored");
    QTest::newRow("as constructed") << Change([](TRockerL &) {});
    QTest::newRow("LED at the bottom, on") << Change([](TRockerL &r) {
        r.setLEDLeftTop(false);
        r.setSwitch(R::rckOn);
    });
    QTest::newRow("large, horizontal, coloured") << Change([](TRockerL &r) {
        r.setColorOff(R::rckRed);
        r.setColorOn(R::rckGreen);
        r.setSize(R::rckLarge);
        r.setKind(R::rckHorizontal);
    });
    QTest::newRow("small, no LED, on") << Change([](TRockerL &r) {
        r.setSwitch(R::rckOn);
        r.setSize(R::rckSmall);
        r.setLED(false);
    });
    QTest::newRow("disabled") << Change([](TRockerL &r) {
        r.setSwitch(R::rckOn);
        r.setEnabled(false);
    });
}

void tst_Rocker::readingDrawsTheLookItEndsIn()
{
    QFETCH(Change, stored);
    // A control never read composes with each setter.
    TRockerL plain;
    stored(plain);
    QWidget form;
    TRockerL *rocker = nullptr;
    {
        TDefinitionReader reader;
        rocker = new TRockerL(&form);
        // The stored bounds are the table's size, so that reading ends without a resize.
        rocker->setGeometry(QRect(QPoint(4, 4), plain.size()));
        // The same setters in the same order as on the plain control. Picture, size and zone have
        // to agree at the end, whether the work is done with each setter or left to the end of
        // reading.
        stored(*rocker);
        reader.finish();
    }
    QCOMPARE(rocker->size(), plain.size());
    QCOMPARE(painted(*rocker), painted(plain));
    QCOMPARE(hitZone(*rocker), hitZone(plain));
    QVERIFY(paintsLikeANewOne(*rocker));
}

void tst_Rocker::readingTakesStoredBoundsAsTheyStand()
{
    QWidget form;
    form.resize(200, 200);
    TDefinitionReader reader;
    auto *rocker = new TRockerL(&form);
    rocker->setGeometry(QRect(4, 4, 40, 70));
    // State and colour have no part in the geometry, so setting them while reading must leave the
    // bounds alone. The position and size checked below are those of the last call.
    rocker->setSwitch(R::rckOn);
    rocker->setColorOff(R::rckRed);
    rocker->resize(30, 20);
    QCOMPARE(rocker->geometry(), QRect(4, 4, 30, 20));
    rocker->setGeometry(QRect(4, 4, 40, 70));
    QCOMPARE(rocker->size(), QSize(40, 70));
    auto *large = new TRockerL(&form);
    large->setGeometry(QRect(60, 4, 26, 58));
    // A stored Size other than the constructor's works the geometry out again.
    large->setSize(R::rckLarge);
    QCOMPARE(large->size(), QSize(33, 76));
    // Working the geometry out once does not fix it: while reading goes on, later bounds are again
    // taken as they come.
    large->resize(50, 50);
    QCOMPARE(large->size(), QSize(50, 50));
    // One call ends reading for both controls. Each gets the size that belongs to its own
    // properties: 40 by 70 becomes 26 by 58, and 50 by 50 becomes 33 by 76.
    reader.finish();
    QCOMPARE(rocker->size(), QSize(26, 58));
    QCOMPARE(large->size(), QSize(33, 76));
}

void tst_Rocker::afterReadingEveryChangeOfBoundsEndsWithTheTableSize_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("attempt");
    for (const bool shown : {false, true}) {
        const char *form = shown ? "shown" : "hidden";
        // Attempt 0 matches no case of the switch in the test. It checks that the end of reading
        // alone brings the table's size, with no later change of bounds to set it off.
        QTest::addRow("%s, nothing", form) << shown << 0;
        QTest::addRow("%s, resize", form) << shown << 1;
        QTest::addRow("%s, move", form) << shown << 2;
        QTest::addRow("%s, geometry", form) << shown << 3;
        QTest::addRow("%s, window scaled", form) << shown << 4;
    }
}

void tst_Rocker::afterReadingEveryChangeOfBoundsEndsWithTheTableSize()
{
    QFETCH(bool, shown);
    QFETCH(int, attempt);
    QWidget form;
    form.resize(200, 200);
    TRockerL *rocker = nullptr;
    {
        TDefinitionReader reader;
        rocker = new TRockerL(&form);
        // Differs from the table's 26 by 58 in both directions, so that the end of reading has
        // something to correct. Attempt 3 gives the same size once more afterwards, when it is no
        // longer accepted.
        rocker->setGeometry(QRect(4, 4, 40, 70));
        rocker->setSwitch(R::rckOn);
        reader.finish();
    }
    // The form is shown only after reading has ended, so the size is corrected while the rocker is
    // still hidden, and showing it must not bring the stored size back.
    if (shown) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    switch (attempt) {
    case 1:
        rocker->resize(100, 100);
        break;
    case 2:
        rocker->move(10, 10);
        break;
    case 3:
        rocker->setGeometry(QRect(10, 10, 40, 70));
        break;
    case 4:
        ScaleBy(&form, 3, 2);
        break;
    }
    QCOMPARE(rocker->size(), QSize(26, 58));
    // The pictures fit the table's size, as those of a control that was never read do.
    TRockerL plain;
    plain.setSwitch(R::rckOn);
    QCOMPARE(painted(*rocker), painted(plain));
}

void tst_Rocker::readersFinishedOutOfOrderLeaveNoReaderBehind()
{
    QWidget form;
    // Held by pointer so that the readers can be ended and destroyed in an order of the test's
    // choosing; plain locals would always go in the reverse order of their construction.
    auto outer = std::make_unique<TDefinitionReader>();
    auto middle = std::make_unique<TDefinitionReader>();
    auto inner = std::make_unique<TDefinitionReader>();
    // The middle reader ends first: controls still go to the innermost one, and once that
    // ends, to the outer one.
    middle->finish();
    middle.reset();
    // Goes to the inner reader, the newest one still active. That it leaves the reading state when
    // `inner` finishes, while `outer` goes on, shows which reader it belonged to.
    auto *first = new TRockerL(&form);
    QVERIFY(first->isReading());
    inner->finish();
    QVERIFY(!first->isReading());
    // With the middle and the inner reader ended, only the outer one is left to take this control.
    auto *second = new TRockerL(&form);
    QVERIFY(second->isReading());
    // The outer reader ends while a newer one is being read.
    auto last = std::make_unique<TDefinitionReader>();
    // Ends the controls of the outer reader only. `last` stays active although it was made later
    // and is still there to take the third control.
    outer->finish();
    QVERIFY(!second->isReading());
    outer.reset();
    auto *third = new TRockerL(&form);
    QVERIFY(third->isReading());
    last->finish();
    QVERIFY(!third->isReading());
    inner.reset();
    last.reset();
    // All four readers have finished and are gone, so a new control has to start outside the
    // reading state, as it would if there had never been a reader.
    const TRockerL after(&form);
    QVERIFY(!after.isReading());
}

void tst_Rocker::readWithNoWidthEndsWithTheTableSizeAndItsLook()
{
    QWidget form;
    TRockerL *rocker = nullptr;
    {
        TDefinitionReader reader;
        rocker = new TRockerL(&form);
        // A width of 0 leaves nothing to draw on while the colour and the enabled state are read.
        // The picture has to be made complete when reading ends and the rocker gets its 26 by 58.
        rocker->setGeometry(QRect(0, 0, 0, 58));
        rocker->setColorOff(R::rckRed);
        rocker->SetEnabled(false);
        QCOMPARE(rocker->width(), 0);
        reader.finish();
    }
    QCOMPARE(rocker->size(), QSize(26, 58));
    QVERIFY(paintsLikeANewOne(*rocker));
    TRockerL plain;
    // Colour and the enabled state do not affect the hit test, so the zone is that of a new
    // control in the off state, rows 39 to 53.
    QCOMPARE(hitZone(*rocker), hitZone(plain));
}

void tst_Rocker::pressTogglesOnlyOnTheActiveHalf_data()
{
    QTest::addColumn<Shape>("form");
    QTest::addColumn<R::TRckSwitch>("state");
    QTest::addColumn<int>("along");
    QTest::addColumn<bool>("toggles");
    const struct
    {
        const char *name;
        Shape form;
        // First and last position of each half along the long side. For the normal shapes without
        // an LED in front of the face, the on half ends at 18 and the off half begins at 20, so 19
        // toggles in neither state.
        int offFirst, offLast, onFirst, onLast;
    } shapes[] = {
        {"main window", mainWindowShape, 20, 34, 5, 18},
        {"large LED top", largeLedTop, 51, 71, 30, 49},
        {"horizontal no LED", horizontalNoLed, 20, 34, 5, 18},
        {"horizontal LED left", horizontalLedLeft, 39, 53, 24, 37},
        {"horizontal LED right", horizontalLedRight, 20, 34, 5, 18},
    };
    for (const auto &s : shapes) {
        // Tests both ends of the half from either side. For "main window" in the off state these
        // are 19, 20, 34 and 35, of which only 20 and 34 toggle.
        for (const int a : {s.offFirst - 1, s.offFirst, s.offLast, s.offLast + 1})
            QTest::addRow("%s off at %d", s.name, a)
                << s.form << R::rckOff << a << (a >= s.offFirst && a <= s.offLast);
        for (const int a : {s.onFirst - 1, s.onFirst, s.onLast, s.onLast + 1})
            QTest::addRow("%s on at %d", s.name, a)
                << s.form << R::rckOn << a << (a >= s.onFirst && a <= s.onLast);
    }
    // Points well away from the ends: on the frame, the LED, the separator and the half that is
    // not active. Row 28 of the main window's rocker would toggle it while off, but not while on.
    QTest::newRow("main window off, frame") << mainWindowShape << R::rckOff << 1 << false;
    QTest::newRow("main window off, LED") << mainWindowShape << R::rckOff << 45 << false;
    QTest::newRow("main window on, LED") << mainWindowShape << R::rckOn << 45 << false;
    QTest::newRow("main window on, light half") << mainWindowShape << R::rckOn << 28 << false;
    QTest::newRow("large on, LED") << largeLedTop << R::rckOn << 12 << false;
    QTest::newRow("large off, bottom frame") << largeLedTop << R::rckOff << 74 << false;
    QTest::newRow("LED left on, LED") << horizontalLedLeft << R::rckOn << 12 << false;
    QTest::newRow("LED left off, separator") << horizontalLedLeft << R::rckOff << 21 << false;
    QTest::newRow("LED right off, LED") << horizontalLedRight << R::rckOff << 45 << false;
    QTest::newRow("LED right on, light half") << horizontalLedRight << R::rckOn << 28 << false;
}

void tst_Rocker::pressTogglesOnlyOnTheActiveHalf()
{
    QFETCH(Shape, form);
    QFETCH(R::TRckSwitch, state);
    QFETCH(int, along);
    QFETCH(bool, toggles);
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(20, 20));
    shape(*rocker, form);
    rocker->setSwitch(state);
    ChangeLog log;
    rocker->OnChange = log.recorder();
    QVERIFY(stage.show());

    const bool vertical = form.kind == R::rckVertical;
    const int across = vertical ? rocker->width() : rocker->height();
    // The first, the middle and the last pixel across the rocker: the active half reaches over the
    // whole short side, so the result may depend only on the position along the long one.
    for (const int other : {0, across / 2, across - 1}) {
        const QPoint point = vertical ? QPoint(other, along) : QPoint(along, other);
        // The previous click may have toggled the rocker, so the state is put back for every
        // point. This can itself report a change, which is why the log is cleared after it and not
        // before.
        rocker->setSwitch(state);
        log.states.clear();
        // Has to be asked before the click. A press that toggles moves the active half away from
        // the point, and the answer would then be no.
        QCOMPARE(rocker->HitTest(point.x(), point.y()), toggles);
        stage.click(rocker, point);
        QCOMPARE(rocker->Switch() != state, toggles);
        QCOMPARE(log.states.size(), toggles ? 1 : 0);
    }
}

void tst_Rocker::pointAfterToggleIsNoHitAndCursorIsNormal()
{
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(10, 10));
    shape(*rocker, mainWindowShape);
    rocker->setCursorNormal(crIBeam);
    QVERIFY(stage.show());
    // Row 25 lies in the off half, 20 to 34. Once the press has switched the rocker on, rows 5 to
    // 18 are the active half, so the same point is no longer a hit.
    const QPoint point(12, 25);
    QVERIFY(rocker->HitTest(point.x(), point.y()));
    stage.press(rocker, point);
    QCOMPARE(rocker->Switch(), R::rckOn);
    QVERIFY(!rocker->HitTest(point.x(), point.y()));
    // The pointer has not moved since the press, so the toggle itself has to bring the cursor up
    // to date.
    QCOMPARE(cursorShown(*rocker), "I-beam");
    stage.release(rocker, point);
    QCOMPARE(rocker->Switch(), R::rckOn);
}

void tst_Rocker::doubleClick_data()
{
    QTest::addColumn<bool>("alwaysRespond");
    QTest::addColumn<QList<bool>>("changes");
    // The first press at row 25 switches the rocker on and makes rows 5 to 18 the active half, so
    // the second press at the same point does nothing. With AlwaysRespond the point does not
    // matter, and the second press switches it off again.
    QTest::newRow("on the active half") << false << QList<bool>{true};
    QTest::newRow("always respond") << true << QList<bool>{true, false};
}

void tst_Rocker::doubleClick()
{
    QFETCH(bool, alwaysRespond);
    QFETCH(QList<bool>, changes);
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(10, 10));
    shape(*rocker, mainWindowShape);
    rocker->setAlwaysRespond(alwaysRespond);
    ChangeLog log;
    rocker->OnChange = log.recorder();
    QList<TShiftState> presses;
    rocker->OnMouseDown = [&](QObject *, TMouseButton, TShiftState shift, int, int) {
        presses.append(shift);
    };
    QVERIFY(stage.show());
    stage.doubleClick(rocker, QPoint(12, 25));
    QCOMPARE(log.states, changes);
    // One change leaves the rocker on, two bring it back to off.
    QCOMPARE(rocker->Checked(), changes.size() == 1);
    // Both presses of a double click reach OnMouseDown, whether or not they toggle; only the
    // second is marked with ssDouble.
    QCOMPARE(presses.size(), 2);
    QVERIFY(!(presses.first() & ssDouble));
    QVERIFY(presses.last() & ssDouble);
}

void tst_Rocker::everyButtonToggles_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<TMouseButton>("reported");
    QTest::newRow("left") << Qt::LeftButton << mbLeft;
    QTest::newRow("right") << Qt::RightButton << mbRight;
    QTest::newRow("middle") << Qt::MiddleButton << mbMiddle;
    QTest::newRow("back") << Qt::BackButton << mbExtra1;
}

void tst_Rocker::everyButtonToggles()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(TMouseButton, reported);
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(10, 10));
    shape(*rocker, mainWindowShape);
    ChangeLog log;
    rocker->OnChange = log.recorder();
    QList<TMouseButton> downs;
    QList<TMouseButton> ups;
    rocker->OnMouseDown = [&](QObject *, TMouseButton b, TShiftState, int, int) {
        downs.append(b);
    };
    rocker->OnMouseUp = [&](QObject *, TMouseButton b, TShiftState, int, int) { ups.append(b); };
    QVERIFY(stage.show());
    // Row 25 is in the active half while off. The next click goes to row 10, which is in the
    // active half while on, and so turns the rocker off again with the same button.
    stage.click(rocker, QPoint(12, 25), button);
    QCOMPARE(log.states, QList<bool>{true});
    stage.click(rocker, QPoint(12, 10), button);
    QCOMPARE(log.states, (QList<bool>{true, false}));
    QCOMPARE(downs, (QList<TMouseButton>{reported, reported}));
    QCOMPARE(ups, (QList<TMouseButton>{reported, reported}));
}

void tst_Rocker::disabledOrHiddenControlIgnoresTheMouse_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("disabled") << false;
    QTest::newRow("hidden") << true;
}

void tst_Rocker::disabledOrHiddenControlIgnoresTheMouse()
{
    QFETCH(bool, hidden);
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(10, 10));
    shape(*rocker, mainWindowShape);
    // Any press that got through would toggle now, whatever its position. An empty log can
    // therefore not be the result of having missed the active half.
    rocker->setAlwaysRespond(true);
    ChangeLog log;
    rocker->OnChange = log.recorder();
    int mouseEvents = 0;
    rocker->OnMouseDown = [&](QObject *, TMouseButton, TShiftState, int, int) { ++mouseEvents; };
    rocker->OnMouseMove = [&](QObject *, TShiftState, int, int) { ++mouseEvents; };
    rocker->OnMouseUp = [&](QObject *, TMouseButton, TShiftState, int, int) { ++mouseEvents; };
    QVERIFY(stage.show());
    // Done after the window is shown, so the rocker was visible and enabled before and stops
    // reacting because of this change.
    if (hidden)
        rocker->hide();
    else
        rocker->SetEnabled(false);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        stage.moveTo(rocker, QPoint(12, 25));
        stage.click(rocker, QPoint(12, 25), button);
        stage.doubleClick(rocker, QPoint(12, 10));
    }
    QVERIFY(log.states.isEmpty());
    QCOMPARE(mouseEvents, 0);
    QCOMPARE(rocker->Switch(), R::rckOff);
}

void tst_Rocker::mouseCallbacksComeInOrder()
{
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(10, 10));
    shape(*rocker, mainWindowShape);
    QStringList calls;
    rocker->OnChange = [&](QObject *, bool state) {
        calls << QStringLiteral("change %1").arg(state);
    };
    connect(rocker, &TRockerL::toggled, rocker,
            [&](bool checked) { calls << QStringLiteral("toggled %1").arg(checked); });
    rocker->OnMouseDown = [&](QObject *sender, TMouseButton, TShiftState, int x, int y) {
        // If this check fails, QCOMPARE leaves only the lambda. The test then goes on without this
        // "down" entry, and the comparison of the lists fails too.
        QCOMPARE(sender, rocker);
        calls << QStringLiteral("down %1,%2").arg(x).arg(y);
    };
    rocker->OnMouseMove = [&](QObject *, TShiftState, int x, int y) {
        calls << QStringLiteral("move %1,%2 cursor %3").arg(x).arg(y).arg(cursorShown(*rocker));
    };
    rocker->OnMouseUp = [&](QObject *, TMouseButton, TShiftState, int x, int y) {
        calls << QStringLiteral("up %1,%2").arg(x).arg(y);
    };
    QVERIFY(stage.show());
    // Moves first onto the active half and then off it. The cursor is read inside the callback, so
    // the expected entries also say that the rocker updates it before calling OnMouseMove.
    stage.moveTo(rocker, QPoint(12, 25));
    stage.moveTo(rocker, QPoint(12, 10));
    // Off the active half a click brings only "down" and "up". On it, the change is reported
    // first: OnChange, then toggled(), then OnMouseDown.
    stage.click(rocker, QPoint(12, 10));
    stage.click(rocker, QPoint(12, 25));
    // A press away from where the pointer was comes after a move to its point.
    QCOMPARE(calls, (QStringList{"move 12,25 cursor hand", "move 12,10 cursor arrow", "down 12,10",
                                 "up 12,10", "move 12,25 cursor hand", "change 1", "toggled 1",
                                 "down 12,25", "up 12,25"}));
}

void tst_Rocker::cursorFollowsTheHitZone_data()
{
    QTest::addColumn<bool>("alwaysRespond");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected");
    QTest::newRow("active half") << false << 25 << "hand";
    QTest::newRow("light half") << false << 10 << "arrow";
    QTest::newRow("LED") << false << 45 << "arrow";
    QTest::newRow("frame") << false << 1 << "arrow";
    // With AlwaysRespond, the copy of CursorSwitch shows outside the active half, and the
    // CursorSwitch set afterwards over it.
    QTest::newRow("always respond, active half") << true << 25 << "cross";
    QTest::newRow("always respond, light half") << true << 10 << "hand";
    QTest::newRow("always respond, LED") << true << 45 << "hand";
}

void tst_Rocker::cursorFollowsTheHitZone()
{
    QFETCH(bool, alwaysRespond);
    QFETCH(int, y);
    QFETCH(QString, expected);
    Stage stage;
    TRockerL *rocker = stage.add(QPoint(10, 10));
    shape(*rocker, mainWindowShape);
    rocker->setAlwaysRespond(alwaysRespond);
    if (alwaysRespond)
        rocker->setCursorSwitch(crCross);
    QVERIFY(stage.show());
    // This first move lands on the active half and shows the cursor for it. A row that expects
    // another cursor thus proves that the rocker changes it back, not merely that it was never
    // set.
    stage.moveTo(rocker, QPoint(3, 30));
    stage.moveTo(rocker, QPoint(20, y));
    QCOMPARE(cursorShown(*rocker), expected);
}

void tst_Rocker::releasedCaptureHandsMovesToWhatLiesBeneath()
{
    Stage stage;
    TRockerL *first = stage.add(QPoint(10, 10));
    TRockerL *second = stage.add(QPoint(60, 10));
    QStringList calls;
    logMovesAndReleases(calls, first, second, true);
    QVERIFY(stage.show());
    // Brings the pointer to the point of the press beforehand, so that the press does not cause a
    // move of its own. The entry from this move is then cleared from the log.
    stage.moveTo(first, QPoint(12, 25));
    calls.clear();
    stage.press(first, QPoint(12, 25));
    QCOMPARE(first->Switch(), R::rckOn);
    // The press toggled the rocker, which gives up the capture at once. From here on each move
    // goes to whatever is under the pointer, although the left button is still held.
    stage.moveTo(first, QPoint(12, 12));
    stage.moveTo(second, QPoint(5, 30));
    // Bare window below both rockers, so this move must appear in neither callback. With the
    // capture still held it would be logged for the first rocker.
    stage.moveTo(&stage.window(), QPoint(50, 150));
    stage.release(second, QPoint(6, 31));
    // The release away from the last point comes after a move to its point.
    QCOMPARE(calls, (QStringList{"first move 12,12 held", "second move 5,30 held",
                                 "second move 6,31 held", "second up 6,31"}));
    // Row 31 is in the second rocker's active half, so the moves over it have set the hand. The
    // release there must not toggle it: only a press does.
    QCOMPARE(cursorShown(*second), "hand");
    QCOMPARE(second->Switch(), R::rckOff);
}

void tst_Rocker::captureHoldsUntilTheFirstMoveWithoutToggle()
{
    Stage stage;
    TRockerL *first = stage.add(QPoint(10, 10));
    TRockerL *second = stage.add(QPoint(60, 10));
    QStringList calls;
    logMovesAndReleases(calls, first, second, false);
    QVERIFY(stage.show());
    stage.moveTo(first, QPoint(12, 10));
    calls.clear();
    // A left press on the light half does not toggle, so the capture holds until the first
    // move, which still goes to the pressed control wherever the pointer is.
    stage.press(first, QPoint(12, 10));
    QCOMPARE(first->Switch(), R::rckOff);
    // The pointer is at 65,40 in the window, which is 55,30 for the first rocker at 10,10. That
    // the entry names the first rocker and a point outside it shows that the capture was still
    // held; the next move goes to the second.
    stage.moveTo(second, QPoint(5, 30));
    stage.moveTo(second, QPoint(6, 30));
    stage.release(second, QPoint(6, 30));
    QCOMPARE(calls, (QStringList{"first move 55,30", "second move 6,30", "second up 6,30"}));
}

void tst_Rocker::onlyALeftPressCaptures_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void tst_Rocker::onlyALeftPressCaptures()
{
    QFETCH(Qt::MouseButton, button);
    Stage stage;
    TRockerL *first = stage.add(QPoint(10, 10));
    TRockerL *second = stage.add(QPoint(60, 10));
    QStringList calls;
    logMovesAndReleases(calls, first, second, false);
    QVERIFY(stage.show());
    stage.moveTo(first, QPoint(12, 10));
    calls.clear();
    // A press on the light half toggles nothing, and without the left button it takes no
    // capture: the very first move goes to what lies under the pointer.
    stage.press(first, QPoint(12, 10), button);
    QCOMPARE(first->Switch(), R::rckOff);
    // Unlike after a left press, there is no entry for the first rocker at all: this move and the
    // release already belong to the second.
    stage.moveTo(second, QPoint(5, 30));
    stage.release(second, QPoint(5, 30), button);
    QCOMPARE(calls, (QStringList{"second move 5,30", "second up 5,30"}));
}

void tst_Rocker::accessibleAsCheckableSwitch()
{
    TRockerL rocker;
    rocker.setAccessibleName(QStringLiteral("Bit 128"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&rocker);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::CheckBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Bit 128"));
    QVERIFY(face->state().checkable);
    QVERIFY(!face->state().checked);
    // The same interface is asked again after the change, so it has to read the rocker's current
    // state and not keep the one it was made with.
    rocker.setSwitch(R::rckOn);
    QVERIFY(face->state().checked);
    QVERIFY(face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    QVERIFY(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_Rocker::accessibleToggleGoesThroughTheSetter_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<bool>>("changes");
    // Each row runs its action twice, so an enabled rocker goes on and off again and reports both.
    // For a disabled one the action must neither change the state nor report anything.
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction() << true
                            << QList<bool>{true, false};
    QTest::newRow("press") << QAccessibleActionInterface::pressAction() << true
                           << QList<bool>{true, false};
    QTest::newRow("toggle while disabled")
        << QAccessibleActionInterface::toggleAction() << false << QList<bool>{};
}

void tst_Rocker::accessibleToggleGoesThroughTheSetter()
{
    QFETCH(QString, action);
    QFETCH(bool, enabled);
    QFETCH(QList<bool>, changes);
    TRockerL rocker;
    rocker.SetEnabled(enabled);
    ChangeLog log;
    rocker.OnChange = log.recorder();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&rocker);
    face->actionInterface()->doAction(action);
    // After one action an enabled rocker is on and a disabled one still off, so the expected state
    // equals `enabled` in both cases. After the second action both are off.
    QCOMPARE(rocker.Checked(), enabled);
    QCOMPARE(face->state().checked, enabled);
    face->actionInterface()->doAction(action);
    QCOMPARE(log.states, changes);
    QVERIFY(!face->state().checked);
}

QTEST_MAIN(tst_Rocker)
#include "tst_rocker.moc"
