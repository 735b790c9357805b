// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchwindows.h"
#include "bench/paintcounter.h"
#include "converter/form1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// One press and the wait for the repainted label, out of line so that callgrind can count
// the instructions of exactly the presses (bench/callgrind-press.sh).
[[gnu::noinline]] bool pressUntilPainted(QWindow *window, const QPoint &point,
                                         PaintCounter &painted)
{
    painted.expect();
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
    return painted.wait();
}

// A press on the rightmost rocker, through the window system's mouse path, until the
// bit string label has been repainted. Every press toggles, so the value goes 0, 1, 0.
// bench/press.sh holds it to its budget.
void BM_RockerPressToRepaintedLabels(benchmark::State &state)
{
    BenchWindows windows;
    auto *rocker = Form1->findChild<QWidget *>(QStringLiteral("RockerL8"));
    auto *label = Form1->findChild<QLabel *>(QStringLiteral("Label1"));
    if (!windows.exposed() || !rocker || !label) {
        state.SkipWithError("the converter window has no RockerL8 or Label1");
        return;
    }
    PaintCounter painted(label);
    QWindow *window = Form1->windowHandle();
    const QPoint point = rocker->mapTo(Form1, rocker->rect().center());
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        if (!pressUntilPainted(window, point, painted)) {
            state.SkipWithError("Label1 was not repainted after the press");
            break;
        }
    }
}
BENCHMARK(BM_RockerPressToRepaintedLabels)->Unit(benchmark::kMicrosecond);
// Fixed numbers of presses, for counting instructions per press (bench/callgrind-press.sh).
BENCHMARK(BM_RockerPressToRepaintedLabels)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RockerPressToRepaintedLabels)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Enter in the decimal field on a typed value, until the bit string label has been
// repainted. The typed value alternates, so every Enter sets all eight rockers anew.
void BM_EnterInDecimalField(benchmark::State &state)
{
    BenchWindows windows;
    auto *edit = Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *label = Form1->findChild<QLabel *>(QStringLiteral("Label1"));
    if (!windows.exposed() || !edit || !label) {
        state.SkipWithError("the converter window has no Edit1 or Label1");
        return;
    }
    PaintCounter painted(label);
    bool odd = false;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(odd ? QStringLiteral("85") : QStringLiteral("170"));
        odd = !odd;
        painted.expect();
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(edit, &release);
        if (!painted.wait()) {
            state.SkipWithError("Label1 was not repainted after Enter");
            break;
        }
    }
}
BENCHMARK(BM_EnterInDecimalField)->Unit(benchmark::kMicrosecond);

} // namespace
