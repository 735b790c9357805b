// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/forms/form.h"

#include <QChar>
#include <QString>

#include <memory>

class TAnnouncer;
class TRockerL;

namespace Ui {
class TForm1;
}

// The converter window: eight rockers for the bits of one byte, a decimal field, the bit
// string and the place-value breakdown, kept in step in both directions.
class TForm1 : public TForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(QObject *Sender);
    void RockerL1Change(QObject *Sender, bool State);
    void Edit1KeyPress(QObject *Sender, QChar &Key);
    void SpeedButton1Click(QObject *Sender);
    void Button1Click(QObject *Sender);

    // Sets the rockers from ButtonState when b is true, then shows the bit string and the
    // breakdown of the rockers' states; i, the current value, decides the reset button.
    void Addi(bool b, qint32 i);

private:
    // Alt+1 to Alt+8 toggle the rockers from left to right, the bit string's positions 1 to 8:
    // digits alone go into the field, and no desktop or screen reader takes these keys.
    void addBitKeys();

    QString ButtonState;     // "0" and "1" for the rockers, the leftmost worth 128
    TRockerL *hlp = nullptr; // the rocker Addi is handling
    bool sperre = false;     // set while Addi sets the rockers: their changes must not write back

    // Says the result of each change by the user to a screen reader.
    TAnnouncer *m_announcer = nullptr;

    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1 *Form1;
