// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background: light grey brushed metal, fine horizontal streaks that tile seamlessly.
#pragma once

#include <QImage>

namespace tallimo::pictures {

// A side x side texture in shades of grey; the same seed always gives the same pixels.
QImage DrawBrushedMetal(int side, unsigned seed);

}  // namespace tallimo::pictures
