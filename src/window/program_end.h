// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program at once ("Exit", the window's close box). A build still running when the
// program ends notices it at its next yield point and unwinds with BuildCancelled.
#pragma once

namespace tallimo {

// Closes every window and leaves the event loop; safe to call again while ending.
void EndProgram();

// True from EndProgram until the next ResetProgramEnd (a new Program in the same process).
bool IsProgramEnding();
void ResetProgramEnd();

}  // namespace tallimo
