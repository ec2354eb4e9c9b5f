// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window that has grown from its place (the windows drawn larger) on its screen.
#pragma once

class QWidget;

namespace tallimo {

// Moves the window back from the screen's right and bottom edges as far as it must to be seen
// whole (its frame counted once it has one), never past the top left; a window that fits stays.
void KeepOnScreen(QWidget& window);

}  // namespace tallimo
