// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the next drill problem, routed by operation, and restarts a build that is abandoned at a
// yield point exactly as the build guard does, as often as needed.
#pragma once

#include <cstdint>
#include <optional>

#include "generation/build_yield.h"
#include "generation/drill_state.h"
#include "generation/drill_view.h"

namespace tallimo {

// Runs DoTheDivision for operation 3 and DoTheExercise otherwise. When a build is abandoned it
// enables the choices, turns a multiplication build back into operation 4, clears
// choicesSettled for division and lastDividend too when the build had accepted its pair, builds
// afresh and switches the guard off.
// BuildCancelled passes through to the caller.
void BuildNextProblem(DrillState& state, DrillView& view, BuildYield& yield);

class LevelBook;

// As above for the standard levels; a level of the teacher's (levels->DrawsOwn) is drawn from
// the book instead, at once. A null book means the standard levels.
// state.repeatProblem, when set, is asked in place of a fresh draw exactly as it is, its
// missing part too (one the standard builders cannot ask is asked the way a teacher's level
// asks it); one of another operation, or a division by 0, is left aside for a fresh draw.
void BuildNextProblem(DrillState& state, LevelBook* levels, DrillView& view, BuildYield& yield);

class PupilSchedule;

// A named pupil's next problem as their schedule chooses it (schedule_choice.h), among the
// problems the level in force allows (the operation and difficulty must be valid codes): a due
// fact or one not due is asked as it is; a new fact is a fresh draw, drawn again while it lands
// on a fact the pupil met before or the problem just shown, and when none is found the schedule
// chooses among the facts met instead. Returns true when it was a new fact's turn (to tell the
// schedule's NoteAsked). BuildCancelled passes through to the caller.
bool BuildPupilProblem(DrillState& state, LevelBook* levels, const PupilSchedule& schedule,
                       std::int32_t today, const std::optional<DrillProblem>& justShown,
                       DrillView& view, BuildYield& yield);

}  // namespace tallimo
