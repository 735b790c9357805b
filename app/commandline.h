// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program before its application object is made. The
// program's own options are read here; Qt's (-platform, -style, -display, ...) are let
// through for Qt, and anything else is refused.
struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // The factor every window, font and bitmap is enlarged by, if one is given.
    std::optional<double> scale;
    // The display named with Qt's -display, if one is.
    QString display;
    // Why the command line was refused, for the standard error output.
    QString error;
};

// The smallest and largest factor that --scale takes.
inline constexpr double minimumScale = 0.5;
inline constexpr double maximumScale = 4;

// The arguments after the program's name, before Qt has taken its own out.
QStringList commandLineArguments(int argc, char **argv);

// Reads the arguments after the program's name.
CommandLine readCommandLine(const QStringList &arguments);

// The text --help prints.
QString commandLineHelp();

// The line --version prints.
QString commandLineVersion();

// A number as a German reader writes it: 1,5.
QString germanNumber(double value);

// The argument as a message quotes it: a character that a terminal would act on (an
// escape sequence, a line break, a turn of the writing direction) is written as its code.
QString shownArgument(const QString &text);

// Makes Qt scale every window by `factor`; takes effect for an application object made
// afterwards.
void applyScale(double factor);
