#include "platform/mousecapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Only one implicit grab exists at a time.
QPointer<QWidget> releasedOwner;

bool isMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

void releaseMouseCapture(QWidget *owner)
{
    releasedOwner = owner;
}

bool redirectReleasedCapture(QWidget *owner, QEvent *event)
{
    if (releasedOwner != owner || !isMouseEvent(event))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool lastButtonUp =
        event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton;
    if (!lastButtonUp &&
        (mouse->buttons() == Qt::NoButton || mouse->buttons() == mouse->button())) {
        // No button is held any more, or this press starts a new grab: Qt already delivers
        // by position.
        releasedOwner = nullptr;
        return false;
    }
    if (lastButtonUp)
        releasedOwner = nullptr;
    QWidget *target = QApplication::widgetAt(mouse->globalPosition().toPoint());
    if (target == owner || (target && owner->isAncestorOf(target)))
        return false;
    if (target) {
        QMouseEvent redirected(event->type(), target->mapFromGlobal(mouse->globalPosition()),
                               mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                               mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(target, &redirected);
    }
    return true;
}
