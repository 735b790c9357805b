// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The viewer's editor holding texts up to its bound: each key a learner presses, from its
// delivery until the editor has been repainted, each command on the whole text, and the
// processor time the viewer takes while nobody touches it. The texts come in as a user
// brings them, with Ctrl+A and Ctrl+V; a text the editor refuses leaves the listing, which
// is then what is measured.
#include "bench/benchwindows.h"
#include "bench/paintcounter.h"
#include "platform/text/richedit.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

namespace {

// The texts of the table, by the benchmark's argument: the longest the editor holds, three
// lines far past its longest line, which it refuses, and three lines ten characters short of
// that longest length, so that keys still type into them: of words, of letters and tabs, and
// of tabs alone, the costliest for Qt to lay out.
enum Text {
    ManyLines,
    LongLineOfWords,
    LongLineOfTabs,
    LineOfTabsOnly,
    LongestLineOfWords,
    LongestLineOfTabs,
    LongestLineOfTabsOnly
};

QString benchText(int text)
{
    const int longest = TRichEdit::MaxLineLength - 10;
    switch (Text(text)) {
    case ManyLines: {
        // 99,990 lines of 19 characters: 1,999,799 characters, just under both bounds.
        QStringList lines(99990, QStringLiteral("abcdefghijklmnopqrs"));
        return lines.join(QLatin1Char('\n'));
    }
    case LongLineOfWords:
        return QStringLiteral("abcdefghi ").repeated(199000);
    case LongLineOfTabs:
        return QStringLiteral("a\t").repeated(250000);
    case LineOfTabsOnly:
        return QString(1000000, QLatin1Char('\t'));
    case LongestLineOfWords:
        return QStringLiteral("abcdefghi ").repeated(longest / 10);
    case LongestLineOfTabs:
        return QStringLiteral("a\t").repeated(longest / 2);
    case LongestLineOfTabsOnly:
        return QString(longest, QLatin1Char('\t'));
    }
    return {};
}

// The viewer shown and active with the text pasted over the listing, the caret at the start.
class ViewerWithText
{
public:
    explicit ViewerWithText(int text)
    {
        Form2->show();
        Form2->resize(700, 500);
        Form2->activateWindow();
        m_ready = m_windows.exposed() && QTest::qWaitForWindowActive(Form2);
        m_editor = Form2->findChild<TRichEdit *>(QStringLiteral("re"));
        m_ready = m_ready && m_editor;
        if (!m_ready)
            return;
        m_editor->setFocus();
        QGuiApplication::clipboard()->setText(benchText(text));
        // A refused text brings a message box, which waits for its OK: the box goes as soon
        // as it shows, here and whenever a paste measured brings it again.
        QObject::connect(&m_dismiss, &QTimer::timeout, [this] {
            if (QWidget *message = QApplication::activeModalWidget()) {
                message->close();
                m_refused = true;
            }
        });
        m_dismiss.start(20);
        QTest::keyClick(m_editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_editor, Qt::Key_V, Qt::ControlModifier);
        QTest::qWait(100);
        m_dismiss.stop();
        if (m_refused) {
            Form2->activateWindow();
            m_ready = QTest::qWaitForWindowActive(Form2);
        }
        m_editor->setFocus();
        placeCaret(0);
        QCoreApplication::processEvents();
    }
    ~ViewerWithText()
    {
        Form2->hide();
        QCoreApplication::processEvents();
    }
    ViewerWithText(const ViewerWithText &) = delete;
    ViewerWithText &operator=(const ViewerWithText &) = delete;

    bool ready() const { return m_ready; }
    // Closes the message boxes of refused pastes from now on.
    void dismissRefusals() { m_dismiss.start(20); }
    bool refused() const { return m_refused; }
    TRichEdit *editor() const { return m_editor; }

