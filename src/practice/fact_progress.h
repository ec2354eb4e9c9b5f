// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher reads of one pupil's record: for an operation, the facts with numbers 0 to 12 laid
// out as a grid (rows the first number and columns the second; for division rows the divisor and
// columns the quotient), each not yet met, learning or known, and the problems with larger numbers
// beside it. The forms of one fact ("7 x 8", "7 x ? = 56", "? x 8 = 56") share its cell: their
// answers are added up, and the fact is known once every form the pupil met is known.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "generation/drill_problem.h"
#include "generation/drill_state.h"
#include "practice/pupil_record.h"

namespace tallimo {

// The grid's numbers run from 0 to this.
constexpr int kGridLast = 12;
constexpr int kGridSize = kGridLast + 1;

enum class FactStanding : std::uint8_t { kNotYet, kLearning, kKnown };

// Where a problem sits in its operation's grid; nothing when a number lies outside it or a
// division has no whole quotient. Division has no row 0: nothing is divided by zero.
struct GridPlace {
    int row = 0;
    int column = 0;
};
std::optional<GridPlace> GridPlaceOf(const DrillProblem& problem);

// The problem (with "find the answer" asked) a grid cell stands for.
DrillProblem CellProblem(std::uint8_t operation, int row, int column);

struct FactCell {
    FactStanding standing = FactStanding::kNotYet;
    int right = 0;
    int wrong = 0;
};

struct OperationProgress {
    std::uint8_t operation = 0;
    std::array<std::array<FactCell, kGridSize>, kGridSize> grid{};  // [row][column]
    // The problems met outside the grid, one for each form asked, in the order of their numbers.
    std::vector<FactState> beyond;
    // Facts, counted by their numbers (every form of one fact counts once), in and beyond the grid.
    int known = 0;
    int learning = 0;
};

OperationProgress ProgressOf(const std::vector<FactState>& facts, std::uint8_t operation);

// Known and learning facts of every operation together.
struct FactCounts {
    int known = 0;
    int learning = 0;
};
FactCounts CountFacts(const std::vector<FactState>& facts);

// The last local day any problem was answered; -1 when none was.
std::int32_t LastAnsweredDay(const std::vector<FactState>& facts);

// The operations in the order a teacher reads them: addition, subtraction, multiplication,
// division (the drill state's codes).
constexpr std::array<std::uint8_t, 4> kOperationsInOrder{kAddition, kSubtraction, kMultiplication,
                                                         kDivision};

}  // namespace tallimo
