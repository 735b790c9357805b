// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the viewer takes to colour the shipped listing and to restore it;
// both run while the user waits, so they must stay well inside one frame.
#include "app/startup.h"
#include "platform/application/application.h"
#include "platform/text/richedit.h"
#include "viewer/form2.h"
#include "viewer/highlighter.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

QString shippedListing()
{
    QFile file(QStringLiteral(":/listing/unit1.pas"));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll());
}

void HighlightShippedListing(benchmark::State &state)
{
    TRichEdit editor;
    editor.setLinesText(shippedListing());
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state)
        HighlightListing(&editor);
}
BENCHMARK(HighlightShippedListing)->Unit(benchmark::kMillisecond);

// The restore button on the shown viewer, with the repaint that follows it.
void RestoreShownListing(benchmark::State &state)
{
    Form2->show();
    Form2->resize(700, 500);
    QCoreApplication::processEvents();
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        Form2->Button2Click(nullptr);
        QCoreApplication::processEvents();
    }
    Form2->hide();
}
BENCHMARK(RestoreShownListing)->Unit(benchmark::kMillisecond);

// The listing pasted into the shown viewer as often as the editor's bound takes it (some
// 500 times, about 2 million characters), then the restore and the Ctrl+Z that brings the
// pasted text back: the longest steps a learner can take in the editor.
void PasteUpToTheBoundRestoreAndUndo(benchmark::State &state)
{
    Form2->show();
    Form2->resize(700, 500);
    QCoreApplication::processEvents();
    auto *re = Form2->findChild<TRichEdit *>(QStringLiteral("re"));
    const QString listing = shippedListing();
    QGuiApplication::clipboard()->setText(
        listing.repeated(TRichEdit::MaxLength / listing.size() - 1));
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        re->setFocus();
        QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(re, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Form2->Button2Click(nullptr);
        QCoreApplication::processEvents();
        QTest::keyClick(re, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        state.PauseTiming();
        Form2->Button2Click(nullptr);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Form2->hide();
}
BENCHMARK(PasteUpToTheBoundRestoreAndUndo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    CreateBitrava(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
