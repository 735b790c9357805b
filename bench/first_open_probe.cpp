// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "bench/openingclock.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "viewer/form2.h"

#include <QAbstractButton>

#include <cstdlib>

// bitrava_first_open_probe [presses [pause-ms]]: Bitrava as it starts, with the
// show-source button pressed `presses` times (default 2), `pause` milliseconds
// (default 300) after the converter window's first paint and after each close of the
// viewer. Prints the microseconds from each click until the viewer's picture is on the
// screen.
int main(int argc, char **argv)
{
    OpeningClock<TApplication> application(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 2;
    const int pause = argc > 2 ? std::atoi(argv[2]) : 300;
    CreateBitrava(application);
    auto *button = Form1->findChild<QAbstractButton *>(QStringLiteral("Button1"));
    if (!button)
        return 1;
    OpeningRuns<TApplication> runs(
        application, Form1, Form2, [button] { button->click(); }, presses, pause);
    return application.Run();
}
