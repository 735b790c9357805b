#include "converter/form1.h"

#include "platform/definitionreader.h"

#include "ui_form1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>())
{
    TDefinitionReader reader;
    ui->setupUi(this);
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
}
