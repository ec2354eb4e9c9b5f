// SPDX-License-Identifier: GPL-3.0-or-later
// The one font rule of the program's windows: the controls were placed for a narrow sans-serif,
// so every window asks for Liberation Sans (which keeps those widths) before the platform's own.
#pragma once

#include <QFont>

namespace tallimo {

// At the windows' scale: a point size given for the standard size grows with the window (to the
// whole pixel size just short of the proportional one).
QFont WindowFont(double pointSize, bool bold = false);

// Another font (the application's, in a message box) at the windows' scale, or at the one given.
QFont ScaledFont(const QFont& font);
QFont ScaledFont(const QFont& font, int percent);

}  // namespace tallimo
