// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program before its application object is made.
// Only the program's own options are read; Qt's (-platform, -style, ...) are left for Qt.
struct CommandLine
{
    enum class Action { Run, ShowHelp, Refuse };

    Action action = Action::Run;
    // The factor every window, font and bitmap is enlarged by, if one is given.
    std::optional<double> scale;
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

// Makes Qt scale every window by the factor given, if any; takes effect for an
// application object made afterwards.
void applyScale(const CommandLine &line);
