#include "rocker/rockerl.h"

#include "platform/bitmaps.h"
#include "platform/canvas.h"
#include "rocker/imageoperations.h"

namespace {

constexpr QRgb clBlack = 0xff000000;
constexpr QRgb ledSectionColor = 0xff525252;
constexpr QRgb outerBevelColor = 0xff4c4c4c;
constexpr QRgb middleBevelColor = 0xffacacac;

} // namespace

void TRockerL::BuildImages()
{
    const int Width = width();
    const int Height = height();
    if (Width == 0)
        return;
    ++m_Compositions;
    const int W3 = Width - 3;
    const int H3 = Height - 3;
    const int E = m_LedExtent;

    // The control's own Enabled, not the one it inherits from a disabled parent.
    const bool enabled = !testAttribute(Qt::WA_ForceDisabled);
    const QString offLetter = enabled ? QStringLiteral("r") : QStringLiteral("e");
    const QString onLetter = enabled ? QStringLiteral("g") : QStringLiteral("e");
    const QString suffix = m_Size == rckLarge    ? QStringLiteral("gl")
                           : m_Size == rckNormal ? QStringLiteral("nl")
                                                 : QStringLiteral("kl");
    m_LedImages[rckOff] = loadBitmapResource(QStringLiteral("l") + offLetter + suffix);
    m_LedImages[rckOn] = loadBitmapResource(QStringLiteral("l") + onLetter + suffix);

    for (QImage &face : m_FaceImages) {
        TCanvas canvas(face);
        const auto DrawBevel = [&](int n) {
            canvas.line(QPoint(3, n), QPoint(W3, n));
            canvas.line(QPoint(n, 3), QPoint(n, H3));
        };
        if (m_LED) {
            canvas.setBrushColor(ledSectionColor);
            canvas.fillRect(rectLTRB(0, 0, Width, Height));
        }
        m_WorkBitmap = loadBitmapResource(QStringLiteral("liol"));
        canvas.draw(QPoint(0, 0), m_WorkBitmap);
        MirrorHorizontal(m_WorkBitmap);
        canvas.draw(QPoint(W3, 0), m_WorkBitmap);
        MirrorHorizontal(m_WorkBitmap);
        MirrorVertical(m_WorkBitmap);
        canvas.draw(QPoint(0, H3), m_WorkBitmap);
        m_WorkBitmap = loadBitmapResource(QStringLiteral("reul"));
        canvas.draw(QPoint(W3, H3), m_WorkBitmap);

        canvas.setBrushColor(clBlack);
        canvas.fillRect(rectLTRB(Width - 3, 3, Width, H3));
        canvas.fillRect(rectLTRB(3, H3, W3, Height));

        canvas.setPenColor(clBlack);
        DrawBevel(2);
        canvas.setPenColor(outerBevelColor);
        DrawBevel(0);
        canvas.setPenColor(middleBevelColor);
        DrawBevel(1);
        // Paint draws the picture with its colour key (platform/bitmaps.h): that is what
        // marks it transparent.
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
                faceRect = rectLTRB(E + 3, 3, W3, H3);
                separatorFrom = QPoint(E + 2, 3);
                separatorTo = QPoint(E + 2, H3);
                ledAt = QPoint(nearEnd, across);
            } else {
                faceRect = rectLTRB(3, 3, W3 - E, H3);
                separatorFrom = QPoint(W3 - E, 3);
                separatorTo = QPoint(W3 - E, H3);
                ledAt = QPoint(farEnd, across);
            }
        } else {
            if (m_LEDLeftTop) {
                faceRect = rectLTRB(3, E + 3, W3, H3);
                separatorFrom = QPoint(3, E + 2);
                separatorTo = QPoint(W3, E + 2);
                ledAt = QPoint(across, nearEnd);
            } else {
                faceRect = rectLTRB(3, 3, W3, H3 - E);
                separatorFrom = QPoint(3, H3 - E);
                separatorTo = QPoint(W3, H3 - E);
                ledAt = QPoint(across, farEnd);
            }
        }
        TCanvas canvas(face);
        canvas.stretchDraw(faceRect, m_WorkBitmap);
        canvas.setPenColor(clBlack);
        canvas.line(separatorFrom, separatorTo);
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
        m_HalfFace = (Height - m_LedExtent) / 2;
    } else {
        Transpose(m_WorkBitmap);
        MirrorHorizontal(m_WorkBitmap);
        m_HalfFace = (Width - m_LedExtent) / 2;
    }
    DrawFace(m_FaceImages[rckOn]);
}