    void placeCaret(int position) const
    {
        QTextCursor caret = m_editor->textCursor();
        caret.setPosition(position);
        m_editor->setTextCursor(caret);
    }

private:
    BenchWindows m_windows;
    QTimer m_dismiss;
    TRichEdit *m_editor = nullptr;
    bool m_ready = false;
    bool m_refused = false;
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Presses and releases the key as the window system delivers it, and waits until the
// editor has been repainted.
bool pressUntilPainted(TRichEdit *editor, PaintCounter &painted, Key key)
{
    painted.expect();
    QTest::keyClick(editor, key.key, key.modifiers);
    return painted.wait();
}

// One key: `prepare` sets the caret (and whatever else the key needs) before each press
// without being timed, `undo` takes back what the key changed.
void measureKey(benchmark::State &state, Key key, const std::function<int(int)> &caretAt,
                const std::function<void(TRichEdit *)> &prepare = {},
                const std::function<void(TRichEdit *)> &undo = {})
{
    ViewerWithText viewer(int(state.range(0)));
    if (!viewer.ready()) {
        state.SkipWithError("the viewer did not come up");
        return;
    }
    TRichEdit *editor = viewer.editor();
    state.SetLabel(viewer.refused() ? "refused, listing kept" : "");
    PaintCounter painted(editor->viewport());
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        state.PauseTiming();
        viewer.placeCaret(caretAt(editor->textLength()));
        if (prepare)
            prepare(editor);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!pressUntilPainted(editor, painted, key)) {
            state.SkipWithError("the editor was not repainted after the key");
            break;
        }
        state.PauseTiming();
        if (undo)
            undo(editor);
        state.ResumeTiming();
    }
}

int atStart(int)
{
    return 0;
}
int atEnd(int length)
{
    return length;
}
// Past the first character, so that Backspace has one to take.
int afterFirst(int)
{
    return 1;
}

void typeX(TRichEdit *editor)
{
    QTest::keyClick(editor, Qt::Key_X);
}
void undoKey(TRichEdit *editor)
{
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
}

void BM_TypeAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_X}, atStart, {}, undoKey);
}
void BM_TypeAtEnd(benchmark::State &state)
{
    measureKey(state, {Qt::Key_X}, atEnd, {}, undoKey);
}
void BM_BackspaceAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Backspace}, afterFirst, {}, undoKey);
}
void BM_DeleteAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Delete}, atStart, {}, undoKey);
}
void BM_DownAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Down}, atStart);
}
void BM_RightAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Right}, atStart);
}
void BM_LeftAtEnd(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Left}, atEnd);
}
void BM_PageDownAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_PageDown}, atStart);
}
void BM_PageUpAtEnd(benchmark::State &state)
{
    measureKey(state, {Qt::Key_PageUp}, atEnd);
}
void BM_EndAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_End}, atStart);
}
void BM_HomeAtEnd(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Home}, atEnd);
}
void BM_UndoTypingAtStart(benchmark::State &state)
{
    measureKey(state, {Qt::Key_Z, Qt::ControlModifier}, atStart, typeX);
}
void BM_RedoTypingAtStart(benchmark::State &state)
{
    measureKey(
        state, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, atStart,
        [](TRichEdit *editor) {
            typeX(editor);
            undoKey(editor);
        },
        undoKey);
}

// One command on the whole text, until the editor has been repainted; `prepare` readies the
// text for it and `undo` takes it back, both untimed.
void measureCommand(benchmark::State &state, const std::function<void(TRichEdit *)> &command,
                    const std::function<void(TRichEdit *)> &undo = {},
                    const std::function<void(TRichEdit *)> &prepare = {})
{
    ViewerWithText viewer(int(state.range(0)));
    if (!viewer.ready()) {
        state.SkipWithError("the viewer did not come up");
        return;
    }
    TRichEdit *editor = viewer.editor();
    state.SetLabel(viewer.refused() ? "refused, listing kept" : "");
    viewer.dismissRefusals();
    PaintCounter painted(editor->viewport());
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare(editor);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        painted.expect();
        command(editor);
        if (!painted.wait()) {
            state.SkipWithError("the editor was not repainted after the command");
            break;
        }
        state.PauseTiming();
        if (undo)
            undo(editor);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ZoomIn(benchmark::State &state)
{
    measureCommand(
        state,
        [](TRichEdit *editor) { QTest::keyClick(editor, Qt::Key_Plus, Qt::ControlModifier); },
        [](TRichEdit *editor) { QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier); });
}

QAbstractButton *restoreButton()
{
    return Form2->findChild<QAbstractButton *>(QStringLiteral("Button2"));
}

