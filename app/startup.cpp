// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/commandline.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "viewer/form2.h"

#include <QScreen>

#include <cstdio>

namespace {

// Below this Qt paints windows black and brings the viewer down in its caret's drawing; it has
// nothing to paint a message box with either, so the refusal goes to standard error.
constexpr int LeastColourDepth = 16;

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

} // namespace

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
    if (line.action == CommandLine::Action::Refuse) {
        std::fputs(qPrintable(line.error + u'\n'), stderr);
        return 2;
    }
    if (line.action == CommandLine::Action::ShowHelp) {
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return 0;
    }
    applyScale(line);

    TApplication application(argc, argv);
    if (!screenHasColoursEnough())
        return 1;
    CreateBitrava(application);
    return application.Run();
}
