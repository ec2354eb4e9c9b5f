// SPDX-License-Identifier: GPL-3.0-or-later
// How a fact's standing is drawn, on the screen and on PDF pages alike: a grey cell with a dash
// (not yet), an amber one with a ring (learning), a green one with a dot (known). The mark tells
// them apart where the colours cannot be told apart, in print or by eyes that see no hue.
#pragma once

#include <QColor>
#include <QPixmap>

#include "practice/fact_progress.h"

class QPainter;
class QRectF;

namespace tallimo {

QColor StandingColour(FactStanding standing);

// Fills the cell with the standing's colour and draws its mark in the middle.
void PaintStanding(QPainter& painter, const QRectF& cell, FactStanding standing);

// A square of the given side with the standing's colour and mark, for the legend.
QPixmap StandingSwatch(FactStanding standing, int side);

}  // namespace tallimo
