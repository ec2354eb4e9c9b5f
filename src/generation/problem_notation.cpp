// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/problem_notation.h"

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

std::string ProblemText(const DrillProblem& problem, const ProblemNotation& notation) {
    return DecimalText(problem.first) + " " + notation.sign(problem.operation) + " " +
           DecimalText(problem.second);
}

std::string QuestionText(const DrillProblem& problem, const ProblemNotation& notation) {
    return FillForm(notation.questionForm, {ProblemText(problem, notation)});
}

}  // namespace tallimo
