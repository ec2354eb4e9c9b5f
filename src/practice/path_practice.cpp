// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/path_practice.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "practice/fact_path.h"
#include "practice/schedule_choice.h"

namespace tallimo {

namespace {

const FactSet& SetAt(std::size_t position) {
    const auto sets = PathSets();
    return sets[std::min(position, sets.size() - 1)];
}

DrillProblem PickFrom(const std::vector<DrillProblem>& candidates,
                      const std::vector<DrillProblem>& fallback,
                      const std::optional<DrillProblem>& justShown, const PickOne& pick) {
    const std::vector<DrillProblem>& from = candidates.empty() ? fallback : candidates;
    std::vector<DrillProblem> fresh;
    std::ranges::copy_if(from, std::back_inserter(fresh), [&](const DrillProblem& problem) {
        return !FollowsItself(problem, justShown);
    });
    const std::vector<DrillProblem>& pool = fresh.empty() ? from : fresh;
    return pool[std::min(pick(pool.size()), pool.size() - 1)];
}

}  // namespace

DrillProblem NextOnPath(const PupilSchedule& schedule, std::int32_t today, std::size_t placement,
                        std::size_t position, const std::optional<DrillProblem>& justShown,
                        const PickOne& pick) {
    const auto onPath = [position](const DrillProblem& problem) {
        return OnPathUpTo(problem, position);
    };
    // New facts come from the earliest set reached that still has some the pupil never met: the
    // set they are on, or one they moved past before meeting all of it (the sets before the
    // teacher's placement count as known).
    const auto sets = PathSets();
    const std::size_t last = std::min(position, sets.size() - 1);
    std::vector<DrillProblem> unmet;
    for (std::size_t index = std::min(placement, last); index <= last && unmet.empty(); ++index) {
        for (const DrillProblem& fact : sets[index].facts) {
            if (schedule.IsNew(fact, justShown) && !FollowsItself(fact, schedule.recent().last())) {
                unmet.push_back(fact);
            }
        }
    }
    const NextChoice choice = schedule.ChooseNext(
        today, onPath, justShown, unmet.empty() ? NewFacts::kNoneFound : NewFacts::kMayCome);
    if (choice.kind != NextKind::kNew) {
        return choice.problem;
    }
    // Nothing met may come now (a pupil at the very start): a fact of the set, met or not.
    return PickFrom(unmet, sets[last].facts, justShown, pick);
}

DrillProblem NextInSprint(const PupilSchedule& schedule, std::size_t position,
                          const std::optional<DrillProblem>& justShown, const PickOne& pick) {
    std::vector<DrillProblem> met;
    for (const FactState& fact : schedule.facts()) {
        if (OnPathUpTo(fact.problem, position)) {
            met.push_back(fact.problem);
        }
    }
    return PickFrom(met, SetAt(position).facts, justShown, pick);
}

}  // namespace tallimo
