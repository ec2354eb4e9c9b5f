// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes and the windows the main window opens, drawn at the windows' scale. The style draws
// a check box's box, and the room around controls, at one size whatever the size of the text, so
// a larger window asks for them grown with it; at the standard scale every control keeps the
// style's own drawing.
#pragma once

#include <QSize>

class QWidget;

namespace tallimo {

// The check box's (or option button's) box at the windows' scale in force.
void ScaleIndicator(QWidget& box);

// A window opened from the main window at the windows' scale: its font (and with it its
// controls'), the room around and between its controls, and the boxes of its check boxes; at a
// smaller step where the room (by default its screen's) does not hold it that large, and as it
// was at the standard step. Called once it has its controls, again whenever the room changes.
// Returns the step taken.
int DrawAtWindowScale(QWidget& window, QSize room = {});

}  // namespace tallimo
