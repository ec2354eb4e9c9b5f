// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/next_problem.h"

#include "generation/division_builder.h"
#include "generation/exercise_builder.h"
#include "generation/level_book.h"
#include "practice/level_allows.h"
#include "practice/level_drill.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

namespace {

void RunBuilder(DrillState& s, DrillView& view, BuildYield& yield) {
    if (s.operation == kDivision) {
        DoTheDivision(s, view, yield);
    } else {
        DoTheExercise(s, view, yield);
    }
}

// pairAccepted: the abandoned division build had accepted its pair (and made it lastDividend).
void PrepareRestart(DrillState& s, DrillView& view, bool pairAccepted) {
    view.EnableChoices(true);
    if (s.multiplying != kFlagClear) {
        s.operation = kMultiplication;
        s.multiplying = kFlagClear;
    }
    if (s.operation == kDivision) {
        s.choicesSettled = kFlagClear;
        // Cleared, the accepted pair passes again at once and its question comes back with
        // fresh choices. A build abandoned before it accepted one still holds the pair of the
        // problem before, perhaps of another level: that must stay refused.
        if (pairAccepted) {
            s.lastDividend = 0;
        }
    }
}

}  // namespace

void BuildNextProblem(DrillState& s, DrillView& view, BuildYield& yield) {
    bool restarted = false;
    for (;;) {
        // Accepting a pair changes lastDividend: the new dividend always differs from it.
        const double lastDividendBefore = s.lastDividend;
        try {
            RunBuilder(s, view, yield);
            if (restarted) {
                view.StopBuildGuard();
            }
            return;
        } catch (const BuildAbandoned&) {
            restarted = true;
            PrepareRestart(s, view, s.lastDividend != lastDividendBefore);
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

void BuildNextProblem(DrillState& s, LevelBook* levels, DrillView& view, BuildYield& yield) {
    if (s.repeatProblem && (s.repeatProblem->operation != s.operation ||
                            (s.operation == kDivision && s.repeatProblem->second == 0))) {
        s.repeatProblem.reset();
    }
    if (levels != nullptr && IsLevelCode(s.operation, s.difficulty) &&
        levels->DrawsOwn(static_cast<Operation>(s.operation),
                         static_cast<Difficulty>(s.difficulty))) {
        DoTheLevelProblem(s, *levels, view);
        return;
    }
    if (s.repeatProblem && s.repeatProblem->missing != kMissingAnswer) {
        // The standard builders ask only for answers; a missing number is never below zero.
        AskProblem(s, *s.repeatProblem, false, view);
        return;
    }
    BuildNextProblem(s, view, yield);
}

bool BuildPupilProblem(DrillState& s, LevelBook* levels, const PupilSchedule& schedule,
                       std::int32_t today, const std::optional<DrillProblem>& justShown,
                       DrillView& view, BuildYield& yield) {
    const auto operation = static_cast<Operation>(s.operation);
    const auto difficulty = static_cast<Difficulty>(s.difficulty);
    const ProblemAllowed allowed = [&](const DrillProblem& problem) {
        return LevelAllows(problem, operation, difficulty, levels);
    };
    const auto ask = [&](const NextChoice& choice) {
        s.repeatProblem = choice.problem;
        BuildNextProblem(s, levels, view, yield);
        s.repeatProblem.reset();
    };
    const NextChoice choice = schedule.ChooseNext(today, allowed, justShown);
    if (choice.kind != NextKind::kNew) {
        ask(choice);
        return false;
    }
    s.repeatProblem.reset();
    BuildNextProblem(s, levels, view, yield);
    for (int again = 0;
         again < kMostRedrawsForNew && !schedule.IsNew(s.question.problem, justShown); ++again) {
        BuildNextProblem(s, levels, view, yield);
    }
    if (!schedule.IsNew(s.question.problem, justShown)) {
        // Every draw landed on a fact met before: the level has few or no new ones left, and a
        // fact met before comes in the schedule's order rather than as chance has it.
        const NextChoice instead =
            schedule.ChooseNext(today, allowed, justShown, NewFacts::kNoneFound);
        if (instead.kind != NextKind::kNew) {
            ask(instead);
        }
    }
    return true;
}

}  // namespace tallimo
