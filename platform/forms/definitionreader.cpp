// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/definitionreader.h"

#include "platform/forms/fonts.h"

namespace {
TDefinitionReader *currentReader = nullptr;
// Readers open across the whole chain: the first holds the definition font, the last to finish
// releases it.
int openReaders = 0;
} // namespace

TDefinitionReader::TDefinitionReader() : m_outer(currentReader)
{
    currentReader = this;
    if (openReaders++ == 0)
        holdDefinitionFont();
}

TDefinitionReader::~TDefinitionReader()
{
    finish();
}

void TDefinitionReader::enlist(TLoadable *control)
{
    if (!currentReader)
        return;
    control->m_reading = true;
    currentReader->m_controls.append({control, dynamic_cast<QObject *>(control)});
}

void TDefinitionReader::unlink()
{
    if (currentReader == this) {
        currentReader = m_outer;
        return;
    }
    // Finished before a reader opened after it: that one's outer reader becomes this one's.
    for (TDefinitionReader *reader = currentReader; reader; reader = reader->m_outer) {
        // With A, B, C opened in turn, finishing B makes A the outer reader of C, so C never
        // returns to a finished B.
        if (reader->m_outer == this) {
            reader->m_outer = m_outer;
            return;
        }
    }
}

void TDefinitionReader::finish()
{
    if (m_finished)
        return;
    // Set first, so the destructor's call after an explicit finish() does nothing.
    m_finished = true;
    unlink();
    if (--openReaders == 0)
        releaseDefinitionFont();
    // Works on a copy, since Loaded may run arbitrary control code.
    const QList<Entry> controls = m_controls;
    m_controls.clear();
    for (const Entry &entry : controls) {
        if (entry.alive)
            entry.control->m_reading = false;
    }
    for (const Entry &entry : controls) {
        // Checked again here because an earlier Loaded may have deleted this control.
        if (entry.alive)
            entry.control->Loaded();
    }
}
