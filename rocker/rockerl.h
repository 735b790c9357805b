#pragma once

#include <QWidget>

// The rocker switch control.
class TRockerL : public QWidget
{
    Q_OBJECT
public:
    explicit TRockerL(QWidget *parent = nullptr);
};
