// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QWidget>

// A top-level window of the program. Subclasses load their definition in the
// constructor and finish their set-up in FormCreate, which the application
// calls once the global reference to the window has been stored.
class TForm : public QWidget
{
    Q_OBJECT
    // The smallest outer size the user can give the window, frame included,
    // as a window definition states it.
    Q_PROPERTY(QSize minimumFrameSize READ minimumFrameSize WRITE setMinimumFrameSize)
public:
    explicit TForm(QWidget *parent = nullptr);

    // Centres the window on the primary screen the first time it is shown.
    void setScreenCentered(bool centered) { m_screenCentered = centered; }

    QSize minimumFrameSize() const { return m_minimumFrameSize; }
    void setMinimumFrameSize(const QSize &outer);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_screenCentered = false;
    bool m_placed = false;
    bool m_suitingPalette = false;
    QSize m_minimumFrameSize;
};
