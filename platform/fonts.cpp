#include "platform/fonts.h"

#include "platform/scaleby.h"

#include <QWidget>

namespace {

void mapFont(QWidget *widget)
{
    QFont font = widget->font();
    const int points = font.pointSize();
    if (points <= 0)
        return;
    font.setPixelSize(scaleValue(points, 96, 72));
    widget->setFont(font);
}

} // namespace

void useDefinitionFontSubstitutes()
{
    // Liberation's families have the metrics of the Windows ones. Where they are missing,
    // fontconfig's own choice for the named family stands. One substitute each: Qt asks
    // fontconfig for every further one's fallbacks as soon as the font is first used.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    Q_UNUSED(installed);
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
