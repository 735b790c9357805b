#include "converter/form1.h"

#include "platform/definitionreader.h"
#include "platform/scaleby.h"

#include "ui_form1.h"

#include <QLabel>

TForm1 *Form1 = nullptr;

namespace {

// The definition names "MS Sans Serif" in points at 96 dots per inch. Linux has no such
// font, and the window's layout is fixed in pixels, so each font becomes a pixel-sized one
// (8 point: 11 pixels, 10 point: 13 pixels) from fonts that every Debian desktop ships.
void replaceDefinitionFont(QWidget *widget)
{
    QFont font = widget->font();
    const int points = font.pointSize();
    if (points <= 0)
        return;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scaleValue(points, 96, 72));
    widget->setFont(font);
}

void replaceDefinitionFonts(QWidget *form)
{
    replaceDefinitionFont(form);
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->testAttribute(Qt::WA_SetFont))
            replaceDefinitionFont(child);
    }
}

// A label sizes itself to its text; one that wraps keeps its width.
void fitToText(QLabel *label)
{
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(label->sizeHint());
}

} // namespace

TForm1::TForm1(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>())
{
    TDefinitionReader reader;
    ui->setupUi(this);
    replaceDefinitionFonts(this);
    // clBtnShadow: the desktop's colour for the shadow side of a button.
    QPalette shadowText = ui->Label14->palette();
    shadowText.setColor(QPalette::WindowText, shadowText.color(QPalette::Dark));
    ui->Label14->setPalette(shadowText);
    for (QLabel *label : findChildren<QLabel *>())
        fitToText(label);
    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setScreenCentered(true);
    reader.finish();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate(QObject *Sender)
{
    Q_UNUSED(Sender);
    ScaleBy(this, 199, 200);
}
