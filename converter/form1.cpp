// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter/form1.h"

#include "converter/core/bitconversion.h"
#include "converter/core/spokenresult.h"
#include "platform/forms/colors.h"
#include "platform/forms/definitionreader.h"
#include "platform/forms/fonts.h"
#include "platform/forms/labels.h"
#include "platform/forms/scaleby.h"
#include "platform/input/keypress.h"
#include "platform/placement/framegeometry.h"
#include "platform/speech/announcer.h"
#include "platform/text/accessibletext.h"
#include "platform/text/singlelinepaste.h"
#include "rocker/rockerl.h"
#include "viewer/form2.h"

#include "ui_form1.h"

#include <QAction>
#include <QLabel>

// Keeps the rockers, the decimal field, the bit string and the breakdown on the same byte.
// ButtonState is the state they share: a rocker's change rewrites one character of it, Enter in
// the field replaces it whole, and both then call Addi to refresh the rest. FormCreate has to run
// after the constructor and before the rockers are used, because it gives them the tags that place
// them in ButtonState.
TForm1 *Form1 = nullptr;

namespace {

constexpr QChar enterKey(13);

// The window's one change handler for all its rockers.
TRckEvent changeHandlerOf(TForm1 *form)
{
    // The handler holds a bare pointer to the form, so it must not be called once the form is
    // gone.
    return [form](QObject *Sender, bool State) { form->RockerL1Change(Sender, State); };
}

} // namespace

TForm1::TForm1(QWidget *parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>())
{
    TDefinitionReader reader;
    ui->setupUi(this);
    m_announcer = new TAnnouncer(this);
    ui->RockerL1->OnChange = changeHandlerOf(this);
    connect(ui->SpeedButton1, &QPushButton::clicked, this,
            [this] { SpeedButton1Click(ui->SpeedButton1); });
    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui->Button1); });
    setOnKeyPress(ui->Edit1, [this](QObject *Sender, QChar &Key) { Edit1KeyPress(Sender, Key); });
    keepPastesToFirstLine(ui->Edit1);
    // The labels that follow the value are reviewed as they are now.
    readLabelAsText(ui->Label1);
    readLabelAsText(ui->Label13);
    addBitKeys();

    mapDefinitionFonts(this);
    setTextColorBtnShadow(ui->Label14);
    fitLabelsToText(this);

    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setScreenCentered(true);
    reader.finish();
}

void TForm1::addBitKeys()
{
    TRockerL *const rockers[] = {ui->RockerL1, ui->RockerL2, ui->RockerL3, ui->RockerL4,
                                 ui->RockerL5, ui->RockerL6, ui->RockerL7, ui->RockerL8};
    for (int n = 0; n < 8; ++n) {
        TRockerL *rocker = rockers[n];
        // The rocker's, so that assistive technology finds the key with the rocker; active
        // wherever the keyboard is in this window.
        auto *toggle = new QAction(rocker);
        toggle->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + n)));
        // A held key flips its rocker once, as a held mouse button does.
        toggle->setAutoRepeat(false);
        rocker->addAction(toggle);
        // As a click flips it: the change event does the rest.
        connect(toggle, &QAction::triggered, rocker, [rocker] {
            if (rocker->isEnabled())
                rocker->setChecked(!rocker->Checked());
        });
    }
}

