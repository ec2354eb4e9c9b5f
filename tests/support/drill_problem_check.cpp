// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drill_problem_check.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace tallimo::testing {

namespace {

// Both ends are inclusive.
bool Within(long long value, long long low, long long high) {
    return value >= low && value <= high;
}

// A whole number written as the window writes one: digits, with a leading "-" when negative (and
// negatives are allowed).
bool ReadWhole(const std::string& text, long long& value, bool negativeAllowed = true) {
    // An optional leading "-" is allowed only when negatives are. At most 12 digits may follow, so
    // strtoll cannot overflow. An empty text or a lone "-" is rejected, as are blanks and "+".
    const std::size_t digitsFrom = negativeAllowed && !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digitsFrom || text.size() > digitsFrom + 12 ||
        !std::all_of(text.begin() + static_cast<long>(digitsFrom), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    value = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

// Declared ahead of its definition so that CheckChoices can call it.
std::string CheckReadChoices(const std::array<std::string, 4>& captions, const DrillKind& kind,
                             const ShownProblem& problem, std::array<long long, 4>& choices);

}  // namespace

std::string ReadQuestion(const std::string& text, const DrillKind& kind, ShownProblem& problem) {
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) {
        parts.push_back(word);
    }
    // The text must equal its own words rejoined with single blanks, so doubled or trailing blanks
    // fail. Operands are read without signs.
    if (parts.size() != 4 || parts[1].size() != 1 || parts[3] != ":" ||
        text != parts[0] + " " + parts[1] + " " + parts[2] + " :" ||
        !ReadWhole(parts[0], problem.first, false) || !ReadWhole(parts[2], problem.second, false)) {
        return "question \"" + text + "\" is not of the form \"a op b :\"";
    }
    const char sign = parts[1][0];
    // The operation code indexes the signs in order: code 3 gives '/', and code 4 gives 'x'.
    const char expectedSign = "+-/x"[kind.operation - 1];
    if (sign != expectedSign) {
        return std::string("sign ") + sign + " in a drill of " + expectedSign;
    }
    if (kind.division()) {
        // A dividend runs from 20 to 80 on Easy and to 150 otherwise, and a divisor from 2 to 50.
        // The quotient must be whole and above 1. For example, "84 / 12 :" gives 7.
        const long long highestDividend = kind.difficulty == 1 ? 80 : 150;
        if (!Within(problem.first, 20, highestDividend) || !Within(problem.second, 2, 50)) {
            return "dividend or divisor out of range in \"" + text + "\"";
        }
        if (problem.first % problem.second != 0 || problem.first <= problem.second) {
            return "division \"" + text + "\" does not come out even above 1";
        }
        problem.answer = problem.first / problem.second;
        return {};
    }
    // Easy puts both operands in 1..9, Medium puts the first in 10..99 and the second in 1..9, and
    // Difficult puts both in 10..99.
    const bool firstIsSmall = kind.difficulty == 1;
    const bool secondIsSmall = kind.difficulty != 3;
    if (!Within(problem.first, firstIsSmall ? 1 : 10, firstIsSmall ? 9 : 99) ||
        !Within(problem.second, secondIsSmall ? 1 : 10, secondIsSmall ? 9 : 99)) {
        return "operand out of range in \"" + text + "\"";
    }
    switch (sign) {
        case '+':
            problem.answer = problem.first + problem.second;
            break;
        case '-':
            problem.answer = problem.first - problem.second;
            break;
        // Only 'x' can reach this point, because the sign already matched the drill and division
        // has returned above.
        default:
            problem.answer = problem.first * problem.second;
    }
    return {};
}

std::string CheckChoices(const std::array<std::string, 4>& captions, const DrillKind& kind,
                         const ShownProblem& problem, std::array<long long, 4>& choices) {
    std::string fault = CheckReadChoices(captions, kind, problem, choices);
    if (!fault.empty()) {
        fault += " (buttons " + captions[0] + " " + captions[1] + " " + captions[2] + " " +
                 captions[3] + ")";
    }
    return fault;
}

namespace {

std::string CheckReadChoices(const std::array<std::string, 4>& captions, const DrillKind& kind,
                             const ShownProblem& problem, std::array<long long, 4>& choices) {
    int right = 0;
    int below = 0;
    int above = 0;
    for (int i = 0; i < 4; ++i) {
        if (!ReadWhole(captions[i], choices[i])) {
            return "a button shows \"" + captions[i] + "\", not a whole number";
        }
        // Each comparison adds 1 or 0, so these count how many choices are equal to, below and
        // above the answer.
        right += choices[i] == problem.answer;
        below += choices[i] < problem.answer;
        above += choices[i] > problem.answer;
    }
    if (right != 1) {
        return std::to_string(right) + " buttons show the answer " + std::to_string(problem.answer);
    }
    const long long larger = std::max(problem.first, problem.second);
    const long long smaller = std::min(problem.first, problem.second);
    const bool subtraction = kind.operation == 2;
    for (const long long value : choices) {
        if (value == problem.answer) {
            continue;
        }
        if (kind.division()) {
            if (!Within(value, problem.answer - 5, problem.answer + 5)) {
                return "a division choice is more than 5 from the quotient";
            }
        } else if (kind.difficulty == 1) {
            if (value < 0) {
                return "an Easy wrong value is negative";
            }
            // For 3 + 5 = 8, an Easy wrong value must lie between 5 and 13.
            if (!subtraction && !Within(value, larger, problem.answer + larger)) {
                return "an Easy wrong value is outside the larger operand to answer + larger";
            }
        } else if (!subtraction && std::abs(value - problem.answer) > smaller + 4) {
            return "a near miss is further from the answer than the smaller operand allows";
        }
    }
    // Duplicate captions are rejected only in divisions; for the other operations, only the one
    // right answer is counted.
    if (kind.division()) {
        if (below > 1) {
            return "more than one division choice below the quotient";
        }
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                if (choices[i] == choices[j]) {
                    return "two division choices are equal";
                }
            }
        }
    } else if (kind.difficulty != 1 && above > 1) {
        return "more than one near miss above the answer";
    }
    return {};
}

}  // namespace

}  // namespace tallimo::testing
