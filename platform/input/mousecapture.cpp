// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/mousecapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// Only one implicit grab exists at a time: the one of the widget that the first of the held
// buttons went down on.
QPointer<QWidget> grabHolder;
bool grabReleased = false;

// The dynamic property that followFrameworkMouseRules() sets.
constexpr char frameworkMouseRules[] = "bitravaFrameworkMouseRules";

} // namespace

void releaseMouseCapture(QWidget *owner)
{
    if (owner == grabHolder)
        grabReleased = true;
}

bool redirectReleasedCapture(QWidget *owner, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::MouseButtons held = mouse->buttons();
    if (press && held == mouse->button()) {
        grabHolder = owner;
        grabReleased = false;
        return false;
    }
    if (owner != grabHolder)
        return false;
    if (held == Qt::NoButton)
        grabHolder = nullptr;
    // A move without buttons here means the release went elsewhere (another window): the grab
    // is over, and Qt delivers such moves where the pointer is by itself.
    const bool release = type == QEvent::MouseButtonRelease;
    if (!grabReleased || (held == Qt::NoButton && !release))
        return false;
    QWidget *target = QApplication::widgetAt(mouse->globalPosition().toPoint());
    if (target == owner || (target && owner->isAncestorOf(target)))
        return false;
    if (target && target->property(frameworkMouseRules).toBool()) {
        QMouseEvent redirected(type, target->mapFromGlobal(mouse->globalPosition()),
                               mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                               held, mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(target, &redirected);
    } else if (target && type == QEvent::MouseMove) {
        // A stock widget never saw the press, and Qt's widgets take a held button for a drag
        // they started (a line edit selects its text). It gets the moves as the pointer
        // passes over it, without buttons, and no press or release of a button that went
        // down on another control: a release that follows no press of its own means nothing
        // to it.
        QMouseEvent hover(QEvent::MouseMove, target->mapFromGlobal(mouse->globalPosition()),
                          mouse->scenePosition(), mouse->globalPosition(), Qt::NoButton,
                          Qt::NoButton, mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(target, &hover);
    }
    return true;
}

void followFrameworkMouseRules(QWidget *control)
{
    control->setProperty(frameworkMouseRules, true);
}
