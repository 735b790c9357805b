// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Loads a bitmap from the program's resources as a 24-bit image. Names are built in lower case
// and stored in upper case ("waql" is :/bitmaps/WAQL.bmp); a name that is not among the
// resources gives a null image.
QImage loadBitmapResource(const QString &name);

// The picture a bitmap marked transparent shows: the colour of its own bottom-left pixel is the
// colour key, and every pixel of exactly that colour is left out, so that what lies beneath
// shows through. A null bitmap gives a null picture, which draws nothing.
QImage transparentPicture(const QImage &bitmap);

// Gives a bitmap a new size as a 24-bit image, keeping the pixels the old and the new size
// share; a bitmap of that size already stays as it is.
void resizeBitmap(QImage &bitmap, int width, int height);
