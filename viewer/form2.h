#pragma once

#include "platform/form.h"

#include <memory>

namespace Ui {
class TForm2;
}

// The source viewer window.
class TForm2 : public TForm
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void FormCreate(QObject *Sender);

private:
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2 *Form2;
