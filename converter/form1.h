#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm1;
}

// The converter window.
class TForm1 : public TForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate(QObject *Sender);

private:
    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1 *Form1;
