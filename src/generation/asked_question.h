// SPDX-License-Identifier: GPL-3.0-or-later
// The question the drill is asking: the problem with the part the pupil gives, the answer that
// is right, and the text on screen. Every builder, standard or a teacher's, writes it into the
// drill state; the tally, the missed-problem queue, speech, the wrong-answer message and the
// pupils' record read it, so none of them works out "the problem shown" on its own.
#pragma once

#include <cstdint>
#include <string>

#include "generation/drill_problem.h"
#include "generation/problem_notation.h"

namespace tallimo {

struct AskedQuestion {
    DrillProblem problem;
    // What the pupil must give: the result, or the missing number.
    std::int64_t answer = 0;
    // As the question label shows it: "6 x 9 :", "? x 9 = 54", "96 : 12 = ?".
    std::string text;

    friend bool operator==(const AskedQuestion&, const AskedQuestion&) = default;
};

// The question that asks the problem, written in the notation.
AskedQuestion AskQuestion(const DrillProblem& problem, const ProblemNotation& notation);

}  // namespace tallimo
