// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/spoken_problem.h"

#include "generation/problem_notation.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

// A code past the five forms falls back to the form at index 0 instead of throwing from at().
const std::string& FormFor(const std::array<std::string, 5>& forms, std::uint8_t operation) {
    return forms.at(operation < forms.size() ? operation : 0);
}

}  // namespace

std::string SpokenNumber(std::int64_t value, const SpokenWords& words) {
    // Below zero, the sign (the first character of the decimal text) is dropped, and only the size
    // goes through the digit set into the negative form: -4 reads "minus 4" with the default
    // words.
    if (value < 0) {
        return FillForm(words.negativeNumber,
                        {WithDigits(DecimalText(value).substr(1), words.digits)});
    }
    return WithDigits(DecimalText(value), words.digits);
}

std::string SpokenProblem(const DrillProblem& problem, const SpokenWords& words) {
    if (problem.missing != kMissingAnswer) {
        // The missing part becomes no value, which SpokenMissingNumber speaks as the missing word:
        // first 7, second missing and result 12 give "7 plus what makes 12".
        const auto shown = [&](std::int64_t value, std::uint8_t part) {
            return problem.missing == part ? std::nullopt : std::optional<std::int64_t>(value);
        };
        return SpokenMissingNumber(problem.operation, shown(problem.first, kMissingFirst),
                                   shown(problem.second, kMissingSecond), problem.Result(), words);
    }
    return FillForm(FormFor(words.problemForms, problem.operation),
                    {SpokenNumber(problem.first, words), SpokenNumber(problem.second, words)});
}

std::string SpokenMissingNumber(std::uint8_t operation, std::optional<std::int64_t> first,
                                std::optional<std::int64_t> second, std::int64_t result,
                                const SpokenWords& words) {
    // Each number that is shown is spoken as usual; an empty optional becomes the missing word.
    const auto spoken = [&](std::optional<std::int64_t> value) {
        return value ? SpokenNumber(*value, words) : words.missingNumber;
    };
    return FillForm(FormFor(words.missingForms, operation),
                    {spoken(first), spoken(second), SpokenNumber(result, words)});
}

}  // namespace tallimo
