// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/answer_key.h"

#include "text/number_text.h"

namespace tallimo {

double AnswerOf(const SheetProblem& problem) {
    switch (problem.operation) {
        case SheetOperation::kAddition:
            return problem.first + problem.second;
        case SheetOperation::kSubtraction:
            return problem.first - problem.second;
        case SheetOperation::kMultiplication:
            return problem.first * problem.second;
        case SheetOperation::kDivision:
            // The composer never hands over a divisor of 0; the guard keeps a made-up problem
            // from dividing by it.
            return problem.second != 0 ? problem.first / problem.second : 0;
    }
    return 0;
}

std::string AnswerLine(const SheetProblem& problem, bool PrintIt) {
    return DecimalText(problem.first) + SignFor(problem.operation, PrintIt) +
           DecimalText(problem.second) + " = " + DecimalText(AnswerOf(problem));
}

bool AnswerKeySink::WriteProblem(const SheetProblem& problem, const std::string& line) {
    return worksheet_.WriteProblem(problem, line) &&
           answers_.WriteProblem(problem, AnswerLine(problem, answers_.PrintIt()));
}

}  // namespace tallimo
