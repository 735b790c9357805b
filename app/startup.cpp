// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/commandline.h"
#include "app/fittingscale.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "platform/application/windowsystem.h"
#include "viewer/form2.h"

#include <QScreen>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Below this Qt paints windows black and brings the viewer down in its caret's drawing; it has
// nothing to paint a message box with either, so the refusal goes to standard error.
constexpr int LeastColourDepth = 16;

// The window manager's frame is known only once a window is shown. This is room for the
// borders and the title bar that the usual desktops draw, at the normal size.
constexpr QSizeF FrameAllowance(16, 48);

bool screenHasColoursEnough()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= LeastColourDepth)
        return true;
    std::fprintf(stderr,
                 "bitrava: Der Bildschirm zeigt %d Bit Farbtiefe; Bitrava braucht mindestens %d "
                 "Bit.\n",
                 screen->depth(), LeastColourDepth);
    return false;
}

QString noDisplay(const CommandLine &line, const QString &reason)
{
    if (line.display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("bitrava: Keine grafische Anzeige: weder DISPLAY noch "
                              "WAYLAND_DISPLAY ist gesetzt.");
    return QStringLiteral("bitrava: Die grafische Anzeige ist nicht erreichbar (Qt: %1).")
        .arg(shownArgument(reason));
}

// The application object with the arguments it was made from: Qt takes its own options out
// of them and keeps referring to them, so each object gets a copy of the program's.
struct Started
{
    Started(int argc, char **argv)
        : count(argc), vector(argv, argv + argc + 1), application(count, vector.data())
    {}

    int count;
    std::vector<char *> vector;
    TApplication application;
};

std::unique_ptr<Started> start(int argc, char **argv, const CommandLine &line)
{
    const WindowSystemOpening opening(
        [&line](const QString &reason) { return noDisplay(line, reason); });
    return std::make_unique<Started>(argc, argv);
}

// The factor at which the main window, centred on the primary screen at start, fits there.
double scaleThatFits(double asked)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !Form1)
        return asked;
    // Qt measures in its pixels, enlarged by the factor in effect: the window's size is its
    // size at the normal size, and the screen's becomes so once multiplied by the factor.
    return fittingScale(asked, Form1->size(), FrameAllowance,
                        QSizeF(screen->availableGeometry().size()) * asked);
}

} // namespace

// Creating the windows is separate from running the loop, so a caller with its own TApplication
// can build the same windows and call Run itself.
void CreateBitrava(TApplication &application)
{
    application.setTitle(QStringLiteral("Bitrava"));
    application.CreateForm(Form1);
    application.CreateForm(Form2);
}

int RunBitrava(int argc, char **argv)
{
    // Read before the application object is made: Qt's scaling is fixed by then.
    const CommandLine line = readCommandLine(commandLineArguments(argc, argv));
    switch (line.action) {
    case CommandLine::Action::Refuse:
        std::fputs(qPrintable(line.error + u'\n'), stderr);
        return 2;
    case CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs(qPrintable(commandLineVersion()), stdout);
        return 0;
    case CommandLine::Action::Run:
        break;
    }
    if (line.scale)
        applyScale(*line.scale);

    std::unique_ptr<Started> started = start(argc, argv, line);
    if (!screenHasColoursEnough())
        return 1;
    CreateBitrava(started->application);
    if (line.scale) {
        // The screen is known only to an application object, and its factor is fixed once
        // that is made: where the window would not fit, it is made again with one that does.
        const double fitting = scaleThatFits(*line.scale);
        if (fitting != *line.scale) {
            std::fputs(qPrintable(fittingScaleMessage(*line.scale, fitting) + u'\n'), stderr);
            started.reset();
            applyScale(fitting);
            started = start(argc, argv, line);
            CreateBitrava(started->application);
        }
    }
    return started->application.Run();
}
