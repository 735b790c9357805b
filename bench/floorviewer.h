// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QTextEdit>
#include <QWidget>

// The second window of the floors that stand for Bitrava's whole start-up: a window of the
// viewer's size holding the shipped listing in a plain QTextEdit, created and left hidden, as
// any program with these two windows would. Needs the listing among the program's resources.
class FloorViewer : public QWidget
{
public:
    FloorViewer() : m_editor(this)
    {
        resize(698, 475);
        m_editor.resize(size());
        QFile listing(QStringLiteral(":/listing/unit1.pas"));
        if (listing.open(QIODevice::ReadOnly))
            m_editor.setPlainText(QString::fromLatin1(listing.readAll()));
    }

    bool holdsListing() const { return !m_editor.document()->isEmpty(); }

private:
    QTextEdit m_editor;
};
