// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/pupil_sheet_problems.h"

#include <algorithm>
#include <tuple>

#include "practice/pupil_schedule.h"

namespace tallimo {

namespace {

struct Candidate {
    const FactState* fact;
    bool due;
    int box;
    std::int32_t dueDay;
};

// Due before learning; among the due, the lowest box and then the longest overdue (the earliest
// due day); among the learning, the lowest box and then the soonest due, which is the same order.
bool ComesFirst(const Candidate& a, const Candidate& b) {
    return std::tuple(!a.due, a.box, a.dueDay) < std::tuple(!b.due, b.box, b.dueDay);
}

}  // namespace

std::vector<DrillProblem> PupilSheetProblems(
    const std::vector<FactState>& facts, int count, std::int32_t today,
    const std::function<bool(const DrillProblem&)>& allowed) {
    std::vector<DrillProblem> chosen;
    if (count <= 0) {
        return chosen;
    }
    std::vector<Candidate> candidates;
    for (const FactState& fact : facts) {
        const std::int32_t dueDay = DueDay(fact, today);
        const bool due = dueDay <= today;
        if (!due && IsKnown(fact)) {
            continue;  // known and not due: a fresh draw serves the pupil better
        }
        candidates.push_back({&fact, due, BoxOf(fact), dueDay});
    }
    // Stable, so problems alike in every respect keep the record's order.
    std::stable_sort(candidates.begin(), candidates.end(), ComesFirst);
    for (const Candidate& candidate : candidates) {
        if (static_cast<int>(chosen.size()) >= count) {
            break;
        }
        const DrillProblem& problem = candidate.fact->problem;
        if (std::find(chosen.begin(), chosen.end(), problem) != chosen.end() || !allowed(problem)) {
            continue;
        }
        chosen.push_back(problem);
    }
    return chosen;
}

}  // namespace tallimo
