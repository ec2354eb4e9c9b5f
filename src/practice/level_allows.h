// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the drill could ask a problem now, under the operation and level chosen: a problem a
// pupil met under another level, or before a teacher changed one, is asked again only while the
// level in force could have drawn it itself, in the part it asks.
#pragma once

#include "generation/drill_problem.h"
#include "generation/drill_state.h"
#include "generation/level.h"

namespace tallimo {

class LevelBook;

// What the original builders draw for a standard level, the answer asked: Easy 1-9 and 1-9,
// Medium 10-99 and 1-9, Difficult 10-99 and 10-99 (subtraction's answer may be below zero);
// division an even one of 20-80 (Easy) or 20-150 by 2-50, the dividend above the divisor.
bool StandardLevelAllows(const DrillProblem& problem, Operation operation, Difficulty difficulty);

// What a teacher's level allows: both numbers in its lists, its rules kept (no carrying, no
// borrowing, no answer below zero; division even and never by 0), and the part asked one the
// form asks (a number only where the rest of the line settles it).
bool OwnLevelAllows(const DrillProblem& problem, const Level& level, ProblemForm form);

// As the drill draws: a level the book draws itself is the teacher's, any other is standard. A
// null book means the standard levels. Operation and difficulty must be valid codes.
bool LevelAllows(const DrillProblem& problem, Operation operation, Difficulty difficulty,
                 LevelBook* levels);

}  // namespace tallimo
