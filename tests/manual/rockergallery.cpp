// Every kind of rocker on one window, to look at: each colour off and on, each size with the
// LED at either end and without it in both orientations, and disabled ones. The rockers work:
// click them.

#include "rocker/rockerl.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMetaEnum>

namespace {

using R = TRockerL;

TRockerL *rocker(QWidget *parent, R::TRckColor color, R::TRckSize size, R::TRckKind kind,
                 int ledPlace, bool on, bool enabled = true)
{
    auto *rocker = new TRockerL(parent);
    rocker->setColorOff(color);
    rocker->setColorOn(color);
    rocker->setSize(size);
    rocker->setKind(kind);
    rocker->setLED(ledPlace != 0);
    rocker->setLEDLeftTop(ledPlace < 0);
    rocker->setChecked(on);
    rocker->SetEnabled(enabled);
    return rocker;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kippschalter"));
    auto *grid = new QGridLayout(&window);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    const QMetaEnum colors = QMetaEnum::fromType<R::TRckColor>();
    int row = 0;
    for (int i = 0; i < colors.keyCount(); ++i) {
        const auto color = R::TRckColor(colors.value(i));
        grid->addWidget(caption(QString::fromLatin1(colors.key(i)).mid(3), &window), row, i);
        grid->addWidget(rocker(&window, color, R::rckNormal, R::rckVertical, 1, false), row + 1, i,
                        Qt::AlignCenter);
        grid->addWidget(rocker(&window, color, R::rckNormal, R::rckVertical, 1, true), row + 2, i,
                        Qt::AlignCenter);
    }
    row += 3;

    // Sizes and LED places: LED at the left or top (-1), at the right or bottom (1), none (0).
    const R::TRckSize sizes[] = {R::rckLarge, R::rckNormal, R::rckSmall};
    const R::TRckColor colorOfSize[] = {R::rckRed, R::rckMetal, R::rckBlue};
    for (const R::TRckKind kind : {R::rckVertical, R::rckHorizontal}) {
        int column = 0;
        for (int s = 0; s < 3; ++s) {
            for (const int place : {-1, 1, 0}) {
                for (const bool on : {false, true}) {
                    grid->addWidget(rocker(&window, colorOfSize[s], sizes[s], kind, place, on), row,
                                    column++, Qt::AlignCenter);
                }
            }
        }
        ++row;
    }

    grid->addWidget(caption(QStringLiteral("gesperrt"), &window), row++, 0, 1, 3);
    int column = 0;
    for (int s = 0; s < 3; ++s) {
        for (const R::TRckKind kind : {R::rckVertical, R::rckHorizontal}) {
            for (const bool on : {false, true}) {
                grid->addWidget(
                    rocker(&window, colorOfSize[s], sizes[s], kind, s == 2 ? 0 : 1, on, false), row,
                    column++, Qt::AlignCenter);
            }
        }
    }
    auto *mixed = rocker(&window, R::rckRed, R::rckNormal, R::rckVertical, -1, false);
    mixed->setColorOn(R::rckGreen);
    grid->addWidget(caption(QStringLiteral("rot/grün"), &window), row - 1, column);
    grid->addWidget(mixed, row, column, Qt::AlignCenter);

    window.show();
    return application.exec();
}
