#include "rocker/rockerl.h"

TRockerL::TRockerL(QWidget *parent) : QWidget(parent) {}
