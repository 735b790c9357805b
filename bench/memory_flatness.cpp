// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

// Presses the rockers 10 000 times and restores the listing 1 000 times, reading the
// process's resident memory after every block of the work. After the first block has
// filled the caches the memory must stay flat: growth that goes on from block to block is
// a leak, whatever the allocator keeps for itself.

namespace {

constexpr double kAllowedGrowthMiB = 1.0;

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs `blocks` blocks of `step` done `perBlock` times and prints the memory after each.
// Returns whether the memory after the last block is within the allowed growth of the
// memory after the first.
bool staysFlat(const char *what, int blocks, int perBlock, const std::function<bool()> &step)
{
    std::printf("%s, %d blocks of %d\n", what, blocks, perBlock);
    std::vector<double> resident;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < perBlock; ++i) {
            if (!step()) {
                std::printf("  the step failed in block %d\n", block + 1);
                return false;
            }
        }
        resident.push_back(residentMiB());
        std::printf("  after %6d: %8.2f MiB\n", (block + 1) * perBlock, resident.back());
    }
    const double growth = resident.back() - resident.front();
    const bool flat = growth <= kAllowedGrowthMiB;
    std::printf("  growth after the first block: %+.2f MiB (at most %.2f): %s\n", growth,
                kAllowedGrowthMiB, flat ? "flat" : "GROWS");
    return flat;
}

template <class Widget> Widget *control(QWidget *window, const char *name)
{
    auto *widget = window->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        std::printf("the window has no control %s\n", name);
    return widget;
}

void typeCharacter(QWidget *widget, QChar character)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype");
    TApplication application(argc, argv);
    CreateBitrava(application);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;

    std::vector<QPoint> rockerPoints;
    for (int n = 1; n <= 8; ++n) {
        auto *rocker = control<QWidget>(Form1, qPrintable(QStringLiteral("RockerL%1").arg(n)));
        if (!rocker)
            return 1;
        rockerPoints.push_back(rocker->mapTo(Form1, rocker->rect().center()));
    }
    auto *showSource = control<QAbstractButton>(Form1, "Button1");
    if (!showSource)
        return 1;
    showSource->click();
    auto *editor = control<QTextEdit>(Form2, "re");
    auto *restore = control<QAbstractButton>(Form2, "Button2");
    if (!editor || !restore)
        return 1;

    QWindow *window = Form1->windowHandle();
    std::size_t press = 0;
    const bool togglesFlat = staysFlat("Rocker presses", 10, 1000, [&] {
        QTest::mouseClick(window, Qt::LeftButton, {}, rockerPoints[press++ % 8]);
        return true;
    });
    const bool restoresFlat = staysFlat("Edit and restore", 10, 100, [&] {
        typeCharacter(editor, QLatin1Char('x'));
        if (!restore->isEnabled())
            return false;
        restore->click();
        QCoreApplication::processEvents();
        return !restore->isEnabled();
    });
    return togglesFlat && restoresFlat ? 0 : 1;
}
