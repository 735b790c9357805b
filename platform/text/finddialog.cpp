// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/finddialog.h"

#include "platform/input/shortcuts.h"
#include "platform/placement/focus.h"
#include "platform/placement/framegeometry.h"
#include "platform/text/singlelinepaste.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFindDialog::TFindDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_findText(new QLineEdit(this)),
      m_wholeWord(new QCheckBox(QStringLiteral("Nur ganzes Wort suchen"), this)),
      m_matchCase(new QCheckBox(QStringLiteral("Groß-/Kleinschreibung beachten"), this)),
      m_findNext(new QPushButton(QStringLiteral("Weitersuchen"), this))
{
    setWindowTitle(QStringLiteral("Suchen"));
    setModal(false);

    auto *label = new QLabel(QStringLiteral("Suchen nach:"), this);
    label->setBuddy(m_findText);
    m_findText->setMaxLength(255);
    // A match never crosses a line break, and a single-line field takes none.
    keepPastesToFirstLine(m_findText);
    m_findText->setMinimumWidth(160);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_findNext->setDefault(true);
    m_findNext->setEnabled(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_findText, 0, 1);
    grid->addWidget(m_findNext, 0, 2);
    grid->addWidget(m_wholeWord, 1, 0, 1, 2);
    grid->addWidget(cancel, 1, 2);
    grid->addWidget(m_matchCase, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // As on the platform's own dialog, there is nothing to find without a text.
    connect(m_findText, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_findNext->setEnabled(!text.isEmpty()); });
    connect(m_findNext, &QPushButton::clicked, this, &TFindDialog::findNext);
    // Return and Enter press Weitersuchen as the default button; F3 finds again here as it
    // does in the window searched.
    addShortcut(this, QKeySequence(Qt::Key_F3), [this] {
        if (m_findNext->isEnabled())
            m_findNext->click();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFindDialog::findText() const
{
    return m_findText->text();
}

bool TFindDialog::wholeWord() const
{
    return m_wholeWord->isChecked();
}

bool TFindDialog::matchCase() const
{
    return m_matchCase->isChecked();
}

void TFindDialog::setPosition(const QPoint &position)
{
    m_position = position;
    m_positioned = true;
    if (isVisible())
        placeFrame(this, position);
}

void TFindDialog::execute()
{
    if (!isVisible()) {
        // A moved dialog is not centred over its parent by QDialog.
        if (m_positioned)
            placeFrame(this, m_position);
        show();
    }
    bringToFront(this);
    m_findText->setFocus();
    m_findText->selectAll();
}

void TFindDialog::closeDialog()
{
    if (!isVisible())
        return;
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void TFindDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Cancel, the close button, Escape and closeDialog all end in a hide; a
    // minimised parent only hides the dialog for the window system.
    if (!event->spontaneous())
        emit closed();
}
