// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/labels.h"

#include <QLabel>

void fitToText(QLabel *label)
{
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(label->sizeHint());
}

void fitLabelsToText(QWidget *form)
{
    const auto labels = form->findChildren<QLabel *>();
    for (QLabel *label : labels)
        fitToText(label);
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    fitToText(label);
    // An empty label shows nothing; hidden, a screen reader does not announce it either.
    label->setVisible(!text.isEmpty());
}
