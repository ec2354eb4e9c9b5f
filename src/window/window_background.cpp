// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_background.h"

#include <QBrush>
#include <QColor>
#include <QPainter>

namespace tallimo {

void PaintWindowBackground(QPainter& painter, const QRect& area, const QImage& texture) {
    painter.fillRect(area, QColor(255, 128, 0));
    if (!texture.isNull()) {
        painter.fillRect(area, QBrush(texture));
    }
}

}  // namespace tallimo
