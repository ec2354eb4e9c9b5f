// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's own problems for one part of a worksheet (one operation at one level): those due by
// today first, lowest box first and then the longest overdue; then the ones still being learnt
// (boxes 1 to 3), lowest box first and then the soonest due. Each problem comes once and only
// while the part's level could ask it; the rest of the part is drawn afresh as for anyone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "generation/drill_problem.h"
#include "practice/pupil_record.h"

namespace tallimo {

// At most count problems, in the order they go on the sheet; fewer when the pupil has no more.
std::vector<DrillProblem> PupilSheetProblems(
    const std::vector<FactState>& facts, int count, std::int32_t today,
    const std::function<bool(const DrillProblem&)>& allowed);

}  // namespace tallimo
