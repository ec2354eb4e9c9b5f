// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/caption_button.h"

#include <QKeyEvent>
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

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // QPushButton answers Enter by itself only in a dialog or as the default button; the main
    // window is no dialog, and Enter would reach the window and its default button instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace tallimo
