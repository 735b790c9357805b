// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchwindows.h"
#include "bench/paintcounter.h"
#include "converter/form1.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

QPushButton *findNextButton(QDialog *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Weitersuchen"))
            return button;
    }
    return nullptr;
}

// One find-next from the open find dialog, until the editor has been repainted with the
// match selected. The search walks through every "begin" of the listing; before it would
// run past the last one and stop at the end message, it starts again from the top.
void BM_FindNext(benchmark::State &state)
{
    BenchWindows windows;
    auto *showSource = Form1->findChild<QAbstractButton *>(QStringLiteral("Button1"));
    auto *search = Form2->findChild<QAbstractButton *>(QStringLiteral("Button3"));
    auto *editor = Form2->findChild<QTextEdit *>(QStringLiteral("re"));
    if (!windows.exposed() || !showSource || !search || !editor) {
        state.SkipWithError("the viewer has no Button3 or re");
        return;
    }
    showSource->click();
    search->click();
    QCoreApplication::processEvents();
    // The dialog is made when it first opens.
    auto *dialog = Form2->findChild<QDialog *>(QStringLiteral("FindDialog1"));
    if (!dialog) {
        state.SkipWithError("the search button opened no FindDialog1");
        return;
    }
    auto *findText = dialog->findChild<QLineEdit *>();
    QPushButton *findNext = findNextButton(dialog);
    if (!findText || !findNext) {
        state.SkipWithError("the find dialog has no find text or Weitersuchen");
        return;
    }
    const QString word = QStringLiteral("begin");
    findText->setText(word);
    const int last = int(editor->toPlainText().lastIndexOf(word, -1, Qt::CaseInsensitive));
    PaintCounter painted(editor->viewport());
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        state.PauseTiming();
        if (editor->textCursor().selectionStart() >= last)
            SearchPos = 0;
        painted.expect();
        state.ResumeTiming();
        findNext->click();
        if (!painted.wait()) {
            state.SkipWithError("the editor was not repainted after find-next");
            break;
        }
    }
    dialog->reject();
    Form2->hide();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_FindNext)->Unit(benchmark::kMicrosecond);

} // namespace
