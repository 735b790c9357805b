// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/labels.h"

#include <QHash>
#include <QLabel>

namespace {

// The sizes a label's texts take in its font. Measuring a text lays it out, which for the two
// labels that every press rewrites costs more than the rest of the press; their texts repeat,
// so each is measured once. The cache lives and dies with its label.
class TTextSizes : public QObject
{
public:
    explicit TTextSizes(QLabel *label) : QObject(label), m_label(label) {}

    static TTextSizes *of(QLabel *label)
    {
        for (QObject *child : label->children()) {
            if (auto *sizes = dynamic_cast<TTextSizes *>(child))
                return sizes;
        }
        return new TTextSizes(label);
    }

    QSize sizeHint()
    {
        const QString font = m_label->font().key();
        if (font != m_font) {
            m_sizes.clear();
            m_font = font;
        }
        auto known = m_sizes.constFind(m_label->text());
        if (known == m_sizes.cend())
            known = m_sizes.insert(m_label->text(), m_label->sizeHint());
        return *known;
    }

private:
    QLabel *m_label;
    QString m_font;
    QHash<QString, QSize> m_sizes;
};

} // namespace

void fitToText(QLabel *label)
{
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(TTextSizes::of(label)->sizeHint());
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
