// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the windows' fixed texts in a font family at the pixel sizes that stand in for
// the definitions' 8 and 10 points, against the room the window definitions give them:
//
//   bitrava_fontmeasure [-f FONTFILE]... FAMILY:PX8:PX10...
//
// Fonts named with -f are added first, so families that are not installed (or the Windows
// font's metric twin) can be measured too. Bold is the family's bold face; a family without
// one is emboldened as Windows does it for a bitmap font, one pixel wider per character.
// Run it on the offscreen platform with the fonts the tests see:
//
//   QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype bitrava_fontmeasure ...
//
// fntwidths.py beside it gives the same texts' widths in the Windows font itself.

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextStream>

#include <algorithm>

namespace {

// A text of a window with the room its control gives it: the width to the next control or
// the window's edge for a label, the contents of a push button (Fusion draws a button's text
// inside its 2-pixel frame), or the width a word-wrapped label keeps.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields read as the rows do
struct FixedText
{
    const char *control;
    const char *text;
    bool tenPoint; // the definitions' bold 10 point, else regular 8 point
    int room;
    bool wraps = false;
};

// Positions after the converter window's scale by 199/200: client 295 x 310.
const FixedText fixedTexts[] = {
    {"Form1.Label4", "Schalter anklicken oder .....", false, 295 - 47},
    {"Form1.Label12", "128", false, 82 - 52},
    {"Form1.Label13", "Addition: 128 + 64 + 32 + 16 + 8 + 4 + 2 + 1", false, 295 - 47},
    {"Form1.Label1", "Dual: 11111111", true, 295 - 47},
    {"Form1.Label2", "Dezimal:", true, 109 - 47},
    {"Form1.SpeedButton1", "0", true, 23 - 4},
    {"Form1.Label3", "..... Zahl (0..255) eingeben und ENTER dr\u00fccken", false, 127, true},
    {"Form1.Button1", "Source-Code anzeigen", false, 158 - 4},
    {"Form1.Label14", "Orvane-Software", false, 295 - 124},
    {"Form2.Button1", "Markierung in Zwischenablage kopieren", false, 219 - 4},
    {"Form2.Button2", "Original-Code wiederherstellen", false, 173 - 4},
    {"Form2.Button3", "Suchen", false, 61 - 4},
};

QFont fontOf(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // As the program sets it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

bool hasBoldFace(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(),
                       [](const QString &style) { return style.contains(QLatin1String("Bold")); });
}

// The lines a word-wrapped text breaks into within the width.
QStringList wrappedLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void measure(QTextStream &out, const QString &family, int px8, int px10)
{
    const bool emboldened = !hasBoldFace(family);
    out << "\n" << family << " " << px8 << " px / bold " << px10 << " px";
    out << " (found: " << QFontInfo(fontOf(family, px8, false)).family() << ")\n";
    out << "  line spacing: " << QFontMetrics(fontOf(family, px8, false)).lineSpacing() << " / "
        << QFontMetrics(fontOf(family, px10, true)).lineSpacing() << "\n";
    for (const FixedText &fixed : fixedTexts) {
        const QString text = QString::fromUtf8(fixed.text);
        const QFont font = fontOf(family, fixed.tenPoint ? px10 : px8, fixed.tenPoint);
        const QFontMetrics metrics(font);
        out << "  " << QString::fromLatin1(fixed.control).leftJustified(20);
        if (fixed.wraps) {
            const QRect box = metrics.boundingRect(QRect(0, 0, fixed.room, 1000),
                                                   Qt::AlignHCenter | Qt::TextWordWrap, text);
            const QStringList lines = wrappedLines(text, font, fixed.room);
            QStringList measured;
            for (const QString &line : lines)
                measured
                    << QStringLiteral("\"%1\" %2").arg(line).arg(metrics.horizontalAdvance(line));
            out << lines.size() << " lines, " << box.width() << " x " << box.height()
                << " in width " << fixed.room << ": " << measured.join(QLatin1String(" / "))
                << "\n";
            continue;
        }
        int width = metrics.horizontalAdvance(text);
        if (fixed.tenPoint && emboldened)
            width += int(text.size());
        out << QString::number(width).rightJustified(4) << " of " << fixed.room
            << (width > fixed.room ? "  TOO WIDE" : "") << "\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    while (arguments.size() >= 2 && arguments.first() == QLatin1String("-f")) {
        if (QFontDatabase::addApplicationFont(arguments.at(1)) < 0)
            out << "cannot read " << arguments.at(1) << "\n";
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        out << "usage: bitrava_fontmeasure [-f FONTFILE]... FAMILY:PX8:PX10...\n";
        return 2;
    }
    for (const QString &argument : arguments) {
        const QStringList parts = argument.split(u':');
        if (parts.size() != 3) {
            out << "not FAMILY:PX8:PX10: " << argument << "\n";
            return 2;
        }
        measure(out, parts.at(0), parts.at(1).toInt(), parts.at(2).toInt());
    }
    return 0;
}
