// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rocker/rockerl.h"

#include "rocker/bitmaps.h"
#include "rocker/canvas.h"
#include "rocker/imageoperations.h"

namespace {

// Composes the pictures of a rocker, one face for off and one for on, from small bitmap resources.
// Each face first gets the same frame of corners, edges and bevels; then its own half picture is
// scaled into the middle, with a separator and, if wanted, the LED. m_WorkBitmap is the scratch
// image that hands each loaded picture to the next step, so loading, turning and drawing must keep
// their order. Transparent copies are made last.
constexpr QRgb clBlack = 0xff000000;
constexpr QRgb ledSectionColor = 0xff525252;
constexpr QRgb outerBevelColor = 0xff4c4c4c;
constexpr QRgb middleBevelColor = 0xffacacac;

} // namespace

// Draws into m_FaceImages without sizing them: they must already measure width by height, since
// the canvas clips whatever falls outside.
void TRockerL::BuildImages()
{
    // While a definition is read, the control is constructed and its properties come one after
    // another, each asking for new pictures; nothing is drawn before reading has ended, and
    // then only the look it ended in, which Loaded composes once.
    if (isReading())
        return;
    const int w = width();
    const int h = height();
    if (w == 0)
        return;
    const int w3 = w - 3;
    const int h3 = h - 3;
    const int ledExtent = m_LedExtent;

    // The control's own Enabled, not the one it inherits from a disabled parent.
    const bool enabled = !testAttribute(Qt::WA_ForceDisabled);

    // An enabled large rocker loads "lrgl" for off and "lggl" for on; a disabled one loads "legl"
    // for both.
    const QString offLetter = enabled ? QStringLiteral("r") : QStringLiteral("e");
    const QString onLetter = enabled ? QStringLiteral("g") : QStringLiteral("e");
    const QString suffix = m_Size == rckLarge    ? QStringLiteral("gl")
                           : m_Size == rckNormal ? QStringLiteral("nl")
                                                 : QStringLiteral("kl");
    m_LedImages[rckOff] = loadBitmapResource(QStringLiteral("l") + offLetter + suffix);
    m_LedImages[rckOn] = loadBitmapResource(QStringLiteral("l") + onLetter + suffix);

    for (QImage &face : m_FaceImages) {
        TCanvas canvas(face);
        // Draws row n and column n in the current pen. The lines leave out their end point, so
        // they cover 3 to w3 - 1 and spare the corners.
        const auto DrawBevel = [&](int n) {
            canvas.line(QPoint(3, n), QPoint(w3, n));
            canvas.line(QPoint(n, 3), QPoint(n, h3));
        };
        if (m_LED) {
            canvas.setBrushColor(ledSectionColor);
            canvas.fillRect(rectLTRB(0, 0, w, h));
        }
        m_WorkBitmap = loadBitmapResource(QStringLiteral("liol"));
        canvas.draw(QPoint(0, 0), m_WorkBitmap);
        // Mirroring twice restores the picture, so the vertical mirror then starts from the
        // top-left corner again.
        MirrorHorizontal(m_WorkBitmap);
        canvas.draw(QPoint(w3, 0), m_WorkBitmap);
        MirrorHorizontal(m_WorkBitmap);
        MirrorVertical(m_WorkBitmap);
        canvas.draw(QPoint(0, h3), m_WorkBitmap);
        m_WorkBitmap = loadBitmapResource(QStringLiteral("reul"));
        canvas.draw(QPoint(w3, h3), m_WorkBitmap);

        canvas.setBrushColor(clBlack);
        canvas.fillRect(rectLTRB(w - 3, 3, w, h3));
        canvas.fillRect(rectLTRB(3, h3, w3, h));

        canvas.setPenColor(clBlack);
        DrawBevel(2);
        canvas.setPenColor(outerBevelColor);
        DrawBevel(0);
        canvas.setPenColor(middleBevelColor);
        DrawBevel(1);
        // Marked transparent below, once both pictures are complete.
    }

    const auto DrawFace = [&](QImage &face) {
        const bool large = m_Size == rckLarge;
        const int across = large ? 8 : m_Size == rckNormal ? 6 : 5;
        const int nearEnd = large ? 6 : 5;
        const int farEnd = large ? 52 : m_Size == rckNormal ? 39 : 29;
        QRect faceRect;
        QPoint separatorFrom;
        QPoint separatorTo;
        QPoint ledAt;
        if (m_Kind == rckHorizontal) {
            if (m_LEDLeftTop) {
                // With an extent of 20 and a width of 60, the face covers columns 23 to 56 and the
                // separator is column 22; with the LED on the other side they are 3 to 36 and 37.
                // With an extent of 0 the separator falls on a frame line that is black already.
                faceRect = rectLTRB(ledExtent + 3, 3, w3, h3);
                separatorFrom = QPoint(ledExtent + 2, 3);
                separatorTo = QPoint(ledExtent + 2, h3);
                ledAt = QPoint(nearEnd, across);
            } else {
                faceRect = rectLTRB(3, 3, w3 - ledExtent, h3);
                separatorFrom = QPoint(w3 - ledExtent, 3);
                separatorTo = QPoint(w3 - ledExtent, h3);
                ledAt = QPoint(farEnd, across);
            }
        } else {
            if (m_LEDLeftTop) {
                faceRect = rectLTRB(3, ledExtent + 3, w3, h3);
                separatorFrom = QPoint(3, ledExtent + 2);
                separatorTo = QPoint(w3, ledExtent + 2);
                ledAt = QPoint(across, nearEnd);
            } else {
                faceRect = rectLTRB(3, 3, w3, h3 - ledExtent);
                separatorFrom = QPoint(3, h3 - ledExtent);
                separatorTo = QPoint(w3, h3 - ledExtent);
                ledAt = QPoint(across, farEnd);
            }
        }
        TCanvas canvas(face);
        canvas.stretchDraw(faceRect, m_WorkBitmap);
        canvas.setPenColor(clBlack);
        canvas.line(separatorFrom, separatorTo);
        // The LED follows the current m_Switch, not the face being drawn, so both faces show the
        // same one.
        if (m_LED)
            canvas.draw(ledAt, m_LedImages[m_Switch]);
    };

    m_WorkBitmap = loadBitmapResource(enabled ? m_OffFaceName : QStringLiteral("wgrl"));
    if (m_Kind == rckHorizontal)
        Transpose(m_WorkBitmap);
    DrawFace(m_FaceImages[rckOff]);

    m_WorkBitmap = loadBitmapResource(enabled ? m_OnFaceName : QStringLiteral("wgrl"));
    if (m_Kind == rckVertical) {
        MirrorVertical(m_WorkBitmap);
        m_HalfFace = (h - m_LedExtent) / 2;
    } else {
        // Both kinds mirror the on face along the rocking axis. In a picture 20 high, pixel (2, 0)
        // goes to (0, 2) and then to (19, 2).
        Transpose(m_WorkBitmap);
        MirrorHorizontal(m_WorkBitmap);
        m_HalfFace = (w - m_LedExtent) / 2;
    }
    DrawFace(m_FaceImages[rckOn]);

    // The key colour is read from the bottom-left corner of the finished face, and drops out
    // wherever else it occurs in it.
    for (const TRckSwitch state : {rckOff, rckOn})
        m_TransparentFaces[state] = transparentPicture(m_FaceImages[state]);
}
