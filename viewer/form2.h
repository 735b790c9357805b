// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/forms/form.h"

#include <QStringList>

#include <memory>

class QMenu;
class TAnnouncer;
class TFindDialog;

namespace Ui {
class TForm2;
}

// The source viewer window: the shipped listing of the converter unit,
// coloured, to edit, copy, search and restore.
class TForm2 : public TForm
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void FormCreate(QObject *Sender);
    void FormResize(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormClose(QObject *Sender);
    void reChange(QObject *Sender);
    void reKeyUp(QObject *Sender);
    void reMouseUp(QObject *Sender);
    void reMaxText(QObject *Sender);
    void kopClick(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void FindDialog1Find(QObject *Sender);
    void FindDialog1Close(QObject *Sender);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void UpdateCopyCaption();
    // The copy captions for the selection as it is, the next search's start left alone.
    void showCopyCaption();
    // Scrolls the selected match clear of the find dialog, with a line of the text after it in
    // sight; where the listing cannot scroll that far, the dialog moves out of the way.
    void keepMatchInSight();
    // Ctrl+F and F3.
    void findShortcut();
    void findNextShortcut();
    QMenu *popupMenu();
    TFindDialog *findDialog();
    // Ctrl+Plus, Ctrl+Minus and Ctrl+0 in the window, for the listing.
    void addZoomKeys(QWidget *window);

    std::unique_ptr<Ui::TForm2> ui;
    // The editor's context menu, once it has been asked for.
    QMenu *pop;
    // The find dialog, once it has been opened.
    TFindDialog *FindDialog1;
    // The listing as loaded, one entry per line. A value member, so it goes
    // with the window: that is all the destroy handler would have to do.
    QStringList SavedListing;
    // Confirms copy and restore, and reads the line of each match, to a screen reader.
    TAnnouncer *m_announcer;
};

extern TForm2 *Form2;

// Where the viewer's next search starts.
extern int SearchPos;
