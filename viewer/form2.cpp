#include "viewer/form2.h"

#include "platform/application.h"
#include "platform/definitionreader.h"

#include "ui_form2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm2>())
{
    TDefinitionReader reader;
    ui->setupUi(this);
    setScreenCentered(true);
    reader.finish();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormCreate(QObject *Sender)
{
    Q_UNUSED(Sender);
    if (const QWidget *mainForm = TApplication::instance()->MainForm())
        setWindowTitle(mainForm->windowTitle());
}
