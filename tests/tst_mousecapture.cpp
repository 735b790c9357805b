// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/mousecapture.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {

// A control that follows the framework's mouse rules, as the rocker does: it logs every
// mouse event it handles, with the buttons held, and ends its capture on a press when told.
class Control : public QWidget
{
public:
    Control(const QString &name, QWidget *parent, QStringList &log)
        : QWidget(parent), m_name(name), m_log(log)
    {
        followFrameworkMouseRules(this);
        resize(40, 40);
    }
    bool releaseOnPress = false;

protected:
    bool event(QEvent *event) override
    {
        if (redirectReleasedCapture(this, event))
            return true;
        return QWidget::event(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        record("press", event);
        if (releaseOnPress)
            releaseMouseCapture(this);
    }
    void mouseMoveEvent(QMouseEvent *event) override { record("move", event); }
    void mouseReleaseEvent(QMouseEvent *event) override { record("release", event); }

private:
    void record(const char *kind, const QMouseEvent *event)
    {
        const QPoint at = event->position().toPoint();
        m_log << QStringLiteral("%1 %2 %3,%4 held %5")
                     .arg(m_name, QLatin1String(kind))
                     .arg(at.x())
                     .arg(at.y())
                     .arg(int(event->buttons()));
    }
    QString m_name;
    QStringList &m_log;
};

// Records the mouse events a stock widget receives, with the buttons held.
class MouseLog : public QObject
{
public:
    explicit MouseLog(QWidget *watched) { watched->installEventFilter(this); }
    QStringList events;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseMove) {
            const char *kind = type == QEvent::MouseMove            ? "move"
                               : type == QEvent::MouseButtonRelease ? "release"
                                                                    : "press";
            events << QStringLiteral("%1 %2")
                          .arg(QLatin1String(kind))
                          .arg(int(static_cast<QMouseEvent *>(event)->buttons()));
        }
        return false;
    }
};

// A shown window with two controls side by side and a line edit below them, so that mouse
// events take Qt's whole route, with its implicit grab.
class Stage
{
public:
    Stage()
        : first(QStringLiteral("first"), &window, log),
          second(QStringLiteral("second"), &window, log), edit(QStringLiteral("Edit1"), &window)
    {
        window.resize(200, 120);
        first.move(10, 10);
        second.move(60, 10);
        edit.setGeometry(10, 70, 91, 24);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QWindow *handle() const { return window.windowHandle(); }
    QPoint at(const QWidget &widget, const QPoint &local) { return widget.mapTo(&window, local); }

    QStringList log;
    QWidget window;
    Control first;
    Control second;
    QLineEdit edit;
};

} // namespace

class tst_MouseCapture : public QObject
{
    Q_OBJECT
private slots:
    void heldCaptureKeepsEverythingAtThePressedControl();
    void releasedCaptureHandsEventsToTheControlBeneath();
    void releasedCaptureDragsNoStockWidget();
    void captureEndsWithTheLastButton();
};

void tst_MouseCapture::heldCaptureKeepsEverythingAtThePressedControl()
{
    Stage stage;
    QVERIFY(stage.show());
    QTest::mousePress(stage.handle(), Qt::LeftButton, {}, stage.at(stage.first, QPoint(5, 5)));
    QTest::mouseMove(stage.handle(), stage.at(stage.second, QPoint(5, 6)));
    QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, stage.at(stage.second, QPoint(5, 6)));
    // In the first control's own coordinates, wherever the pointer is.
    QCOMPARE(stage.log, (QStringList{"first press 5,5 held 1", "first move 55,6 held 1",
                                     "first release 55,6 held 0"}));
}

void tst_MouseCapture::releasedCaptureHandsEventsToTheControlBeneath()
{
    Stage stage;
    stage.first.releaseOnPress = true;
    QVERIFY(stage.show());
    QTest::mousePress(stage.handle(), Qt::LeftButton, {}, stage.at(stage.first, QPoint(5, 5)));
    QTest::mouseMove(stage.handle(), stage.at(stage.first, QPoint(7, 7)));
    QTest::mouseMove(stage.handle(), stage.at(stage.second, QPoint(5, 6)));
    QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, stage.at(stage.second, QPoint(5, 6)));
    // The control beneath hears the held button and its release, in its own coordinates.
    QCOMPARE(stage.log, (QStringList{"first press 5,5 held 1", "first move 7,7 held 1",
                                     "second move 5,6 held 1", "second release 5,6 held 0"}));
}

void tst_MouseCapture::releasedCaptureDragsNoStockWidget()
{
    Stage stage;
    stage.first.releaseOnPress = true;
    MouseLog edit(&stage.edit);
    QVERIFY(stage.show());
    // A drag from the start of its text would select it all.
    stage.edit.setCursorPosition(0);
    QTest::mousePress(stage.handle(), Qt::LeftButton, {}, stage.at(stage.first, QPoint(5, 5)));
    QTest::mouseMove(stage.handle(), stage.at(stage.edit, QPoint(60, 12)));
    QTest::mouseMove(stage.handle(), stage.at(stage.edit, QPoint(5, 12)));
    QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, stage.at(stage.edit, QPoint(5, 12)));
    // The line edit never saw the press, so it must not act as if dragged: it hears the
    // pointer pass over it, without buttons, and no release.
    QVERIFY(!stage.edit.hasSelectedText());
    QCOMPARE(stage.edit.cursorPosition(), 0);
    QCOMPARE(edit.events, (QStringList{"move 0", "move 0"}));
}

void tst_MouseCapture::captureEndsWithTheLastButton()
{
    Stage stage;
    stage.first.releaseOnPress = true;
    QVERIFY(stage.show());
    QTest::mouseClick(stage.handle(), Qt::LeftButton, {}, stage.at(stage.first, QPoint(5, 5)));
    stage.log.clear();
    // A new press on the other control is that control's own, released capture or not.
    QTest::mousePress(stage.handle(), Qt::LeftButton, {}, stage.at(stage.second, QPoint(3, 3)));
    QTest::mouseMove(stage.handle(), stage.at(stage.first, QPoint(4, 4)));
    QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, stage.at(stage.first, QPoint(4, 4)));
    QCOMPARE(stage.log, (QStringList{"second press 3,3 held 1", "second move -46,4 held 1",
                                     "second release -46,4 held 0"}));
}

QTEST_MAIN(tst_MouseCapture)
#include "tst_mousecapture.moc"
