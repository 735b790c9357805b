// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messagebox.h"

#include "platform/framegeometry.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Qt would centre the client area, guessing the frame from other windows.
class ScreenCentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // The box settles its size while it is being shown, before the window
    // system maps it.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centreFrameOnScreen(this);
    }
};

void showBox(QMessageBox::Icon icon, const QString &text)
{
    ScreenCentredBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void ShowMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void showErrorMessage(const QString &text)
{
    showBox(QMessageBox::Critical, text);
}
