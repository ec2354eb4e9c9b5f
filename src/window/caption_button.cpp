// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallimo {

QRect CaptionButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool CaptionButton::captionWraps() const {
    return !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > captionRect().width();
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    if (!captionWraps()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                         text(), QPalette::ButtonText);
}

}  // namespace tallimo
