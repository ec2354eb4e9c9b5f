// SPDX-License-Identifier: GPL-3.0-or-later
// What is read aloud for a problem: its signs as words ("7 plus 6", "56 divided by 7",
// "7 plus what makes 12"). The words come from outside, in the pupil's language; speech engines
// read digits well, so numbers stay digits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "generation/drill_problem.h"
#include "text/digit_sets.h"

namespace tallimo {

struct SpokenWords {
    // By operation code (index 1 addition ... 4 multiplication): %1 and %2 are the numbers.
    std::array<std::string, 5> problemForms{"", "%1 plus %2", "%1 minus %2", "%1 divided by %2",
                                            "%1 times %2"};
    // A problem with a number missing: %1 and %2 the numbers (one of them the word for the
    // missing one), %3 the result.
    std::array<std::string, 5> missingForms{"", "%1 plus %2 makes %3", "%1 minus %2 makes %3",
                                            "%1 divided by %2 makes %3", "%1 times %2 makes %3"};
    std::string missingNumber = "what";
    // A number below zero; %1 is its size.
    std::string negativeNumber = "minus %1";
    // The digits numbers are written in for the speech engine: the school's, which a voice of
    // its language reads.
    DigitSet digits = DigitSet::kWestern;
};

// A number as it is read: "12", "minus 4".
std::string SpokenNumber(std::int64_t value, const SpokenWords& words);

// "7 plus 6"; "7 plus what makes 12" when the problem asks for a missing number.
std::string SpokenProblem(const DrillProblem& problem, const SpokenWords& words);

// "7 plus what makes 12" (first 7, second missing, result 12); "what plus 5 makes 12".
std::string SpokenMissingNumber(std::uint8_t operation, std::optional<std::int64_t> first,
                                std::optional<std::int64_t> second, std::int64_t result,
                                const SpokenWords& words);

}  // namespace tallimo
