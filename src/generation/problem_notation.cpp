// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/problem_notation.h"

#include <initializer_list>
#include <string_view>

#include "text/number_text.h"

namespace tallimo {

const std::string& ProblemNotation::sign(std::uint8_t operation) const {
    return signs.at(operation < signs.size() ? operation : 0);
}

std::string FillForm(const std::string& form, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(form.size() + 16);
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char next = i + 1 < form.size() ? form[i + 1] : '\0';
        if (form[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

namespace {

std::string NumberOrBlank(std::int64_t value, bool missing) {
    return missing ? std::string("?") : DecimalText(value);
}

// Appended piece by piece: GCC 12 warns falsely of overlapping copies in a chain of "+".
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

}  // namespace

std::string ProblemText(const DrillProblem& problem, const ProblemNotation& notation) {
    const std::string first = NumberOrBlank(problem.first, problem.missing == kMissingFirst);
    const std::string second = NumberOrBlank(problem.second, problem.missing == kMissingSecond);
    if (problem.missing == kMissingAnswer) {
        return Joined({first, " ", notation.sign(problem.operation), " ", second});
    }
    return Joined({first, " ", notation.sign(problem.operation), " ", second, " = ",
                   DecimalText(problem.Result())});
}

std::string QuestionText(const DrillProblem& problem, const ProblemNotation& notation) {
    if (problem.missing != kMissingAnswer) {
        return ProblemText(problem, notation);
    }
    return FillForm(notation.questionForm, {ProblemText(problem, notation)});
}

std::string SolvedText(const DrillProblem& problem, const ProblemNotation& notation) {
    DrillProblem whole = problem;
    whole.missing = kMissingAnswer;
    return Joined({ProblemText(whole, notation), " = ", DecimalText(problem.Result())});
}

}  // namespace tallimo
