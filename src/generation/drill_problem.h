// SPDX-License-Identifier: GPL-3.0-or-later
// One drill problem as it is asked: its numbers and which part the pupil gives. What the tally
// lists, what the missed-problem queue brings back, what is read aloud and what a pupil's record
// keeps. Division keeps its dividend first and its divisor second.
#pragma once

#include <cstdint>

namespace tallimo {

struct DrillState;

struct DrillProblem {
    std::uint8_t operation = 1;  // the drill state's codes: 1 addition ... 4 multiplication
    std::int64_t first = 0;
    std::int64_t second = 0;
    // Which part the pupil gives: 0 the answer, 1 the first number, 2 the second.
    std::uint8_t missing = 0;

    friend bool operator==(const DrillProblem&, const DrillProblem&) = default;
};

// The problem the drill state shows (the one just built).
DrillProblem ShownProblem(const DrillState& state);

}  // namespace tallimo
