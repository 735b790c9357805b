#include "platform/fonts.h"

#include "platform/scaleby.h"

#include <QWidget>

namespace {

// Liberation's families have the metrics of the Windows ones they stand in for.
QStringList familiesFor(const QString &family)
{
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return {family, QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    return {family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

void mapFont(QWidget *widget)
{
    QFont font = widget->font();
    const int points = font.pointSize();
    if (points <= 0)
        return;
    const bool fixedPitch =
        font.family().compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0;
    font.setFamilies(familiesFor(font.family()));
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(scaleValue(points, 96, 72));
    widget->setFont(font);
}

} // namespace

void mapDefinitionFonts(QWidget *form)
{
    mapFont(form);
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->testAttribute(Qt::WA_SetFont))
            mapFont(child);
    }
}
