// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The modeless find dialog: a find text and the whole-word and match-case
// choices, kept from one opening to the next; it searches forward only.
class TFindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TFindDialog(QWidget *parent = nullptr);

    QString findText() const;
    bool wholeWord() const;
    bool matchCase() const;

    // The screen point of the dialog's upper-left corner, applied when it
    // opens, or at once while it is open.
    void setPosition(const QPoint &position);

    // Opens the dialog without waiting; an open one comes to the front.
    void execute();
    // Asks an open dialog to close; it goes once the event loop gets there.
    void closeDialog();

signals:
    void findNext();
    // Whichever way the dialog went away.
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QLineEdit *m_findText;
    QCheckBox *m_wholeWord;
    QCheckBox *m_matchCase;
    QPushButton *m_findNext;
    QPoint m_position;
    bool m_positioned = false;
};
