// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "converter/form1.h"
#include "platform/text/finddialog.h"
#include "platform/text/richedit.h"
#include "viewer/form2.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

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

inline TFindDialog *dialog()
{
    return Form2->findChild<TFindDialog *>(QStringLiteral("FindDialog1"));
}

template <class Widget> Widget *dialogControl(const QString &text)
{
    for (Widget *widget : dialog()->findChildren<Widget *>()) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

inline QPushButton *findNextButton()
{
    return dialogControl<QPushButton>(QStringLiteral("Weitersuchen"));
}

inline QLineEdit *findTextEdit()
{
    return dialog()->findChild<QLineEdit *>();
}

// Opens the find dialog with the Suchen button and types the text to find.
inline void openDialogFor(const QString &text)
{
    QTest::mouseClick(viewerButton("Button3"), Qt::LeftButton);
    QLineEdit *edit = findTextEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// What the end-of-search message box showed; it is dismissed with OK.
struct Message
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    int buttons = 0;
    bool okIsDefaultAndEscape = false;
};

// Clicks Weitersuchen, or does `press` instead; a message box that comes up is read and
// closed.
inline Message findNext(const std::function<void()> &press = {})
{
    Message message;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        message.shown = true;
        message.title = box->windowTitle();
        message.text = box->text();
        message.icon = box->icon();
        message.buttons = int(box->buttons().size());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        message.okIsDefaultAndEscape =
            ok && box->defaultButton() == ok && box->escapeButton() == ok;
        if (ok)
            ok->click();
        else
            box->reject();
    });
    watch.start();
    if (press)
        press();
    else
        QTest::mouseClick(findNextButton(), Qt::LeftButton);
    watch.stop();
    return message;
}

// F3 in the active window, which finds again with the dialog's last text and choices.
inline Message pressF3()
{
    return findNext([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3); });
}

// Keys reach a window's shortcuts only while it is the active window. The dialog's window
// counts as active while the viewer is, so QWidget::activateWindow would leave it as it is.
inline bool activate(QWidget *window)
{
    window->windowHandle()->requestActivate();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
