// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/shortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace {

// The keys of a chord: its key and the keys of its modifiers.
QList<int> keysOf(const QKeyCombination &chord)
{
    // Ctrl+Shift+S, for example, gives S, Shift and Control, each of which sends a release of its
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
    // One filter serves the whole application: while it is still installed, a further chord
    // replaces its remaining keys instead of adding a second filter.
    static void takeReleasesOf(const QKeyCombination &chord)
    {
        static TChordReleases *current = nullptr;
        if (!current) {
            current = new TChordReleases(&current);
            qApp->installEventFilter(current);
        }
        current->m_keys = keysOf(chord);
    }

    // After Ctrl+S, the release of S is swallowed and leaves Control; the release of Control
    // empties the list and ends the filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(watched);
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key already released has left the list, so pressing it again counts as another key.
        if (!m_keys.contains(key->key())) {
            if (event->type() == QEvent::KeyPress)
                end();
            return false;
        }
        if (event->type() == QEvent::KeyPress)
            return false;
        // An auto-repeated release is swallowed too, but its key stays listed until it is really
        // let go.
        if (!key->isAutoRepeat())
            m_keys.removeOne(key->key());
        if (m_keys.isEmpty())
            end();
        return true;
    }

private:
    explicit TChordReleases(TChordReleases **current) : QObject(qApp), m_current(current) {}

    void end()
    {
        qApp->removeEventFilter(this);
        *m_current = nullptr;
        // Deleted later because eventFilter() is still running on this object; the pointer is
        // cleared at once, so the next chord makes a new filter.
        deleteLater();
    }

    TChordReleases **m_current;
    QList<int> m_keys;
};

} // namespace

void addShortcut(QWidget *window, const QKeySequence &keys, std::function<void()> handler)
{
    auto *shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [chord = keys[0], handler = std::move(handler)] {
                         // Comes before the handler, which may run an event loop of its own in
                         // which the releases already arrive.
                         TChordReleases::takeReleasesOf(chord);
                         handler();
                     });
}
