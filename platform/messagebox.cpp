// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messagebox.h"

#include "platform/framegeometry.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Qt would centre the client area, guessing the frame from other windows.
    centreFrameOnScreenWhenShown(&box);
    box.exec();
}
