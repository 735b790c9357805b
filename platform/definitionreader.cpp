/*
 * Collects the controls constructed while a definition is read, then tells those still alive that
 * reading is over.
 */
#include "platform/definitionreader.h"

namespace {
TDefinitionReader *currentReader = nullptr;
}

TDefinitionReader::TDefinitionReader() : m_outer(currentReader)
{
    currentReader = this;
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

void TDefinitionReader::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Done before any Loaded runs, so controls constructed in one enlist with the outer reader.
    currentReader = m_outer;
    const QList<Entry> controls = m_controls;
    m_controls.clear();
    for (const Entry &entry : controls) {
        if (entry.alive)
            entry.control->m_reading = false;
    }
    // A separate pass, so no Loaded meets a listed control still marked as reading.
    for (const Entry &entry : controls) {
        if (entry.alive)
            entry.control->Loaded();
    }
}
