// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's problem from a teacher's level: the question ("7 + 5 :", or "7 + ? = 12" when a
// number is asked for), the four choices or the typed answer, and the answer expected.
#pragma once

#include <string>

#include "generation/drill_state.h"
#include "generation/drill_view.h"
#include "generation/level_book.h"
#include "generation/problem_notation.h"

namespace tallimo {

// The drill's question for a problem: a whole one in the school's signs ("7 x 5 :" in English), one
// with a number missing in the drill's signs ("x" and "/": "7 x ? = 35").
std::string DrillQuestion(const LevelProblem& problem, const ProblemNotation& notation);

// Reads operation, difficulty and answerStyle; writes the problem, the choices and
// expectedAnswerText, and shows them through the view. Draws at once: nothing here waits.
void DoTheLevelProblem(DrillState& state, LevelBook& levels, DrillView& view);

}  // namespace tallimo
