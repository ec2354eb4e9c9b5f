// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's problem from a teacher's level: the question ("7 + 5 :", or "7 + ? = 12" when a
// number is asked for), the four choices or the typed answer, and the answer expected.
#pragma once

#include <string>

#include "generation/drill_problem.h"
#include "generation/drill_state.h"
#include "generation/drill_view.h"
#include "generation/level_book.h"
#include "generation/problem_notation.h"

namespace tallimo {

// The drill's question for a problem, in the school's signs: a whole one ("7 x 5 :" in English)
// or one with a number missing ("7 x ? = 35").
std::string DrillQuestion(const LevelProblem& problem, const ProblemNotation& notation);

// The problem as the drill asks it, the asked part its missing one.
DrillProblem AsDrillProblem(const LevelProblem& problem);

// Reads operation, difficulty and answerStyle; writes the question, the choices and
// expectedAnswerText, and shows them through the view. Draws at once: nothing here waits.
void DoTheLevelProblem(DrillState& state, LevelBook& levels, DrillView& view);

// Asks the given problem as it is (its missing part included) with choices drawn round the
// answer, below zero only when belowZeroAllowed: a problem the standard builders cannot ask.
void AskProblem(DrillState& state, const DrillProblem& problem, bool belowZeroAllowed,
                DrillView& view);

}  // namespace tallimo
