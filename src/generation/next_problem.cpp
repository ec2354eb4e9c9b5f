// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/next_problem.h"

#include "generation/division_builder.h"
#include "generation/exercise_builder.h"

namespace tallimo {

namespace {

void RunBuilder(DrillState& s, DrillView& view, BuildYield& yield) {
    if (s.operation == kDivision) {
        DoTheDivision(s, view, yield);
    } else {
        DoTheExercise(s, view, yield);
    }
}

// Re-enables the choices, then puts back multiplication where the multiplying flag was raised; a
// drill still set to division after that has its settled flag and last dividend cleared, so the
// next attempt starts without them.
void PrepareRestart(DrillState& s, DrillView& view) {
    view.EnableChoices(true);
    if (s.multiplying != kFlagClear) {
        s.operation = kMultiplication;
        s.multiplying = kFlagClear;
    }
    if (s.operation == kDivision) {
        s.choicesSettled = kFlagClear;
        s.lastDividend = 0;
    }
}

}  // namespace

// Each BuildAbandoned runs the builder again after PrepareRestart. StopBuildGuard follows a
// success only when a restart happened, and a BuildCancelled resets the state, stops the guard and
// passes the exception on. Any other exception leaves without either step.
void BuildNextProblem(DrillState& s, DrillView& view, BuildYield& yield) {
    bool restarted = false;
    for (;;) {
        try {
            RunBuilder(s, view, yield);
            if (restarted) {
                view.StopBuildGuard();
            }
            return;
        } catch (const BuildAbandoned&) {
            restarted = true;
            PrepareRestart(s, view);
        } catch (const BuildCancelled&) {
            // The abandoned build must not leave a multiplication drill looking like addition.
            if (s.multiplying != kFlagClear) {
                s.operation = kMultiplication;
                s.multiplying = kFlagClear;
            }
            s.choicesSettled = kFlagClear;
            view.StopBuildGuard();
            throw;
        }
    }
}

}  // namespace tallimo
