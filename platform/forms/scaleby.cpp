// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/scaleby.h"

#include <QWidget>

#include <cstdlib>

int scaleValue(int value, int m, int d)
{
    const long long product = static_cast<long long>(value) * m;
    long long quotient = product / d;
    const long long remainder = product % d;
    if (2 * std::llabs(remainder) >= std::llabs(d))
        quotient += ((product < 0) != (d < 0)) ? -1 : 1;
    return static_cast<int>(quotient);
}

namespace {

void scaleFont(QWidget *widget, int m, int d)
{
    QFont font = widget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(scaleValue(font.pixelSize(), m, d));
    else if (font.pointSize() > 0)
        font.setPointSize(scaleValue(font.pointSize(), m, d));
    widget->setFont(font);
}

// The window's own controls; what lies inside a control is the control's to arrange.
void scaleControls(QWidget *form, int m, int d)
{
    const auto children = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        const QRect r = child->geometry();
        const int left = scaleValue(r.x(), m, d);
        const int top = scaleValue(r.y(), m, d);
        const int right = scaleValue(r.x() + r.width(), m, d);
        const int bottom = scaleValue(r.y() + r.height(), m, d);
        if (child->testAttribute(Qt::WA_SetFont))
            scaleFont(child, m, d);
        child->setGeometry(left, top, right - left, bottom - top);
    }
}

} // namespace

void ScaleBy(QWidget *form, int m, int d)
{
    // Children first: the form's font change propagates to children without
    // a font of their own, and those keep theirs.
    scaleControls(form, m, d);
    if (form->testAttribute(Qt::WA_SetFont))
        scaleFont(form, m, d);
    const QSize client(scaleValue(form->width(), m, d), scaleValue(form->height(), m, d));
    if (form->minimumSize() == form->maximumSize())
        form->setFixedSize(client);
    else
        form->resize(client);
}
