/*
 * Keeps track of the widget that holds Qt's implicit mouse grab and, once its capture is released,
 * passes events off that widget to the one under the pointer. The owner's event handling calls
 * redirectReleasedCapture() first, which notes the press that starts a grab; releaseMouseCapture()
 * works only after that.
 */
#include "platform/mousecapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Only one implicit grab exists at a time: the one of the widget that the first of the held
// buttons went down on.
QPointer<QWidget> grabHolder;
bool grabReleased = false;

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
    // Only the first button down starts a grab: pressing right while left is held gives left and
    // right, which differs from right alone.
    if (press && held == mouse->button()) {
        grabHolder = owner;
        grabReleased = false;
        return false;
    }
    if (owner != grabHolder)
        return false;
    const bool lastButtonUp = type == QEvent::MouseButtonRelease && held == Qt::NoButton;
    if (lastButtonUp || held == Qt::NoButton)
        grabHolder = nullptr;
    // The last release is still redirected, though the holder has just been cleared; a move
    // without buttons goes to the owner.
    if (!grabReleased || (held == Qt::NoButton && !lastButtonUp))
        return false;
    QWidget *target = QApplication::widgetAt(mouse->globalPosition().toPoint());
    if (target == owner || (target && owner->isAncestorOf(target)))
        return false;
    if (target) {
        QMouseEvent redirected(type, target->mapFromGlobal(mouse->globalPosition()),
                               mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                               held, mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(target, &redirected);
    }
    return true;
}
