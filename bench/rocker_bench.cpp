// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the rocker takes to compose its pictures and to toggle.
//
//   QT_QPA_PLATFORM=offscreen build-bench/bench/rocker_bench

#include "rocker/rockerl.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// SetEnabled with the value the control already has does nothing but compose both pictures.
void BuildImages(benchmark::State &state)
{
    TRockerL rocker;
    rocker.setLEDLeftTop(false);
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state)
        rocker.SetEnabled(true);
}
BENCHMARK(BuildImages)->Unit(benchmark::kMicrosecond);

// A toggle of a shown rocker: both pictures composed, the repaint, and OnChange.
void ToggleThroughTheSetter(benchmark::State &state)
{
    QWidget window;
    window.resize(80, 80);
    auto *rocker = new TRockerL(&window);
    int changes = 0;
    rocker->OnChange = [&changes](QObject *, bool) { ++changes; };
    window.show();
    QCoreApplication::processEvents();
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state)
        rocker->setSwitch(rocker->Switch() == TRockerL::rckOn ? TRockerL::rckOff : TRockerL::rckOn);
    benchmark::DoNotOptimize(changes);
}
BENCHMARK(ToggleThroughTheSetter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
