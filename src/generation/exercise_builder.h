// SPDX-License-Identifier: GPL-3.0-or-later
// DoTheExercise builds the next addition, subtraction or multiplication problem with its four
// answer choices; DoTheDivision (division_builder.h) builds division problems.
#pragma once

#include "generation/build_yield.h"
#include "generation/drill_state.h"
#include "generation/drill_view.h"

namespace tallimo {

// Reads operation, difficulty and answerStyle; writes the problem, the choices and
// expectedAnswerText, and shows them through the view. Yields inside its loops; a separation loop
// that could never end throws BuildAbandoned at once, so the caller restarts the build.
void DoTheExercise(DrillState& state, DrillView& view, BuildYield& yield);

}  // namespace tallimo
