// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// Where Qt cannot open the window system as its application object is made (no display
// named, or one that does not answer), it aborts with several lines of advice to reinstall
// the program. While an object of this class stands, that instead ends the process with
// exit status 1 after the one line that `refusal` makes of Qt's reason. Qt's other messages
// meanwhile are held back, and passed on when the object goes.
class WindowSystemOpening
{
public:
    using Refusal = std::function<QString(const QString &reason)>;

    explicit WindowSystemOpening(Refusal refusal);
    ~WindowSystemOpening();

    WindowSystemOpening(const WindowSystemOpening &) = delete;
    WindowSystemOpening &operator=(const WindowSystemOpening &) = delete;
};
