// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchwindows.h"

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"

#include <QTest>

// Creates the program's forms in the existing TApplication, which must be made first, and destroys
// them through it; a failed exposure is only recorded.
BenchWindows::BenchWindows()
{
    CreateBitrava(*TApplication::instance());
    Form1->show();
    m_exposed = QTest::qWaitForWindowExposed(Form1);
}

BenchWindows::~BenchWindows()
{
    TApplication::instance()->DestroyForms();
}
