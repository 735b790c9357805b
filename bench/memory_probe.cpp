// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "bench/residentmemory.h"
#include "platform/application/application.h"
#include "platform/forms/form.h"

// Bitrava as RunBitrava starts it, printing its resident memory one second after the
// converter window's first paint and quitting. Compared with bitrava_memory_floor.
int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    CreateBitrava(application);
    ResidentAfterFirstPaint probe(application.MainForm(), 1000);
    return application.Run();
}
