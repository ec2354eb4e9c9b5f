// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fact_mark.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>

namespace tallimo {

namespace {

// The dash, the ring's outline and the dot's fill all use this one colour, so each mark looks
// alike on any of the three backgrounds.
const QColor kMarkColour(0x20, 0x20, 0x20);

}  // namespace

QColor StandingColour(FactStanding standing) {
    switch (standing) {
        case FactStanding::kNotYet:
            return {0xd4, 0xd4, 0xd4};
        case FactStanding::kLearning:
            return {0xff, 0xc1, 0x07};
        case FactStanding::kKnown:
            return {0x6c, 0xc0, 0x5a};
    }
    // Reached only for a value outside the three named standings, such as one cast from a stored
    // integer; such a cell is white and, in PaintStanding, gets no mark.
    return Qt::white;
}

void PaintStanding(QPainter& painter, const QRectF& cell, FactStanding standing) {
    // save() and restore() around the body hand the caller's pen, brush and render hints back
    // unchanged, so one painter can draw many cells in turn.
    painter.save();
    painter.fillRect(cell, StandingColour(standing));
    painter.setRenderHint(QPainter::Antialiasing);
    // The mark takes 36% of the cell's shorter side, so it stays round in an oblong cell: a 40 by
    // 30 cell gives a mark of 10.8.
    const double size = std::min(cell.width(), cell.height()) * 0.36;
    const QRectF mark(cell.center().x() - size / 2, cell.center().y() - size / 2, size, size);
    // The pen is a sixth of the mark but never under one pixel: a mark of 10.8 gets a 1.8 pen, a
    // mark of 4 gets 1.
    QPen pen(kMarkColour, std::max(1.0, size / 6));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    switch (standing) {
        case FactStanding::kNotYet:
            painter.drawLine(QPointF(mark.left(), mark.center().y()),
                             QPointF(mark.right(), mark.center().y()));
            break;
        case FactStanding::kLearning:
            // The brush is cleared so the ring stays hollow even when the caller's painter came
            // with a brush set.
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(mark);
            break;
        case FactStanding::kKnown:
            painter.setBrush(kMarkColour);
            painter.drawEllipse(mark);
            break;
    }
    painter.restore();
}

QPixmap StandingSwatch(FactStanding standing, int side) {
    QPixmap swatch(side, side);
    // A new QPixmap's pixels are undefined, so it is filled before any painting.
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    PaintStanding(painter, QRectF(0, 0, side, side), standing);
    return swatch;
}

}  // namespace tallimo
