// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/keep_on_screen.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tallimo {

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // A hidden window has no frame yet, so it counts none; once shown, the title bar and borders
    // count too.
    const QSize frame =
        window.isVisible() ? window.frameGeometry().size() - window.geometry().size() : QSize();
    QPoint place = window.pos();
    // right() is inclusive, hence the + 1. On a 1920-wide room, an 800-wide window with a 16-pixel
    // frame at x 1500 moves to 1104. max comes last, so the left edge stays in view when the
    // window is wider than the room.
    place.setX(std::max(room.left(),
                        std::min(place.x(), room.right() + 1 - window.width() - frame.width())));
    place.setY(std::max(room.top(),
                        std::min(place.y(), room.bottom() + 1 - window.height() - frame.height())));
    if (place != window.pos()) {
        window.move(place);
    }
}

}  // namespace tallimo
