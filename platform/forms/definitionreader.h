// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A control that wants to hear when the window definition it was read from
// has been read completely.
class TLoadable
{
public:
    virtual ~TLoadable() = default;
    virtual void Loaded() = 0;
    bool isReading() const { return m_reading; }

private:
    friend class TDefinitionReader;
    bool m_reading = false;
};

// Brackets the reading of a window definition (setupUi and the bindings that
// belong to the definition). Controls constructed while a reader is active
// enlist themselves; finish() clears their reading state and calls Loaded on
// each of them, in the order they were constructed. Readers may be finished in any order:
// controls always go to the newest reader that is still open.
class TDefinitionReader
{
public:
    TDefinitionReader();
    ~TDefinitionReader();
    TDefinitionReader(const TDefinitionReader &) = delete;
    TDefinitionReader &operator=(const TDefinitionReader &) = delete;

    void finish();

    // Called from a control's constructor.
    static void enlist(TLoadable *control);

private:
    // Takes this reader out of the chain of open readers.
    void unlink();

    struct Entry
    {
        TLoadable *control;
        QPointer<QObject> alive;
    };
    QList<Entry> m_controls;
    TDefinitionReader *m_outer;
    bool m_finished = false;
};
