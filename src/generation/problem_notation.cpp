// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/problem_notation.h"

#include <initializer_list>
#include <string_view>

#include "text/number_text.h"

namespace tallimo {

namespace {

constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kRightToLeftIsolate = "\u2067";
constexpr std::string_view kPopIsolate = "\u2069";

// Each isolate mark is three bytes in UTF-8, so the opening and closing marks together take the
// six extra bytes reserved.
std::string Isolated(std::string_view opening, std::string_view text) {
    std::string isolated;
    isolated.reserve(text.size() + 6);
    isolated += opening;
    isolated += text;
    isolated += kPopIsolate;
    return isolated;
}

}  // namespace

const std::string& ProblemNotation::sign(std::uint8_t operation) const {
    // An operation code past the array falls back to index 0, empty by default, instead of
    // throwing.
    return signs.at(operation < signs.size() ? operation : 0);
}

std::string ProblemNotation::number(std::int64_t value) const {
    return numberText(DecimalText(value));
}

std::string ProblemNotation::numberText(std::string_view asciiNumber) const {
    // A number reads left to right in every one of these scripts, its sign before it; alone in
    // its isolate it is one neutral piece to the line around it, whatever class its digits are.
    const std::string written = WithDigits(asciiNumber, digits);
    return isolated ? Isolated(kLeftToRightIsolate, written) : written;
}

std::string ProblemNotation::expression(std::string_view text) const {
    if (!isolated) {
        return std::string(text);
    }
    // Only the whole expression takes a right-to-left isolate, and only when rightToLeft is set;
    // the numbers inside keep their own left-to-right isolates.
    return Isolated(rightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate, text);
}

std::string WrittenLine(std::string_view asciiLine, const ProblemNotation& notation) {
    // Nothing would change here, so the line is copied as it is.
    if (notation.digits == DigitSet::kWestern && !notation.isolated) {
        return std::string(asciiLine);
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string pieces;
    std::size_t at = 0;
    while (at < asciiLine.size()) {
        // A number: its digits and point, with a "-" right before it that stands at the line's
        // start or after a blank (" - " between two numbers is a sign).
        const bool minus = asciiLine[at] == '-' && at + 1 < asciiLine.size() &&
                           isDigit(asciiLine[at + 1]) && (at == 0 || asciiLine[at - 1] == ' ');
        // Example: "-5 x 2 = -10" yields the numbers "-5" and "-10" with their signs, while in "7
        // - 3" the dash is followed by a blank and stays a sign.
        if (minus || isDigit(asciiLine[at])) {
            std::size_t end = at + 1;
            // The run takes every following digit and point, so "12.5" is one number; points that
            // do not follow a digit, as in "= .....", are copied one by one.
            while (end < asciiLine.size() && (isDigit(asciiLine[end]) || asciiLine[end] == '.')) {
                ++end;
            }
            pieces += notation.numberText(asciiLine.substr(at, end - at));
            at = end;
        } else {
            pieces += asciiLine[at++];
        }
    }
    return notation.expression(pieces);
}

bool IsRightToLeftLanguage(std::string_view locale) {
    // The language is what comes before the first "_", "-", "." or "@": "he_IL" gives "he", and an
    // empty locale gives an empty language and so false.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    return language == "ar" || language == "fa" || language == "he";
}

void SetSchoolStandard(ProblemNotation& notation, std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    std::string_view country;
    if (language.size() < locale.size() &&
        (locale[language.size()] == '_' || locale[language.size()] == '-')) {
        // The country is the two characters after "_" or "-": "ar_MA.UTF-8" gives "MA", while
        // "ar.UTF-8" or "ar" gives none.
        country = locale.substr(language.size() + 1, 2);
    }
    notation.digits = DigitSet::kWestern;
    notation.rightToLeft = false;
    notation.isolated = IsRightToLeftLanguage(locale);
    if (language == "ar") {
        // Arabic with no country, or with any country but these three, gets Eastern Arabic digits
        // written right to left; Hebrew keeps the defaults but is isolated.
        const bool maghreb = country == "MA" || country == "DZ" || country == "TN";
        notation.digits = maghreb ? DigitSet::kWestern : DigitSet::kEasternArabic;
        notation.rightToLeft = !maghreb;
    } else if (language == "fa") {
        notation.digits = DigitSet::kPersian;
    }
}

std::string FillForm(const std::string& form, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(form.size() + 16);
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char next = i + 1 < form.size() ? form[i + 1] : '\0';
        // Only %1 to %9 are placeholders: "%10" with one value gives that value followed by "0",
        // and "%3" with two values stays as written.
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

std::string NumberOrBlank(std::int64_t value, bool missing, const ProblemNotation& notation) {
    // A missing number shows as a plain "?", neither converted nor isolated.
    return missing ? std::string("?") : notation.number(value);
}

// Appended piece by piece: GCC 12 warns falsely of overlapping copies in a chain of "+".
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

// The problem's numbers and signs, not yet set in the notation's direction.
std::string ProblemPieces(const DrillProblem& problem, const ProblemNotation& notation) {
    const std::string first =
        NumberOrBlank(problem.first, problem.missing == kMissingFirst, notation);
    const std::string second =
        NumberOrBlank(problem.second, problem.missing == kMissingSecond, notation);
    // With the answer missing, the pieces stop before "="; with either operand missing, the answer
    // is written after it, as in "? x 9 = 54".
    if (problem.missing == kMissingAnswer) {
        return Joined({first, " ", notation.sign(problem.operation), " ", second});
    }
    return Joined({first, " ", notation.sign(problem.operation), " ", second, " = ",
                   notation.number(problem.Result())});
}

}  // namespace

std::string ProblemText(const DrillProblem& problem, const ProblemNotation& notation) {
    return notation.expression(ProblemPieces(problem, notation));
}

std::string QuestionText(const DrillProblem& problem, const ProblemNotation& notation) {
    // A problem missing an operand already ends in its answer, so it is asked as ProblemText
    // writes it, without the question form.
    if (problem.missing != kMissingAnswer) {
        return ProblemText(problem, notation);
    }
    // The question's tail ("= ?") belongs to the expression: it stands where the school puts it.
    return notation.expression(FillForm(notation.questionForm, {ProblemPieces(problem, notation)}));
}

std::string SolvedText(const DrillProblem& problem, const ProblemNotation& notation) {
    // A copy marked as missing its answer gives the pieces with no "?" and no "=", so the result
    // is appended exactly once.
    DrillProblem whole = problem;
    whole.missing = kMissingAnswer;
    return notation.expression(
        Joined({ProblemPieces(whole, notation), " = ", notation.number(problem.Result())}));
}

}  // namespace tallimo
