// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_background.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QTransform>

#include "window/window_scale.h"

namespace tallimo {

void PaintWindowBackground(QPainter& painter, const QRect& area, const QImage& texture) {
    painter.fillRect(area, QColor(255, 128, 0));
    if (texture.isNull()) {
        return;
    }
    QBrush brush(texture);
    const int percent = WindowScalePercent();
    if (percent != kStandardScale) {
        // Larger with the window, filtered as it is drawn: no enlarged copy is kept.
        const double factor = percent / double(kStandardScale);
        brush.setTransform(QTransform::fromScale(factor, factor));
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(area, brush);
        painter.restore();
        return;
    }
    painter.fillRect(area, brush);
}

}  // namespace tallimo
