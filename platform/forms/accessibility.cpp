// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/accessibility.h"

#include "platform/forms/form.h"

#include <QAccessibleWidget>

namespace {

// Asked for each class of an object from the most derived one up, so "TForm" stands for
// every window of the program.
QAccessibleInterface *formAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(TForm::staticMetaObject.className()))
        return nullptr;
    auto *form = qobject_cast<TForm *>(object);
    if (!form || !form->isWindow())
        return nullptr;
    // QAccessibleWidget names a window by its caption unless it has an accessible name.
    return new QAccessibleWidget(form, QAccessible::Window);
}

} // namespace

void announceFormsAsWindows()
{
    // Qt holds each factory once and forgets them all when an application object ends;
    // one made after it needs them again.
    QAccessible::installFactory(formAccessible);
}
