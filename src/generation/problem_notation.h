// SPDX-License-Identifier: GPL-3.0-or-later
// How the drill writes a problem: the sign of each operation and the form of the question around
// the problem. English keeps "6 x 9 :" and "84 / 12 :"; a school elsewhere may write
// "6 · 9 = ?" and "84 : 12 = ?". The windows fill it from the catalogs; files and printed pages
// have signs of their own and never use it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "generation/drill_problem.h"

namespace tallimo {

struct ProblemNotation {
    // By operation code: index 1 addition, 2 subtraction, 3 division, 4 multiplication.
    std::array<std::string, 5> signs{"", "+", "-", "/", "x"};
    // The question shown: %1 stands for the problem ("6 x 9").
    std::string questionForm = "%1 :";

    const std::string& sign(std::uint8_t operation) const;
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

}  // namespace tallimo
