// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a drawn picture into a few-colour indexed one (the window icon, the printed heading), so
// the files keep the small palettes their uses ask for.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace tallimo::pictures {

// The sixteen colours of the classic 16-colour display palette.
QList<QRgb> SixteenColourPalette();

// Sixteen evenly spaced greys, from black (index 0) to white (index 15).
QList<QRgb> SixteenGreyPalette();

// Maps every pixel to the nearest palette entry, without dithering: small pictures stay crisp.
QImage ReduceToPalette(const QImage& drawn, const QList<QRgb>& palette);

}  // namespace tallimo::pictures
