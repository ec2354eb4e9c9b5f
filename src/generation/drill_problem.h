// SPDX-License-Identifier: GPL-3.0-or-later
// One drill problem as it is asked: its numbers and which part the pupil gives. What the tally
// lists, what the missed-problem queue brings back, what is read aloud and what a pupil's record
// keeps. Division keeps its dividend first and its divisor second.
#pragma once

#include <cstdint>

namespace tallimo {

// Which part of a problem the pupil gives.
enum MissingPart : std::uint8_t {
    kMissingAnswer = 0,  // "6 x 9 :"
    kMissingFirst = 1,   // "? x 9 = 54"
    kMissingSecond = 2,  // "6 x ? = 54"
};

struct DrillProblem {
    std::uint8_t operation = 1;  // the drill state's codes: 1 addition ... 4 multiplication
    std::int64_t first = 0;
    std::int64_t second = 0;
    // Which part the pupil gives: 0 the answer, 1 the first number, 2 the second.
    std::uint8_t missing = kMissingAnswer;

    // The sum, difference, product or quotient of the two numbers (0 for a division by 0).
    std::int64_t Result() const;
    // What the pupil gives: the result, or the missing number.
    std::int64_t Expected() const;

    friend bool operator==(const DrillProblem&, const DrillProblem&) = default;
};

}  // namespace tallimo
