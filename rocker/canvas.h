// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

// Drawing on a 24-bit bitmap the way the framework's canvas does it: one-pixel pen lines that
// leave out their end point, brush fills, and bitmaps drawn unscaled or scaled into a
// rectangle. Everything is clipped to the bitmap; a null bitmap draws nothing.
class TCanvas
{
public:
    explicit TCanvas(QImage &bitmap) : m_bitmap(bitmap) {}

    void setPenColor(QRgb color) { m_pen = color; }
    void setBrushColor(QRgb color) { m_brush = color; }

    void fillRect(const QRect &rect);
    void line(const QPoint &from, const QPoint &to);
    void draw(const QPoint &topLeft, const QImage &bitmap);
    // Shrinking averages neighbouring source pixels; a bitmap of the rectangle's size is
    // copied pixel for pixel.
    void stretchDraw(const QRect &rect, const QImage &bitmap);

private:
    void plot(int x, int y, QRgb color);

    QImage &m_bitmap;
    QRgb m_pen = qRgb(0, 0, 0);
    QRgb m_brush = qRgb(255, 255, 255);
};

// A rectangle given as left, top, right and bottom, right and bottom exclusive.
inline QRect rectLTRB(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
