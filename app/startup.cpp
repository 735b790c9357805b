// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "converter/form1.h"
#include "platform/application.h"
#include "platform/idle.h"
#include "viewer/form2.h"

void CreateBitrava(TApplication &application)
{
    application.setTitle(QStringLiteral("Bitrava"));
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    // While the program waits for its user, once the converter window is on the screen.
    runWhenIdleAfterFirstPaint(Form1, Form2, [viewer = Form2] { viewer->prepareShowing(); });
}

int RunBitrava(int argc, char **argv)
{
    TApplication application(argc, argv);
    CreateBitrava(application);
    return application.Run();
}
