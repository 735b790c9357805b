// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/forms/definitionreader.h"
#include "platform/input/cursors.h"
#include "platform/input/mouse.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

using TRckEvent = std::function<void(QObject *Sender, bool State)>;

// A two-state switch drawn as a rocker, optionally with an LED that shows the state. Its size
// is fixed by Size, Kind and LED; both pictures (off and on) are composed ahead of time from
// the bitmap resources whenever the look changes, their transparent corners with them, and
// painting only copies one of them. A change of state is told both to OnChange and by toggled().
class TRockerL : public QWidget, public TLoadable
{
    Q_OBJECT
    // In this order (the order a window definition stores them).
    // Face colour of the off picture.
    Q_PROPERTY(TRckColor ColorOff READ ColorOff WRITE setColorOff)
    // Cursor over the control outside the active half.
    Q_PROPERTY(qint16 CursorNormal READ CursorNormal WRITE setCursorNormal)
    // Cursor over the active half.
    Q_PROPERTY(qint16 CursorSwitch READ CursorSwitch WRITE setCursorSwitch)
    // A press anywhere on the control toggles it.
    Q_PROPERTY(bool AlwaysRespond READ AlwaysRespond WRITE setAlwaysRespond)
    // Face colour of the on picture.
    Q_PROPERTY(TRckColor ColorOn READ ColorOn WRITE setColorOn)
    // Fire OnChange once after the control has been read from a window definition.
    Q_PROPERTY(bool EventOnLoad READ EventOnLoad WRITE setEventOnLoad)
    // The state.
    Q_PROPERTY(TRckSwitch Switch READ Switch WRITE setSwitch)
    // The LED section at the left (horizontal) or top (vertical) end.
    Q_PROPERTY(bool LEDLeftTop READ LEDLeftTop WRITE setLEDLeftTop)
    // Size class.
    Q_PROPERTY(TRckSize Size READ Size WRITE setSize)
    // Orientation.
    Q_PROPERTY(TRckKind Kind READ Kind WRITE setKind)
    // Show the LED section.
    Q_PROPERTY(bool LED READ LED WRITE setLED)
    // A number free for the program's own use.
    Q_PROPERTY(int Tag READ Tag WRITE setTag)

public:
    enum TRckColor : quint8 {
        rckAqua,
        rckBlack,
        rckBlue,
        rckBrown,
        rckGreen,
        rckMetal,
        rckOrange,
        rckPink,
        rckRed,
        rckWhite,
        rckYellow
    };
    enum TRckSize : quint8 { rckLarge, rckNormal, rckSmall };
    enum TRckKind : quint8 { rckHorizontal, rckVertical };
    enum TRckSwitch : quint8 { rckOff, rckOn };
    Q_ENUM(TRckColor)
    Q_ENUM(TRckSize)
    Q_ENUM(TRckKind)
    Q_ENUM(TRckSwitch)

    explicit TRockerL(QWidget *parent = nullptr);
    ~TRockerL() override;

    TRckColor ColorOff() const { return m_ColorOff; }
    void setColorOff(TRckColor value);
    TCursor CursorNormal() const { return m_CursorNormal; }
    void setCursorNormal(TCursor value);
    TCursor CursorSwitch() const { return m_CursorSwitch; }
    void setCursorSwitch(TCursor value);
    bool AlwaysRespond() const { return m_AlwaysRespond; }
    void setAlwaysRespond(bool value);
    TRckColor ColorOn() const { return m_ColorOn; }
    void setColorOn(TRckColor value);
    bool EventOnLoad() const { return m_EventOnLoad; }
    void setEventOnLoad(bool value) { m_EventOnLoad = value; }
    TRckSwitch Switch() const { return m_Switch; }
    void setSwitch(TRckSwitch value);
    bool LEDLeftTop() const { return m_LEDLeftTop; }
    void setLEDLeftTop(bool value);
    TRckSize Size() const { return m_Size; }
    void setSize(TRckSize value);
    TRckKind Kind() const { return m_Kind; }
    void setKind(TRckKind value);
    bool LED() const { return m_LED; }
    void setLED(bool value);
    int Tag() const { return m_Tag; }
    void setTag(int value) { m_Tag = value; }

    // The state as a Boolean, true for on; never stored in a window definition.
    bool Checked() const;
    void setChecked(bool value);

    // Enabled, written as the framework writes it: both pictures are composed again, also when
    // the value stays the same. A change through QWidget::setEnabled ends here too.
    void SetEnabled(bool Value);

    // Whether the point, in the control's own pixels, lies in the half that a press toggles.
    bool HitTest(int X, int Y) const;

    static QString FaceResourceName(TRckColor Color);

    void Loaded() override;

    // Called with the control and its new state after every change of Switch.
    TRckEvent OnChange;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

signals:
    // Emitted with the new state right after OnChange is called, so as often as OnChange.
    void toggled(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Paint();
    void Resize();
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void UpdateCursor(int X, int Y);
    void Changed();
    void UpdateBounds();
    void Rebuild();
    void BuildImages();
    void Repaint();
    QSize fixedBounds() const;

    struct TTrims
    {
        int width;
        int length;
    };
    // By TRckSize: how much the short side and the long side, LED section aside, are smaller
    // than in the large size.
    static constexpr TTrims sizeTrims[] = {{0, 0}, {7, 12}, {13, 22}};

    // The defaults of a new control: vertical, normal size, metal on both faces, off, the LED
    // shown at the top. LedExtent follows from them whenever UpdateBounds runs: in the
    // constructor, at every change of Size, Kind, LED or LEDLeftTop (also while a definition
    // is read), after every change of bounds outside reading, and in Loaded. HalfFace follows
    // once the pictures have been composed, by the constructor or, for a control read from a
    // definition, by Loaded.
    int m_HalfFace = 0;
    int m_LedExtent = 0;
    int m_WidthTrim = sizeTrims[rckNormal].width;
    int m_LengthTrim = sizeTrims[rckNormal].length;
    bool m_LEDLeftTop = true;
    bool m_LED = true;
    bool m_AlwaysRespond = false;
    bool m_EventOnLoad = false;
    TCursor m_CursorSwitch = crHandPoint;
    TCursor m_CursorNormal = crArrow;
    TCursor m_SavedCursorNormal = crArrow;
    QImage m_FaceImages[2];
    // FaceImages as Paint draws them, their colour key left out; composed with them.
    QImage m_TransparentFaces[2];
    QImage m_LedImages[2];
    TRckColor m_ColorOn = rckMetal;
    TRckColor m_ColorOff = rckMetal;
    TRckSwitch m_Switch = rckOff;
    QString m_OffFaceName = FaceResourceName(rckMetal);
    QString m_OnFaceName = FaceResourceName(rckMetal);
    TRckSize m_Size = rckNormal;
    TRckKind m_Kind = rckVertical;
    QImage m_WorkBitmap;

    int m_Tag = 0;
    // The control's own Enabled as SetEnabled last wrote it; a change that differs came
    // through QWidget::setEnabled.
    bool m_Enabled = true;
};
