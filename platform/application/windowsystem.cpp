// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/windowsystem.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt's platform plugin may start a thread of its own that reports too.
QMutex heldMutex;
QList<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
WindowSystemOpening::Refusal currentRefusal;

QString reasonFor(const QString &fatal)
{
    // The platform plugin's first warning says what went wrong ("could not connect to display
    // :1"); the fatal message itself only that no platform could be started.
    for (const HeldMessage &message : std::as_const(held)) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg &&
            message.category.startsWith("qt.qpa"))
            return message.text.section(u'\n', 0, 0).trimmed();
    }
    return fatal.section(u'\n', 0, 0).trimmed();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker locker(&heldMutex);
    if (type != QtFatalMsg) {
        held.append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The half-made application object cannot be unwound, and destroying the program's
    // statics beside it is not safe: end at once.
    const QString line = currentRefusal(reasonFor(text)) + u'\n';
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

WindowSystemOpening::WindowSystemOpening(Refusal refusal)
{
    currentRefusal = std::move(refusal);
    previousHandler = qInstallMessageHandler(holdMessage);
}

WindowSystemOpening::~WindowSystemOpening()
{
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> messages;
    {
        QMutexLocker locker(&heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage &message : std::as_const(messages)) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    currentRefusal = nullptr;
}
