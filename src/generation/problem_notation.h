// SPDX-License-Identifier: GPL-3.0-or-later
// How the drill writes a problem: the sign of each operation and the form of the question around
// the problem. English keeps "6 x 9 :" and "84 / 12 :"; a school elsewhere may write
// "6 · 9 = ?" and "84 : 12 = ?". The windows fill it from the catalogs; files and printed pages
// have signs of their own and never use it. Digits and direction are the school's too: Cairo writes
// "٧ + ٣ = ؟" right to left with the first number on the right, Tehran "۷ + ۳" left to right.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generation/drill_problem.h"
#include "text/digit_sets.h"

namespace tallimo {

struct ProblemNotation {
    // By operation code: index 1 addition, 2 subtraction, 3 division, 4 multiplication.
    std::array<std::string, 5> signs{"", "+", "-", "/", "x"};
    // The question shown: %1 stands for the problem ("6 x 9").
    std::string questionForm = "%1 :";
    DigitSet digits = DigitSet::kWestern;
    // Where the first number stands: on the left, or on the right as right-to-left schools write.
    bool rightToLeft = false;
    // Each number, and each expression in the direction above, in a bidi isolate (U+2066 to
    // U+2069), so that neither a right-to-left line nor the bidi class of Eastern Arabic digits
    // can turn an expression round. Needed wherever the line around it may run right to left;
    // off for English and the left-to-right languages with Western digits, whose texts keep every
    // byte they had.
    bool isolated = false;

    const std::string& sign(std::uint8_t operation) const;
    // A number as the school writes it: "42", "٤٢", "۴۲"; isolated, when the notation is.
    std::string number(std::int64_t value) const;
    // Digits written in the school's digits, isolated when the notation is (a count, a total).
    std::string numberText(std::string_view asciiNumber) const;
    // An expression built of numbers and signs, in the notation's direction.
    std::string expression(std::string_view text) const;
};

// The form with %1, %2, ... replaced by the values in order; a placeholder without a value, and
// any other text, stays as it is.
std::string FillForm(const std::string& form, const std::vector<std::string>& values);

// "6 x 9", "84 / 12": a whole problem without the question's tail, as lists of problems show
// it; a problem with a number missing as it is asked, "? x 9 = 54".
std::string ProblemText(const DrillProblem& problem, const ProblemNotation& notation);

// "6 x 9 :": the problem as the drill asks it; "? x 9 = 54" needs no tail.
std::string QuestionText(const DrillProblem& problem, const ProblemNotation& notation);

// "6 x 9 = 54": the problem solved, every number in its place.
std::string SolvedText(const DrillProblem& problem, const ProblemNotation& notation);

// A worksheet's or an answer key's line ("7 + 3 = .....", "-5 x 2 = -10"), written in ASCII by
// the composer, as the school writes it: its numbers in the school's digits, and the whole line an
// expression in the school's direction. Unchanged where the notation has Western digits and no
// isolates.
std::string WrittenLine(std::string_view asciiLine, const ProblemNotation& notation);

// The standard notation of a school by its language and country as a locale names them
// ("ar_EG", "ar_MA", "fa", "he_IL"): Eastern Arabic digits right to left where Arabic schools
// write them (Egypt, the Levant, the Gulf, and Arabic without a country), Western digits left to
// right in the Maghreb, Persian digits left to right in Persian, Western digits left to right
// elsewhere. Isolated where the language is written right to left.
void SetSchoolStandard(ProblemNotation& notation, std::string_view locale);

// True for the languages written right to left ("ar", "fa", "he", with or without a country).
bool IsRightToLeftLanguage(std::string_view locale);

}  // namespace tallimo
