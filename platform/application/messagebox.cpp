// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/messagebox.h"

#include "platform/application/application.h"
#include "platform/forms/form.h"
#include "platform/placement/framegeometry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// Qt would centre the client area, guessing the frame from other windows.
class ScreenCentredBox : public QMessageBox
{
public:
    ScreenCentredBox(QMessageBox::Icon icon, const QString &text, const QWidget *reference)
        : QMessageBox(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok),
          m_reference(reference)
    {}

protected:
    // The box settles its size while it is being shown, before the window
    // system maps it.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centreFrameOnScreen(this, m_reference);
    }

private:
    QPointer<const QWidget> m_reference;
};

// The box goes on the screen of the window the user is working in, which is that of the
// main window unless the user has moved a window to another screen.
const QWidget *windowWorkedIn()
{
    if (const QWidget *active = QApplication::activeWindow())
        return active;
    const TApplication *application = TApplication::instance();
    return application ? application->MainForm() : nullptr;
}

void showBox(QMessageBox::Icon icon, const QString &text)
{
    ScreenCentredBox box(icon, text, windowWorkedIn());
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
