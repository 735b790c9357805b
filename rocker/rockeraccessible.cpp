// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/rockeraccessible.h"

#include "rocker/rockerl.h"

#include <QAction>

namespace {

// Presents a rocker to assistive technology as a check box. Once installed, the factory makes a
// TRockerAccessible for a TRockerL and answers null for anything else. From then on state() reads
// the control afresh, doAction() changes it through setSwitch(), and announceRockerState() reports
// a change; no copy of the switch is kept here.
QAccessibleInterface *rockerInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TRockerL") && object && object->isWidgetType())
        return new TRockerAccessible(static_cast<TRockerL *>(object));
    return nullptr;
}

} // namespace

TRockerAccessible::TRockerAccessible(TRockerL *rocker)
    : QAccessibleWidget(rocker, QAccessible::CheckBox)
{}

TRockerL *TRockerAccessible::rocker() const
{
    return static_cast<TRockerL *>(widget());
}

QAccessible::State TRockerAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = rocker()->Checked();
    return state;
}

QStringList TRockerAccessible::actionNames() const
{
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TRockerAccessible::doAction(const QString &actionName)
{
    if (actionName != toggleAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Like a press, an action does nothing on a disabled control.
    TRockerL *control = rocker();
    if (!control->isEnabled())
        return;
    control->setSwitch(control->Switch() == TRockerL::rckOn ? TRockerL::rckOff : TRockerL::rckOn);
}

QStringList TRockerAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != toggleAction() && actionName != pressAction())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    QStringList keys;
    // An action may have several shortcuts and each is listed; a rocker without actions gives an
    // empty list.
    for (const QAction *action : rocker()->actions()) {
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
    }
    return keys;
}

void installRockerAccessibility()
{
    // Qt holds each factory once and forgets them all when an application object ends;
    // one made after it needs them again.
    QAccessible::installFactory(rockerInterface);
}

void announceRockerState(TRockerL *rocker)
{
    // The flag names which state changed, not its new value, so it is set for switching off as
    // well. Clients take the value from state(), so the rocker must already hold its new position
    // here.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(rocker, changed);
    QAccessible::updateAccessibility(&event);
}