TForm1::~TForm1()
{
    // Another window may have taken over the global pointer; only this window's own entry is
    // cleared.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate(QObject *Sender)
{
    Q_UNUSED(Sender);
    ScaleBy(this, 199, 200);
    fitLabelsToText(this);
    // Double buffering needs nothing here: Qt paints every widget of a window into the
    // window's backing store and puts the finished picture on the screen at once.

    TRockerL *const rockers[] = {ui->RockerL1, ui->RockerL2, ui->RockerL3, ui->RockerL4,
                                 ui->RockerL5, ui->RockerL6, ui->RockerL7, ui->RockerL8};
    // The tag is the index into ButtonState: RockerL1 gets 0, the character worth 128.
    for (int n = 0; n < 8; ++n)
        rockers[n]->setTag(n);
    for (TRockerL *rocker : rockers)
        rocker->OnChange = changeHandlerOf(this);
    for (TRockerL *rocker : rockers)
        rocker->setSwitch(TRockerL::rckOff);

    ButtonState = QStringLiteral("00000000");
    setLabelText(ui->Label1, DualLabelText(ButtonState));
    ui->Edit1->setText(QStringLiteral("0"));
    setLabelText(ui->Label13, QString());
}

void TForm1::RockerL1Change(QObject *Sender, bool State)
{
    Q_UNUSED(State);
    if (!isVisible() || sperre)
        return;
    const auto *rocker = qobject_cast<TRockerL *>(Sender);
    // Only the eight rockers, numbered 0 to 7, have a place in the bit string.
    if (!rocker || rocker->Tag() < 0 || rocker->Tag() >= ButtonState.size())
        return;
    ButtonState[rocker->Tag()] = rocker->Checked() ? u'1' : u'0';
    const int i = BinToByte(ButtonState);
    ui->Edit1->setText(QString::number(i));
    Addi(false, i);
    m_announcer->announce(SpokenResult(static_cast<std::uint8_t>(i)));
}

void TForm1::Edit1KeyPress(QObject *Sender, QChar &Key)
{
    Q_UNUSED(Sender);
    if (Key != enterKey)
        return;
    Key = QChar(0);
    const QString typed = ui->Edit1->text();
    const TDecimalReading reading = ReadDecimalText(typed);
    if (reading.replaceByZero)
        ui->Edit1->setText(QStringLiteral("0"));
    ButtonState = ByteToBin(static_cast<std::uint8_t>(reading.value));
    Addi(true, reading.value);
    m_announcer->announce(SpokenEntry(typed));
}

void TForm1::SpeedButton1Click(QObject *Sender)
{
    Q_UNUSED(Sender);
    ui->Edit1->setText(QStringLiteral("0"));
    // Reset takes the same path as typing 0 and Enter, so the rockers and the labels follow. The
    // key needs a variable because the handler overwrites it.
    QChar key = enterKey;
    Edit1KeyPress(ui->Edit1, key);
}

void TForm1::Button1Click(QObject *Sender)
{
    Q_UNUSED(Sender);
    if (!Form2)
        return;
    // The bounds are the viewer's frame: its client area is what the frame leaves. It goes
    // on the screen this window stands on. A hidden viewer gets them before it is shown, in
    // its normal state, so that the window manager maps it there, and not first where or as
    // it stood before.
    if (Form2->isVisible()) {
        Form2->showNormal();
        centreFrameBoundsOnScreen(Form2, QSize(700, 500), this);
    } else {
        centreFrameBoundsOnScreen(Form2, QSize(700, 500), this);
        Form2->showNormal();
    }
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Addi(bool b, qint32 i)
{
    ui->SpeedButton1->setEnabled(i != 0);
    setLabelText(ui->Label1, DualLabelText(ButtonState));
    setLabelText(ui->Label13, QString());
    // Must be set before the loop: each setChecked may call RockerL1Change, which would otherwise
    // write half-set states back.
    sperre = b;
    TBitStates on{};
    for (int p = 1; p <= 8; ++p) {
        hlp = findChild<TRockerL *>(QStringLiteral("RockerL%1").arg(p));
        if (!hlp)
            continue;
        if (b)
            hlp->setChecked(ButtonState.at(p - 1) == u'1');
        // Read after setting, so the breakdown shows what the rockers hold: 5 gives "Addition: 4 +
        // 1". A rocker not found counts as off.
        on[p - 1] = hlp->Checked();
    }
    setLabelText(ui->Label13, BreakdownText(on));
    sperre = false;
}
