// SPDX-License-Identifier: GPL-3.0-or-later
// The background every window of the program wears: orange under the brushed-metal texture,
// which is drawn from the top-left corner, at its own size times the windows' scale, and repeated
// if the window is larger.
#pragma once

#include <QImage>

class QPainter;
class QRect;

namespace tallimo {

// A null texture leaves the orange showing.
void PaintWindowBackground(QPainter& painter, const QRect& area, const QImage& texture);

}  // namespace tallimo
