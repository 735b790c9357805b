// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input/shortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QShortcut>
#include <QWidget>

namespace {

// The keys of a chord: its key and the keys of its modifiers.
QList<int> keysOf(const QKeyCombination &chord)
{
    // Ctrl+Shift+S gives the list S, Shift, Control: each of these keys sends a release of its
    // own.
    QList<int> keys{chord.key()};
    const Qt::KeyboardModifiers modifiers = chord.keyboardModifiers();
    if (modifiers & Qt::ShiftModifier)
        keys << Qt::Key_Shift;
    if (modifiers & Qt::ControlModifier)
        keys << Qt::Key_Control;
    if (modifiers & Qt::AltModifier)
        keys << Qt::Key_Alt;
    if (modifiers & Qt::MetaModifier)
        keys << Qt::Key_Meta;
    return keys;
}

// Takes the releases of a chord's keys, wherever they go, until another key is pressed.
class TChordReleases : public QObject
{
public:
    static void takeReleasesOf(const QKeyCombination &chord)
    {
        // One for the application, listening only from a shortcut to the releases of its
        // keys.
        static QPointer<TChordReleases> current;
        if (!current)
            current = new TChordReleases;
        // A second shortcut replaces the keys still awaited from the first.
        current->m_keys = keysOf(chord);
        // Installing a filter that is already installed only moves it to the front, so no event
        // passes through it twice.
        qApp->installEventFilter(current);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(watched);
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key outside the chord is never held back. Its press ends the listening, while its
        // release, perhaps of a key held since before the shortcut, changes nothing.
        if (!m_keys.contains(key->key())) {
            if (event->type() == QEvent::KeyPress)
                end();
            return false;
        }
        // The chord's own keys may be pressed again while their releases are awaited; these
        // presses go through.
        if (event->type() == QEvent::KeyPress)
            return false;
        // An auto-repeat release comes while the key is still down, so it is swallowed but the key
        // stays awaited.
        if (!key->isAutoRepeat())
            m_keys.removeOne(key->key());
        if (m_keys.isEmpty())
            end();
        return true;
    }

private:
    // Owned by the application object; the QPointer in takeReleasesOf() turns null when that
    // deletes it.
    TChordReleases() : QObject(qApp) {}

    void end()
    {
        qApp->removeEventFilter(this);
        m_keys.clear();
    }

    QList<int> m_keys;
};

// Drops the releases of keys that were not pressed while the control had the focus.
class TKeysPressedHere : public QObject
{
public:
    explicit TKeysPressedHere(QWidget *control) : QObject(control) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            // Keys noted during an earlier focus may have been released elsewhere, so they no
            // longer count.
            m_pressed.clear();
            return false;
        case QEvent::KeyPress:
            m_pressed.insert(static_cast<QKeyEvent *>(event)->key());
            return false;
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->isAutoRepeat())
                return false;
            // remove() is true only if the press was noted here; any other release is filtered
            // out. Removing the key makes its next release need a new press.
            return !m_pressed.remove(key->key());
        }
        default:
            return false;
        }
    }

private:
    QSet<int> m_pressed;
};

} // namespace

void hearOnlyKeysPressedHere(QWidget *control)
{
    control->installEventFilter(new TKeysPressedHere(control));
}

void addShortcut(QWidget *window, const QKeySequence &keys, std::function<void()> handler)
{
    auto *shortcut = new QShortcut(keys, window);
    // Only the first chord of the sequence is watched. The releases must be claimed before the
    // handler runs, because a handler that opens a modal window handles them in its own event loop
    // before it returns.
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [chord = keys[0], handler = std::move(handler)] {
                         TChordReleases::takeReleasesOf(chord);
                         handler();
                     });
}

void addShortcut(QWidget *window, const QList<QKeySequence> &keys,
                 const std::function<void()> &handler)
{
    // Each chord gets a QShortcut with its own copy of the handler; an empty list adds none.
    for (const QKeySequence &chord : keys)
        addShortcut(window, chord, handler);
}
