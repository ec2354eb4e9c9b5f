// SPDX-License-Identifier: GPL-3.0-or-later
// How assistive technology sees the main window: as an application window (AT-SPI "frame"),
// not as a plain panel, which a QWidget without a parent would otherwise be.
#pragma once

namespace tallimo {

// Makes Form1 report the role of a window; safe to call more than once.
void AnnounceMainWindowAsWindow();

}  // namespace tallimo
