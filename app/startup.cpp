// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/commandline.h"
#include "converter/form1.h"
#include "platform/application.h"
#include "viewer/form2.h"

#include <cstdio>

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
    CreateBitrava(application);
    return application.Run();
}
