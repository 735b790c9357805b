// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Turns the program's arguments into a CommandLine and supplies the German texts for help, version
// and refusals. readCommandLine walks the list once, handles the program's own options itself,
// asks qtOption about the rest and leaves through refused at the first error. Qt's options are
// recognised but not taken out, since the reading works on a copy of argv. applyScale hands a
// factor on through the environment, which has to happen before the application object is made.
const QString scaleOption = QStringLiteral("--scale");

// Qt's own options, as QCoreApplication, QGuiApplication, QApplication and the X11 platform
// take them out of the command line, each with one leading dash or two. Qt takes the
// argument after these as their value...
const char *const qtOptionsWithValue[] = {
    "display",       "geometry",
    "icon",          "name",
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "style",
    "stylesheet",    "title",
    "visual",
};
// ... these stand alone ...
const char *const qtFlags[] = {"dograb", "nograb", "reverse", "testability", "widgetcount"};
// ... and these also take their value after an equals sign.
const char *const qtOptionsWithJoinedValue[] = {"qmljsdebugger", "style", "stylesheet"};

// N is deduced from the array, so a list can grow without a count kept beside it. The whole name
// has to match, in the same case.
template <std::size_t N> bool isOneOf(QStringView name, const char *const (&names)[N])
{
    return std::any_of(std::begin(names), std::end(names),
                       [name](const char *known) { return name == QLatin1String(known); });
}

// Which of Qt's options an argument is, if any.
enum class QtOption { None, Flag, WithValue, WithJoinedValue };

// Strips one dash or two before the lookup: -style and --style both become style, while a third
// dash stays in the name and matches nothing.
QtOption qtOption(const QString &argument)
{
    if (!argument.startsWith(u'-'))
        return QtOption::None;
    QStringView name = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
    if (isOneOf(name, qtFlags))
        return QtOption::Flag;
    if (isOneOf(name, qtOptionsWithValue))
        return QtOption::WithValue;
    // style stands in two lists, as its value may follow or be joined: -style=fusion is cut to
    // style and matches, while -platform=xcb is cut to platform and gives None.
    const qsizetype equals = name.indexOf(u'=');
    if (equals > 0 && isOneOf(name.left(equals), qtOptionsWithJoinedValue))
        return QtOption::WithJoinedValue;
    return QtOption::None;
}

// Starts from a fresh CommandLine, so a scale or display read before the error does not reach the
// caller.
CommandLine refused(const QString &error)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = QStringLiteral("bitrava: ") + error;
    return line;
}

// A decimal number with a point or, as Germans write it, a comma.
std::optional<double> readScale(QString text)
{
    // Replaced before parsing, since the C locale takes a comma as a group separator: 1,5 becomes
    // 1.5, and 1,000 is read as 1, not 1000.
    text.replace(u',', u'.');
    bool ok = false;
    const double factor = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(factor) || factor < minimumScale || factor > maximumScale)
        return std::nullopt;
    return factor;
}

QString badScale(const QString &text)
{
    // One arg call fills all four places in a single pass, so a %3 typed by the user is shown as
    // typed.
    return QStringLiteral("%1 „%2“ ist kein Vergrößerungsfaktor: erwartet wird eine "
                          "Zahl von %3 bis %4, zum Beispiel 1,5 oder 2.")
        .arg(scaleOption, shownArgument(text), germanNumber(minimumScale),
             germanNumber(maximumScale));
}

QString unknownOption(const QString &argument)
{
    return QStringLiteral("Unbekannte Option „%1“; bitrava --help zeigt, welche es gibt.")
        .arg(shownArgument(argument));
}

QString unexpectedArgument(const QString &argument)
{
    return QStringLiteral("Unerwartetes Argument „%1“; Bitrava nimmt nur Optionen.")
        .arg(shownArgument(argument));
}

} // namespace

