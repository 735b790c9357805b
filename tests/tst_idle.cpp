// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/idle.h"
#include "settle.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Calls `onPaint` whenever the watched widget receives a paint event.
class PaintWatcher : public QObject
{
public:
    // Keeps a plain pointer to the widget, so the caller must keep both the widget and whatever
    // the callback captures alive while events can still arrive.
    PaintWatcher(QWidget *widget, std::function<void()> onPaint)
        : m_widget(widget), m_onPaint(std::move(onPaint))
    {
        // An event filter sees each event before the widget handles it, so `onPaint` runs just
        // before the widget paints itself.
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_onPaint();
        // Returning false passes the event on to the widget, which then paints as if nobody were
        // watching.
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_onPaint;
};

} // namespace

// Pins down when `runWhenIdleAfterFirstPaint` may call back: once, after the window's first paint
// pass and the calls that pass queued, and not at all once the context or the unpainted window is
// gone.
class tst_Idle : public QObject
{
    Q_OBJECT
private slots:
    void runsOnceAfterTheWindowsFirstPaint();
    void waitsForWhatThePaintPassQueued();
    void nothingRunsWhenTheContextGoesFirst();
    void nothingRunsWhenTheWindowGoesUnpainted();
};

void tst_Idle::runsOnceAfterTheWindowsFirstPaint()
{
    QWidget window;
    window.resize(200, 100);
    QLabel label(QStringLiteral("Dual: 00000000"), &window);
    int labelPaints = 0;
    PaintWatcher watcher(&label, [&labelPaints] { ++labelPaints; });
    int runs = 0;
    // A paint count cannot be -1, so this start value cannot be mistaken for a count that the
    // callback took.
    int labelPaintsAtRun = -1;
    runWhenIdleAfterFirstPaint(&window, &window, [&] {
        ++runs;
        labelPaintsAtRun = labelPaints;
    });

    settle();
    // No paint has happened before `show()`, so the callback must still be waiting.
    QCOMPARE(runs, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    // The whole window was painted, its controls too.
    QVERIFY(labelPaintsAtRun > 0);

    // Showing the window again and forcing a repaint gives it further paints; the count must stay
    // at 1 through them.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    settle();
    QCOMPARE(runs, 1);
}

void tst_Idle::waitsForWhatThePaintPassQueued()
{
    QWidget window;
    window.resize(200, 100);
    QLabel label(QStringLiteral("Dual: 00000000"), &window);
    QStringList order;
    runWhenIdleAfterFirstPaint(&window, &window, [&order] { order << QStringLiteral("idle"); });
    // The label is painted after the window, in the same pass; what it queues comes in
    // while the window's picture is still being made.
    bool queued = false;
    PaintWatcher watcher(&label, [&] {
        // Later paints of the label must add nothing, or `order` would grow past the two entries
        // compared below.
        if (queued)
            return;
        queued = true;
        QMetaObject::invokeMethod(
            &window, [&order] { order << QStringLiteral("queued by the pass"); },
            Qt::QueuedConnection);
    });

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits until both entries are in, since either one may come from a later turn of the event
    // loop.
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order, QStringList({QStringLiteral("queued by the pass"), QStringLiteral("idle")}));
}

void tst_Idle::nothingRunsWhenTheContextGoesFirst()
{
    QWidget window;
    auto context = std::make_unique<QObject>();
    int runs = 0;
    runWhenIdleAfterFirstPaint(&window, context.get(), [&runs] { ++runs; });

    // The paint event is sent directly and handled at once, so the context can be destroyed after
    // the paint but before the event loop runs again.
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(&window, &paint);
    context.reset();
    settle();
    QCOMPARE(runs, 0);
}

void tst_Idle::nothingRunsWhenTheWindowGoesUnpainted()
{
    QObject context;
    int runs = 0;
    {
        // This window dies at the end of the inner block without having been shown, while the
        // context lives on.
        QWidget window;
        runWhenIdleAfterFirstPaint(&window, &context, [&runs] { ++runs; });
    }
    // Another window's paints must not set off the callback that was registered for the destroyed
    // one.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.repaint();
    settle();
    QCOMPARE(runs, 0);
}

QTEST_MAIN(tst_Idle)

#include "tst_idle.moc"
