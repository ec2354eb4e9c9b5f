// SPDX-License-Identifier: GPL-3.0-or-later
// A sum written in columns, as for written arithmetic: the first number over the second, the
// sign at the left of the second, a rule under them and the answer below it.
#pragma once

#include <optional>
#include <string>

#include "worksheet/composer.h"

namespace tallimo {

struct StackedSum {
    std::string first;
    std::string sign;  // the printer's sign: "+", "-" or "*"
    std::string second;
    std::string answer;
    // The digits the rule spans: room for the longest answer the two numbers can have (one place
    // more than the longer number; for a product, the places of both), so the rule tells nothing
    // of this answer.
    int places = 0;
};

// The problem in columns when it is an addition, subtraction or multiplication of two whole
// numbers whose printed line is the plain "56 * 8 = ....."; nothing for a division or any other
// line (a missing number, say), which stays on one line.
std::optional<StackedSum> StackedFormOf(const SheetProblem& problem, const std::string& line);

}  // namespace tallimo
