// SPDX-License-Identifier: GPL-3.0-or-later
// One drill problem as its numbers: what the tally lists, what the missed-problem queue brings
// back and what is read aloud. Division keeps its dividend first and its divisor second.
#pragma once

#include <cstdint>

namespace tallimo {

struct DrillState;

struct DrillProblem {
    std::uint8_t operation = 1;  // the drill state's codes: 1 addition ... 4 multiplication
    std::int64_t first = 0;
    std::int64_t second = 0;

    friend bool operator==(const DrillProblem&, const DrillProblem&) = default;
};

// The problem the drill state shows (the one just built).
DrillProblem ShownProblem(const DrillState& state);

}  // namespace tallimo
