// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QLocale>

#include <cmath>

namespace {

const QString scaleOption = QStringLiteral("--scale");

QString germanNumber(double value)
{
    return QLocale(QLocale::German).toString(value);
}

CommandLine refused(const QString &error)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = error;
    return line;
}

// A decimal number with a point or, as Germans write it, a comma.
std::optional<double> readScale(QString text)
{
    text.replace(u',', u'.');
    bool ok = false;
    const double factor = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(factor) || factor < minimumScale || factor > maximumScale)
        return std::nullopt;
    return factor;
}

// The argument as the message quotes it: a character that a terminal would act on (an
// escape sequence, a line break, a turn of the writing direction) is written as its code.
QString shownArgument(const QString &text)
{
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isPrint(c))
            shown += QString::fromUcs4(&c, 1);
        else if (c < 0x100)
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

QString badScale(const QString &text)
{
    return QStringLiteral("bitrava: %1 „%2“ ist kein Vergrößerungsfaktor: erwartet wird eine "
                          "Zahl von %3 bis %4, zum Beispiel 1,5 oder 2.")
        .arg(scaleOption, shownArgument(text), germanNumber(minimumScale),
             germanNumber(maximumScale));
}

} // namespace

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            line.action = CommandLine::Action::ShowHelp;
            continue;
        }
        QString value;
        if (argument == scaleOption) {
            if (++i == arguments.size())
                return refused(QStringLiteral("bitrava: %1 braucht einen Faktor, zum Beispiel "
                                              "%1 2.")
                                   .arg(scaleOption));
            value = arguments.at(i);
        } else if (argument.startsWith(scaleOption + u'=')) {
            value = argument.mid(scaleOption.size() + 1);
        } else {
            continue;
        }
        line.scale = readScale(value);
        if (!line.scale)
            return refused(badScale(value));
    }
    return line;
}

QString commandLineHelp()
{
    return QStringLiteral(
               "Aufruf: bitrava [--scale FAKTOR] [Qt-Optionen]\n"
               "Zeigt ein Byte dual und dezimal, mit acht Wippschaltern.\n"
               "\n"
               "  --scale FAKTOR  vergrößert alle Fenster, Schriften und Bilder um FAKTOR,\n"
               "                  eine Zahl von %1 bis %2, zum Beispiel 1,5 oder 2 für\n"
               "                  einen Beamer\n"
               "  -h, --help      zeigt diese Hilfe\n"
               "\n"
               "Die Optionen jedes Qt-Programms, etwa -platform und -style, gelten wie "
               "gewohnt.\n"
               "Im Hauptfenster schalten Alt+1 bis Alt+8 die Schalter von links nach rechts "
               "um.\n")
        .arg(germanNumber(minimumScale), germanNumber(maximumScale));
}

void applyScale(const CommandLine &line)
{
    // Qt's own scaling, as QT_SCALE_FACTOR gives it: layouts, fonts and bitmaps are drawn
    // at the larger size rather than enlarged afterwards. The option replaces a factor from
    // the environment, as a command line overrides the environment.
    if (line.scale)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*line.scale));
}
