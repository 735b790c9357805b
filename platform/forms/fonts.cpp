// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/forms/fonts.h"

#include "platform/forms/scaleby.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// What stands in for a Windows font of the definitions: a family and its pixel size.
struct StandIn
{
    QString family;
    int pixelSize = 0;
    bool fixedPitch = false;
};

// MS Sans Serif's stand-in is Inter at 5/4 of the points in pixels (10 and 13 pixels for 8
// and 10 points): its lines are then as high as MS Sans Serif's (13 and 16 pixels) and its
// texts about as wide, so the labels wrap and size as the definitions lay them out (measured
// with tools/fontmeasure against the Windows font's metrics). Liberation Sans at the Windows
// font's 11 pixels is wider and wraps the hint text onto three lines.
// Courier New where it is installed, else Liberation Mono, which has its metrics, at its pixels.
// Where a stand-in is missing, fontconfig's choice for it stands in.
StandIn standInFor(const QString &windowsFamily, int points)
{
    if (windowsFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Inter"), scaleValue(points, 5, 4)};
    if (windowsFamily.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        static const bool installed =
            QFontDatabase::families().contains(windowsFamily, Qt::CaseInsensitive);
        return {installed ? windowsFamily : QStringLiteral("Liberation Mono"),
                scaleValue(points, 96, 72), true};
    }
    return {};
}

bool isWindowsFamily(const QString &family)
{
    return !standInFor(family, 0).family.isEmpty();
}

// A font of a definition, named by points, as the windows use it. Every property is set
// here: one left unset is taken from the font of the desktop's theme when Qt resolves the
// font against the application's (a bold desktop font makes every label bold, a style name
// such as "Book" takes the bold away, wider letter spacing wraps the hint). What the
// definition does not give is the Windows font's default.
QFont mappedFont(const QFont &defined)
{
    const auto given = [&defined](QFont::ResolveProperties property) {
        return (defined.resolveMask() & property) != 0;
    };
    const StandIn standIn = standInFor(defined.family(), defined.pointSize());
    const bool fixedPitch = standIn.family.isEmpty()
                                ? given(QFont::FixedPitchResolved) && defined.fixedPitch()
                                : standIn.fixedPitch;
    QFont font;
    font.setFamilies({standIn.family.isEmpty() ? defined.family() : standIn.family});
    font.setStyleName(QString());
    font.setPixelSize(standIn.family.isEmpty() ? scaleValue(defined.pointSize(), 96, 72)
                                               : standIn.pixelSize);
    font.setWeight(given(QFont::WeightResolved) ? defined.weight() : QFont::Normal);
    font.setStyle(given(QFont::StyleResolved) ? defined.style() : QFont::StyleNormal);
    font.setUnderline(given(QFont::UnderlineResolved) && defined.underline());
    font.setStrikeOut(given(QFont::StrikeOutResolved) && defined.strikeOut());
    font.setOverline(false);
    font.setFixedPitch(fixedPitch);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setKerning(!given(QFont::KerningResolved) || defined.kerning());
    font.setHintingPreference(given(QFont::HintingPreferenceResolved)
                                  ? defined.hintingPreference()
                                  : QFont::PreferDefaultHinting);
    // The windows' texts are Latin and need no shaping; Qt still shapes a script that does.
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif, QFont::PreferNoShaping);
    return font;
}

// Whether the widget's own font was a definition's and has been replaced.
bool mapFont(QWidget *widget)
{
    if (widget->font().pointSize() <= 0)
        return false;
    widget->setFont(mappedFont(widget->font()));
    return true;
}

// The application's font while no definition is read; null while none is held.
std::optional<QFont> &heldApplicationFont()
{
    static std::optional<QFont> font;
    return font;
}

// Maps a Windows font the moment a definition gives it to a control, before the
// control lays out any text in it: a family that is not installed costs a search
// for its fallbacks and a font of its own.
class DefinitionFontFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FontChange || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->testAttribute(Qt::WA_SetFont) || !isWindowsFamily(widget->font().family()))
            return false;
        // The new font's own change has reached the widget; this one is spent.
        return mapFont(widget);
    }
};

} // namespace

void mapDefinitionFontsAsRead()
{
    // Goes with the application that owns it.
    static QPointer<DefinitionFontFilter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new DefinitionFontFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

// QGuiApplication's setter on purpose: QApplication's also drops the fonts the desktop
// gives classes of widgets (menus, message boxes, tool tips), and tells every widget,
// where the controls made meanwhile all carry fonts of their own.
void holdDefinitionFont()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || heldApplicationFont())
        return;
    heldApplicationFont() = QGuiApplication::font();
    QFont definitions(QStringLiteral("MS Sans Serif"));
    definitions.setPointSize(8);
    QGuiApplication::setFont(mappedFont(definitions));
}

void releaseDefinitionFont()
{
    if (!heldApplicationFont())
        return;
    QGuiApplication::setFont(*heldApplicationFont());
    heldApplicationFont().reset();
}

void mapDefinitionFonts(QWidget *form)
{
    mapFont(form);
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->testAttribute(Qt::WA_SetFont))
            mapFont(child);
    }
}
