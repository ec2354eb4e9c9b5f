// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/level_allows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "generation/level_book.h"
#include "generation/number_set.h"

namespace tallimo {

namespace {

constexpr std::int64_t kStandardSmallestDividend = 20;
constexpr std::int64_t kStandardSmallestDivisor = 2;
constexpr std::int64_t kStandardLargestDivisor = 50;

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

// The binary search needs the level's list sorted in ascending order. Values outside 0 to
// kLargestLevelNumber are refused before the cast to int.
bool Listed(const std::vector<int>& numbers, std::int64_t value) {
    return Within(value, 0, kLargestLevelNumber) &&
           std::binary_search(numbers.begin(), numbers.end(), static_cast<int>(value));
}

// True when every decimal column of a and b passes the test (numbers up to 9999: four columns).
template <typename ColumnTest>
bool EveryColumn(std::int64_t a, std::int64_t b, ColumnTest test) {
    // Only the four lowest columns are tested; any digit above them is never looked at.
    for (int column = 0; column < 4; ++column) {
        if (!test(a % 10, b % 10)) {
            return false;
        }
        a /= 10;
        b /= 10;
    }
    return true;
}

bool KeepsRules(const DrillProblem& problem, const Level& level) {
    const LevelRules rules = RulesOf(level.operation, level.rules);
    const std::int64_t a = problem.first;
    const std::int64_t b = problem.second;
    if (rules.noCarrying &&
        !EveryColumn(a, b, [](std::int64_t x, std::int64_t y) { return x + y <= 9; })) {
        return false;
    }
    if (rules.noBorrowing &&
        !EveryColumn(a, b, [](std::int64_t x, std::int64_t y) { return y <= x; })) {
        return false;
    }
    if (rules.noAnswersBelowZero && b > a) {
        return false;
    }
    // b == 0 is tested first, so the remainder never divides by zero.
    if (level.operation == kDivision && (b == 0 || a % b != 0)) {
        return false;
    }
    return true;
}

// The parts the form may ask of these numbers, as the teacher's levels draw them: a number only
// where the rest of the line settles it (a zero factor or a dividend of 0 leaves the other open).
bool FormAsks(ProblemForm form, const DrillProblem& problem) {
    if (form == ProblemForm::kFindTheAnswer) {
        return problem.missing == 0;
    }
    const bool multiplies = problem.operation == kMultiplication;
    // In 0 x 5 the first number is settled (any x times 5 giving 0 must be 0) but the second is
    // not, since "0 x ? = 0" holds for every number. So missing 1 is allowed and missing 2
    // refused.
    const bool firstSettled = !(multiplies && problem.second == 0);
    const bool secondSettled =
        !((multiplies || problem.operation == kDivision) && problem.first == 0);
    switch (problem.missing) {
        case 0:
            // In any form but find the answer, the answer itself is asked only by kMixed, or when
            // neither number can be asked, as in 0 x 0.
            return form == ProblemForm::kMixed || (!firstSettled && !secondSettled);
        case 1:
            return firstSettled;
        case 2:
            return secondSettled;
        default:
            return false;
    }
}

}  // namespace

bool StandardLevelAllows(const DrillProblem& problem, Operation operation, Difficulty difficulty) {
    // Standard levels ask only for answers, so any missing part is refused.
    if (problem.operation != operation || problem.missing != 0) {
        return false;
    }
    const std::int64_t a = problem.first;
    const std::int64_t b = problem.second;
    if (operation == kDivision) {
        // 72 / 8 passes on Easy. 90 / 9 fails on Easy (above 80) and passes on any other
        // difficulty. 40 / 40 fails because the dividend must be above the divisor.
        const std::int64_t largestDividend = difficulty == kEasy ? 80 : 150;
        return Within(a, kStandardSmallestDividend, largestDividend) &&
               Within(b, kStandardSmallestDivisor, kStandardLargestDivisor) && a % b == 0 && a > b;
    }
    switch (difficulty) {
        case kEasy:
            return Within(a, 1, 9) && Within(b, 1, 9);
        case kMedium:
            return Within(a, 10, 99) && Within(b, 1, 9);
        case kDifficult:
            return Within(a, 10, 99) && Within(b, 10, 99);
    }
    // Reached only for a difficulty code that is none of the three.
    return false;
}

bool OwnLevelAllows(const DrillProblem& problem, const Level& level, ProblemForm form) {
    // The checks stop at the first that fails, so KeepsRules and FormAsks see only numbers that
    // are in the lists.
    return problem.operation == level.operation && Listed(level.first, problem.first) &&
           Listed(level.second, problem.second) && KeepsRules(problem, level) &&
           FormAsks(form, problem);
}

bool LevelAllows(const DrillProblem& problem, Operation operation, Difficulty difficulty,
                 LevelBook* levels) {
    // The teacher's level applies only when a book is given and it draws its own problems for this
    // operation and difficulty.
    if (levels != nullptr && levels->DrawsOwn(operation, difficulty)) {
        return OwnLevelAllows(problem, levels->level(operation, difficulty), levels->form());
    }
    return StandardLevelAllows(problem, operation, difficulty);
}

}  // namespace tallimo
