// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fonts.h"

#include "platform/scaleby.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// The named Windows family where it is installed (Courier New may be), else Liberation's,
// which has its metrics. Where that is missing too, fontconfig's choice for it stands in.
QString familyFor(const QString &windowsFamily)
{
    static const QStringList installed = QFontDatabase::families();
    const auto standIn = [&windowsFamily](const char *liberation) {
        return installed.contains(windowsFamily, Qt::CaseInsensitive)
                   ? windowsFamily
                   : QString::fromLatin1(liberation);
    };
    if (windowsFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return standIn("Liberation Sans");
    if (windowsFamily.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return standIn("Liberation Mono");
    return {};
}

// A font of a definition, named by points, as the windows use it.
QFont mappedFont(QFont font)
{
    const QString family = familyFor(font.family());
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setPixelSize(scaleValue(font.pointSize(), 96, 72));
    // The windows' texts are Latin and need no shaping; Qt still shapes a script that does.
    font.setStyleStrategy(QFont::PreferNoShaping);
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
        if (!widget->testAttribute(Qt::WA_SetFont) || familyFor(widget->font().family()).isEmpty())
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