void BM_Restore(benchmark::State &state)
{
    // A key typed first, so that a restore always brings back another text, which it repaints.
    measureCommand(
        state, [](TRichEdit *) { restoreButton()->click(); }, undoKey, typeX);
}
void BM_UndoRestore(benchmark::State &state)
{
    ViewerWithText viewer(int(state.range(0)));
    if (!viewer.ready()) {
        state.SkipWithError("the viewer did not come up");
        return;
    }
    TRichEdit *editor = viewer.editor();
    state.SetLabel(viewer.refused() ? "refused, listing kept" : "");
    PaintCounter painted(editor->viewport());
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        state.PauseTiming();
        typeX(editor);
        restoreButton()->click();
        QCoreApplication::processEvents();
        painted.expect();
        state.ResumeTiming();
        undoKey(editor);
        if (!painted.wait()) {
            state.SkipWithError("the editor was not repainted after the undo");
            break;
        }
    }
}
void BM_SelectAll(benchmark::State &state)
{
    measureCommand(
        state, [](TRichEdit *editor) { QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier); },
        [](TRichEdit *editor) { QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier); });
}
void BM_CopyAll(benchmark::State &state)
{
    // The copy button with nothing selected copies the whole text; the button repaints, the
    // editor need not: the time is until the click returns.
    ViewerWithText viewer(int(state.range(0)));
    if (!viewer.ready()) {
        state.SkipWithError("the viewer did not come up");
        return;
    }
    state.SetLabel(viewer.refused() ? "refused, listing kept" : "");
    auto *copy = Form2->findChild<QAbstractButton *>(QStringLiteral("Button1"));
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        copy->click();
        QCoreApplication::processEvents();
    }
}
void BM_PasteAll(benchmark::State &state)
{
    // The text pasted again over itself, as the user brought it in.
    measureCommand(state, [](TRichEdit *editor) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    });
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The viewer open, focused, its caret blinking, nobody at the keys: the share of one core
// the process takes over five seconds, as the counter "cpu_percent".
void BM_Idle(benchmark::State &state)
{
    ViewerWithText viewer(int(state.range(0)));
    if (!viewer.ready()) {
        state.SkipWithError("the viewer did not come up");
        return;
    }
    state.SetLabel(viewer.refused() ? "refused, listing kept" : "");
    // The layout Qt finishes after a paste is done by then.
    QTest::qWait(1000);
    double share = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop names no value
    for (auto _ : state) {
        QElapsedTimer wall;
        const double before = processSeconds();
        wall.start();
        QTest::qWait(5000);
        share = (processSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = share * 100;
}

void texts(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("text")->DenseRange(ManyLines, LongestLineOfTabsOnly);
    benchmark->Unit(benchmark::kMillisecond)->Iterations(10);
}

BENCHMARK(BM_TypeAtStart)->Apply(texts);
BENCHMARK(BM_TypeAtEnd)->Apply(texts);
BENCHMARK(BM_BackspaceAtStart)->Apply(texts);
BENCHMARK(BM_DeleteAtStart)->Apply(texts);
BENCHMARK(BM_RightAtStart)->Apply(texts);
BENCHMARK(BM_LeftAtEnd)->Apply(texts);
BENCHMARK(BM_DownAtStart)->Apply(texts);
BENCHMARK(BM_PageDownAtStart)->Apply(texts);
BENCHMARK(BM_PageUpAtEnd)->Apply(texts);
BENCHMARK(BM_EndAtStart)->Apply(texts);
BENCHMARK(BM_HomeAtEnd)->Apply(texts);
BENCHMARK(BM_UndoTypingAtStart)->Apply(texts);
BENCHMARK(BM_RedoTypingAtStart)->Apply(texts);
BENCHMARK(BM_ZoomIn)->Apply(texts);
BENCHMARK(BM_Restore)->Apply(texts);
BENCHMARK(BM_UndoRestore)->Apply(texts);
BENCHMARK(BM_SelectAll)->Apply(texts);
BENCHMARK(BM_CopyAll)->Apply(texts);
BENCHMARK(BM_PasteAll)->Apply(texts);
BENCHMARK(BM_Idle)
    ->ArgName("text")
    ->DenseRange(ManyLines, LongestLineOfTabsOnly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
