// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "bench/openingclock.h"
#include "platform/application/application.h"
#include "platform/forms/form.h"

// Bitrava's own start-up, as RunBitrava does it, ending once the converter window has
// had its first paint: both windows created, the listing coloured, the main window on
// the screen. Timed as a whole process against the floor program.
int main(int argc, char **argv)
{
    OpeningClock<TApplication> application(argc, argv);
    CreateBitrava(application);
    application.quitOnceShown(application.MainForm());
    return application.Run();
}
