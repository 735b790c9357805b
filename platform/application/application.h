// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>

#include <exception>

class TForm;

// The application object: owns the program's windows, makes the first one the
// main window, and reports an exception that escapes an event handler in an
// error box instead of ending the process.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static TApplication *instance();

    void setTitle(const QString &title);
    QString title() const;

    // Stores the new window in `reference` before its creation handler runs.
    template <class Form> void CreateForm(Form *&reference)
    {
        reference = new Form;
        adopt(reference);
        reference->FormCreate(reference);
    }

    TForm *MainForm() const { return m_mainForm; }

    // Shows the main window, runs the event loop until the main window is
    // closed, then destroys the windows in reverse order of creation.
    int Run();

    void DestroyForms();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void adopt(TForm *form);

    QList<QPointer<TForm>> m_forms;
    TForm *m_mainForm = nullptr;
};
