// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/speech/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// How long a text waits for a newer one before it is spoken: longer than the pause between two
// quick clicks or key presses, short enough that the answer still follows the action.
constexpr int settleMilliseconds = 300;

// Widgets that exist only for their accessible roles. Each needs a class name of its own for the
// accessible factory; their texts are accessible names, which the roles' interfaces read anew
// each time (a name given to QAccessibleWidget's constructor would stay fixed).
class TAnnouncement : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Not a QLabel: the window's labels are laid out and sized to their texts, and this one must
// keep no size at all.
class TAnnouncementText : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String(TAnnouncement::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(TAnnouncementText::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    return nullptr;
}

QWidget *withoutSize(QWidget *widget)
{
    widget->setFixedSize(0, 0);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget *window)
    : QWidget(window), m_notification(withoutSize(new TAnnouncement(this))),
      m_text(withoutSize(new TAnnouncementText(m_notification)))
{
    // Qt holds each factory once and forgets them all when an application object ends;
    // one made after it needs them again.
    QAccessible::installFactory(announcerAccessible);
    withoutSize(this);
    // Shown only by an announcement: the window's own showing must say nothing.
    m_notification->hide();
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &TAnnouncer::showPending);
}

void TAnnouncer::announce(const QString &text)
{
    m_pending = text;
    // Started again by each newer text, which takes the place of the one that waited.
    m_settle.start();
}

void TAnnouncer::showPending()
{
    // The screen reader speaks the notification when it is shown, reading its label then.
    m_notification->hide();
    m_text->setAccessibleName(m_pending);
    m_notification->show();
}

#include "announcer.moc"
