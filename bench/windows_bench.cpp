// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "bench/benchwindows.h"
#include "bench/paintcounter.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// What start-up does before the event loop: both windows created from their
// definitions, the rockers composed and the listing coloured.
void BM_CreateBothWindows(benchmark::State &state)
{
    TApplication &application = *TApplication::instance();
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        CreateBitrava(application);
        state.PauseTiming();
        application.DestroyForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateBothWindows)->Unit(benchmark::kMicrosecond);

// The show-source button, from the click until the viewer has been painted.
void BM_ShowViewer(benchmark::State &state)
{
    BenchWindows windows;
    auto *button = Form1->findChild<QAbstractButton *>(QStringLiteral("Button1"));
    if (!windows.exposed() || !button) {
        state.SkipWithError("the converter window has no Button1");
        return;
    }
    PaintCounter painted(Form2);
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        painted.expect();
        button->click();
        if (!painted.wait()) {
            state.SkipWithError("the viewer was not painted");
            break;
        }
        state.PauseTiming();
        Form2->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowViewer)->Unit(benchmark::kMicrosecond);

} // namespace
