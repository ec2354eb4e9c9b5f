// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil is asked in today's practice and in a one-minute sprint, along the path: today's
// practice asks the facts due from every set reached so far first and brings in new facts from
// the set the pupil is on, by the schedule's rules; a sprint asks only facts the pupil has met on
// the sets reached, known and learning alike, so that its minute measures speed, not new facts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "generation/drill_problem.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

// Picks one of count things (0 to count - 1), count at least 1: the random source's seam.
using PickOne = std::function<std::size_t(std::size_t count)>;

// Today's practice: the next problem for a pupil on the path's set at position, placed by the
// teacher at placement (the first set of theirs). Due facts of every set up to position come
// first, by the schedule's rules; a new fact is one the pupil never met, picked at random from the
// earliest set from placement on that still has one (a set moved past at four fifths keeps its
// last fifth to meet); once every fact was met, the schedule chooses among the facts met.
DrillProblem NextOnPath(const PupilSchedule& schedule, std::int32_t today, std::size_t placement,
                        std::size_t position, const std::optional<DrillProblem>& justShown,
                        const PickOne& pick);

// A sprint's next problem: a fact the pupil met on the sets up to position, picked at random,
// never the one just shown. A pupil who met none yet gets the current set's facts.
DrillProblem NextInSprint(const PupilSchedule& schedule, std::size_t position,
                          const std::optional<DrillProblem>& justShown, const PickOne& pick);

}  // namespace tallimo
