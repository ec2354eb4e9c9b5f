// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/asked_question.h"

namespace tallimo {

// The answer comes from Expected(), so for a missing number that number is the answer, not the
// result.
AskedQuestion AskQuestion(const DrillProblem& problem, const ProblemNotation& notation) {
    return {problem, problem.Expected(), QuestionText(problem, notation)};
}

}  // namespace tallimo
