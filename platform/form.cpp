/*
 * Centres a window on the primary screen, for a form at most once, at its first show.
 */
#include "platform/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

TForm::TForm(QWidget *parent) : QWidget(parent) {}

void TForm::showEvent(QShowEvent *event)
{
    if (m_screenCentered && !m_placed && !event->spontaneous())
        placeAtScreenCentre(this);
    // Set by any first show, so centring switched on later does not move the window.
    m_placed = true;
    QWidget::showEvent(event);
}

void placeAtScreenCentre(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}
