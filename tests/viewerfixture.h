// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "converter/form1.h"
#include "platform/richedit.h"
#include "viewer/form2.h"

#include <QPushButton>

// The viewer's controls, found by their names in the window definition.
inline TRichEdit *editor()
{
    return Form2->findChild<TRichEdit *>(QStringLiteral("re"));
}

inline QPushButton *viewerButton(const char *name)
{
    return Form2->findChild<QPushButton *>(QLatin1String(name));
}

// Opens the viewer the way the converter's show-source button does.
inline void showViewer()
{
    Form1->Button1Click(nullptr);
}
