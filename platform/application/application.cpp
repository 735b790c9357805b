// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/application.h"

#include "platform/application/idle.h"
#include "platform/application/messagebox.h"
#include "platform/application/translations.h"
#include "platform/forms/form.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The program's icon is the icon of every window it opens, in each size it carries (the
    // 32-pixel MAINICON and the others that tools/iconmaker draws), so that a task bar or
    // window list need not scale one. Named here rather than listed from the resources:
    // a listing by pattern brings a regular expression engine into memory. Read as the
    // bitmaps they are: QIcon would first try every image plugin on each file and keep
    // them loaded.
    QIcon icon;
    for (const char *name :
         {"MAINICON-16", "MAINICON-22", "MAINICON-24", "MAINICON", "MAINICON-48", "MAINICON-64"}) {
        QImageReader reader(QStringLiteral(":/icons/%1.bmp").arg(QLatin1String(name)), "bmp");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
    // Lets the desktop match the windows with the installed menu entry.
    setDesktopFileName(QStringLiteral("de.orvane.bitrava"));
}

TApplication::~TApplication()
{
    DestroyForms();
}

TApplication *TApplication::instance()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

void TApplication::setTitle(const QString &title)
{
    // Not setApplicationDisplayName: on X11 that is appended to every caption.
    setApplicationName(title);
}

QString TApplication::title() const
{
    return applicationName();
}

int TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    const int code = exec();
    DestroyForms();
    return code;
}

void TApplication::DestroyForms()
{
    while (!m_forms.isEmpty()) {
        QPointer<TForm> form = m_forms.takeLast();
        delete form.data();
    }
    m_mainForm = nullptr;
}

void TApplication::adopt(TForm *form)
{
    m_forms.append(form);
    if (!m_mainForm) {
        m_mainForm = form;
        // Qt's own texts appear only once the user acts on a window, so its translation
        // loads after the main window is on the screen and costs showing it nothing.
        runWhenIdleAfterFirstPaint(form, this, [this] { installQtGermanTranslation(this); });
    } else {
        // Only closing the main window ends the program; the others just hide.
        form->setAttribute(Qt::WA_QuitOnClose, false);
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showErrorMessage(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorMessage(QStringLiteral("Unbekannter Fehler"));
    }
    return true;
}
