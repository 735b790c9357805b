// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TRockerL;

// What assistive technology sees of a rocker: a checkable switch named by the control's
// accessibleName, checked while on, with a toggle (and press) action that goes through the
// Switch setter like a click on the active half.
class TRockerAccessible : public QAccessibleWidget
{
public:
    explicit TRockerAccessible(TRockerL *rocker);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    // The keys that toggle the rocker: those of the actions its window gave it, as
    // QWidget::addAction does. The control itself takes no key.
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TRockerL *rocker() const;
};

// Registers the interface with Qt's accessibility; only the first call does anything.
void installRockerAccessibility();

// Tells assistive technology that the rocker's checked state has changed.
void announceRockerState(TRockerL *rocker);