QString germanNumber(double value)
{
    return QLocale(QLocale::German).toString(value);
}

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

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Help and version are only noted until the loop ends, so --help followed by an unknown option is
// still refused. Of several --scale or -display options the last one counts.
CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            // What follows is no option; the program takes nothing else.
            if (i + 1 < arguments.size())
                return refused(unexpectedArgument(arguments.at(i + 1)));
            break;
        }
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        QString value;
        if (argument == scaleOption) {
            // Takes the next argument whatever it looks like: --scale --help reads --help as the
            // factor and refuses it.
            if (++i == arguments.size())
                return refused(
                    QStringLiteral("%1 braucht einen Faktor, zum Beispiel %1 2.").arg(scaleOption));
            value = arguments.at(i);
        } else if (argument.startsWith(scaleOption + u'=')) {
            value = argument.mid(scaleOption.size() + 1);
        } else {
            switch (qtOption(argument)) {
            case QtOption::Flag:
            case QtOption::WithJoinedValue:
                continue;
            case QtOption::WithValue:
                if (++i == arguments.size())
                    return refused(QStringLiteral("%1 braucht einen Wert.").arg(argument));
                // Kept because the message about an unreachable display depends on whether one was
                // named; other values are skipped.
                if (argument == QLatin1String("-display") || argument == QLatin1String("--display"))
                    line.display = arguments.at(i);
                continue;
            case QtOption::None:
                break;
            }
            // A lone dash is not treated as an option but reported as an unexpected argument.
            if (argument.size() > 1 && argument.startsWith(u'-'))
                return refused(unknownOption(argument));
            return refused(unexpectedArgument(argument));
        }
        line.scale = readScale(value);
        if (!line.scale)
            return refused(badScale(value));
    }
    // Help wins where both were asked for.
    if (help)
        line.action = CommandLine::Action::ShowHelp;
    else if (version)
        line.action = CommandLine::Action::ShowVersion;
    return line;
}

QString commandLineHelp()
{
    return QStringLiteral(
               "Aufruf: bitrava [--scale FAKTOR] [Qt-Optionen] [--]\n"
               "Zeigt ein Byte dual und dezimal, mit acht Wippschaltern.\n"
               "\n"
               "  --scale FAKTOR  vergrößert alle Fenster, Schriften und Bilder um FAKTOR,\n"
               "                  eine Zahl von %1 bis %2, zum Beispiel 1,5 oder 2 für\n"
               "                  einen Beamer; wäre das Hauptfenster damit größer als\n"
               "                  der Bildschirm, startet Bitrava mit dem größten Faktor,\n"
               "                  der passt (nicht unter 1), und sagt das\n"
               "  -h, --help      zeigt diese Hilfe\n"
               "  --version       zeigt die Version\n"
               "  --              beendet die Optionen\n"
               "\n"
               "Die Optionen jedes Qt-Programms gelten wie gewohnt, etwa -platform, -style\n"
               "und -display.\n"
               "\n"
               "Im Hauptfenster schalten Alt+1 bis Alt+8 die Schalter von links nach rechts um.\n"
               "\n"
               "Status: 0 nach dem Schließen des Hauptfensters, 1 ohne erreichbare Anzeige\n"
               "oder bei weniger als 16 Bit Farbtiefe, 2 bei einem falschen Aufruf.\n")
        .arg(germanNumber(minimumScale), germanNumber(maximumScale));
}

QString commandLineVersion()
{
    // BITRAVA_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time.
    return QStringLiteral("bitrava " BITRAVA_VERSION "\n");
}

// QByteArray::number writes a decimal point whatever the locale, so Qt is given 1.5, not 1,5.
void applyScale(double factor)
{
    // Qt's own scaling, as QT_SCALE_FACTOR gives it: layouts, fonts and bitmaps are drawn
    // at the larger size rather than enlarged afterwards. The option replaces a factor from
    // the environment, as a command line overrides the environment.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
