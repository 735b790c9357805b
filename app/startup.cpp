// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "converter/form1.h"
#include "platform/application.h"
#include "viewer/form2.h"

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
    TApplication application(argc, argv);
    CreateBitrava(application);
    return application.Run();
}
