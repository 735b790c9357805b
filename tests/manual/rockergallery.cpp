// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of rocker on one window, to look at: each colour off and on, each size with the
// LED at either end and without it in both orientations, and disabled ones. The rockers work:
// click them. With --log, every rocker's events are written to standard output, with the
// rockers' places on the screen first, for checks with xdotool.

#include "rocker/rockerl.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QTimer>

#include <cstdio>

namespace {

using R = TRockerL;

// Builds one rocker, owned by its parent. ledPlace carries two properties: 0 hides the LED, a
// negative value puts it at the left or top, a positive one at the other end. Both faces get the
// same colour, so a caller who wants two sets one again afterwards.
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
    // No handler is installed yet at this point, so setting the initial state writes nothing to
    // the log.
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

void log(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Output to a pipe is buffered in blocks, so without the flush a reading script would get the
    // lines late or only at exit.
    std::fflush(stdout);
}

void logEvents(const QList<TRockerL *> &rockers)
{
    for (TRockerL *rocker : rockers) {
        // The handlers keep a copy of the name, so the accessible names must be set before this
        // runs.
        const QString name = rocker->accessibleName();
        // The control toggles before it calls OnMouseDown, so a press that switches it logs its
        // change line first and its down line after that.
        rocker->OnChange = [name](QObject *, bool state) {
            log(QStringLiteral("%1 change %2").arg(name).arg(state));
        };
        rocker->OnMouseDown = [name](QObject *, TMouseButton button, TShiftState, int x, int y) {
            log(QStringLiteral("%1 down %2 %3,%4").arg(name).arg(button).arg(x).arg(y));
        };
        // The control updates its cursor before it calls this handler, so the shape is read after
        // the choice for this very point. The captured pointer stays valid because the handler
        // lives inside the rocker it points to.
        rocker->OnMouseMove = [name, rocker](QObject *, TShiftState shift, int x, int y) {
            log(QStringLiteral("%1 move %2,%3 held %4 cursor %5")
                    .arg(name)
                    .arg(x)
                    .arg(y)
                    .arg(int(shift & (ssLeft | ssRight | ssMiddle)))
                    .arg(int(rocker->cursor().shape())));
        };
        rocker->OnMouseUp = [name](QObject *, TMouseButton button, TShiftState, int x, int y) {
            log(QStringLiteral("%1 up %2 %3,%4").arg(name).arg(button).arg(x).arg(y));
        };
    }
    // The window is not shown yet when this is called, so the places are read half a second later,
    // once the layout has run. The list is captured by value because this function has returned by
    // then.
    QTimer::singleShot(500, [rockers] {
        for (TRockerL *rocker : rockers) {
            const QRect r(rocker->mapToGlobal(QPoint(0, 0)), rocker->size());
            log(QStringLiteral("%1 at %2,%3 size %4x%5")
                    .arg(rocker->accessibleName())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height()));
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kippschalter"));
    auto *rows = new QVBoxLayout(&window);
    // Starts a row with its title and hands it to the window's layout. The minimum width of the
    // title lets the rockers of different rows begin at the same column, as long as the title
    // fits.
    const auto newRow = [&](const QString &title) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *label = caption(title, &window);
        label->setMinimumWidth(110);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(label);
        rows->addLayout(row);
        return row;
    };
    // The stretch takes up the spare width and keeps the rockers together at the left, so it has
    // to come after the row's last widget.
    const auto finish = [](QHBoxLayout *row) { row->addStretch(); };

    // Reading the colours from the meta-enum means that a colour added to TRckColor shows up here
    // by itself.
    const QMetaEnum colors = QMetaEnum::fromType<R::TRckColor>();
    for (const bool on : {false, true}) {
        QHBoxLayout *row =
            newRow(on ? QStringLiteral("Farben, ein") : QStringLiteral("Farben, aus"));
        for (int i = 0; i < colors.keyCount(); ++i) {
            const auto color = R::TRckColor(colors.value(i));
            row->addWidget(rocker(&window, color, R::rckNormal, R::rckVertical, 1, on));
        }
        finish(row);
    }

    // LED places: at the left or top (-1), at the right or bottom (1), none (0).
    const R::TRckSize sizes[] = {R::rckLarge, R::rckNormal, R::rckSmall};
    const char *const sizeNames[] = {"groß", "normal", "klein"};
    const R::TRckColor colorOfSize[] = {R::rckRed, R::rckMetal, R::rckBlue};
    for (const R::TRckKind kind : {R::rckVertical, R::rckHorizontal}) {
        QHBoxLayout *row = nullptr;
        for (int s = 0; s < 3; ++s) {
            // The three vertical sizes share one row of 18 rockers, because a new row is made only
            // while there is none; each horizontal size gets its own row of 6.
            if (!row || kind == R::rckHorizontal) {
                row = newRow(kind == R::rckVertical ? QStringLiteral("senkrecht")
                                                    : QStringLiteral("waagerecht, ") +
                                                          QString::fromUtf8(sizeNames[s]));
            }
            for (const int place : {-1, 1, 0}) {
                for (const bool on : {false, true})
                    row->addWidget(rocker(&window, colorOfSize[s], sizes[s], kind, place, on));
            }
            if (kind == R::rckHorizontal)
                finish(row);
        }
        if (kind == R::rckVertical)
            finish(row);
    }

    QHBoxLayout *disabled = newRow(QStringLiteral("gesperrt"));
    for (int s = 0; s < 3; ++s) {
        for (const R::TRckKind kind : {R::rckVertical, R::rckHorizontal}) {
            for (const bool on : {false, true}) {
                // The small ones (s is 2) go without an LED; the other sizes carry it at the right
                // or bottom.
                disabled->addWidget(
                    rocker(&window, colorOfSize[s], sizes[s], kind, s == 2 ? 0 : 1, on, false));
            }
        }
    }
    finish(disabled);

    QHBoxLayout *mixed = newRow(QStringLiteral("rot aus, grün ein"));
    for (const bool on : {false, true}) {
        auto *twoColours = rocker(&window, R::rckRed, R::rckNormal, R::rckVertical, -1, on);
        twoColours->setColorOn(R::rckGreen);
        mixed->addWidget(twoColours);
    }
    finish(mixed);

    // The children come in the order they were created, so the numbers follow the rows: 1 to 11
    // are the colours switched off, 12 to 22 the same colours switched on.
    const QList<TRockerL *> rockers = window.findChildren<TRockerL *>();
    for (int i = 0; i < rockers.size(); ++i)
        rockers[i]->setAccessibleName(QStringLiteral("Schalter %1").arg(i + 1));
    if (QCoreApplication::arguments().contains(QStringLiteral("--log")))
        logEvents(rockers);

    window.show();
    return QApplication::exec();
}
