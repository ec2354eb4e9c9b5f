// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: red, blue and green elliptical orbits round a dark red nucleus, on black.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tallimo::pictures {

// The 32 x 32 window icon in sixteen colours, drawn pixel-sharp.
QImage DrawWindowIcon();

// A full-colour, smoothly drawn icon for the desktop theme, side x side pixels.
QImage DrawThemeIcon(int side);

// The same picture as scalable vector graphics.
QByteArray ThemeIconSvg();

}  // namespace tallimo::pictures
