// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/stacked_sum.h"

#include <algorithm>

#include "text/number_text.h"
#include "worksheet/answer_key.h"

namespace tallimo {

namespace {

// Digits only, and at least one; a minus sign or decimal point fails.
bool IsWholeNumberText(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Spaces are cut from both ends; text of only spaces gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

std::optional<StackedSum> StackedFormOf(const SheetProblem& problem, const std::string& line) {
    if (problem.operation == SheetOperation::kDivision) {
        return std::nullopt;
    }
    const std::string first = DecimalText(problem.first);
    const std::string second = DecimalText(problem.second);
    const std::string sign = SignFor(problem.operation, true);
    // Only a line that is exactly the operands joined by the sign and ending in " = ....." is
    // stacked.
    if (!IsWholeNumberText(first) || !IsWholeNumberText(second) ||
        line != first + sign + second + " = .....") {
        return std::nullopt;
    }
    const int longer = static_cast<int>(std::max(first.size(), second.size()));
    // A product has at most as many digits as both factors together (99 × 99 = 9801, four places);
    // a sum or difference at most one more than the longer operand (99 + 1 = 100, three).
    const int places = problem.operation == SheetOperation::kMultiplication
                           ? static_cast<int>(first.size() + second.size())
                           : longer + 1;
    return StackedSum{first, Trimmed(sign), second, DecimalText(AnswerOf(problem)), places};
}

}  // namespace tallimo
