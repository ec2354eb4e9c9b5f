// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's facts as the Progress window lays them out: each problem's cell, the forms of one fact
// in one cell, the problems beyond the grid and the counts of known and learning facts.
#include "practice/fact_progress.h"

#include <gtest/gtest.h>

#include "generation/drill_state.h"

namespace tallimo {

namespace {

FactState Fact(std::uint8_t operation, std::int64_t first, std::int64_t second, int box,
               int right = 0, int wrong = 0, std::uint8_t missing = 0, std::int32_t day = 100) {
    FactState fact;
    fact.problem = {operation, first, second, missing};
    fact.box = box;
    fact.right = right;
    fact.wrong = wrong;
    fact.lastAnsweredDay = day;
    return fact;
}

TEST(FactProgress, EachProblemFindsItsCellOrNone) {
    struct Case {
        std::uint8_t operation;
        std::int64_t first;
        std::int64_t second;
        std::optional<std::pair<int, int>> place;  // row, column
    };
    const Case cases[] = {
        {kMultiplication, 7, 8, {{7, 8}}},
        {kAddition, 0, 0, {{0, 0}}},
        {kAddition, 12, 12, {{12, 12}}},
        {kAddition, 13, 0, std::nullopt},
        {kAddition, 0, 13, std::nullopt},
        {kSubtraction, 12, 5, {{12, 5}}},
        {kSubtraction, 15, 7, std::nullopt},  // a number above 12, though the answer is 8
        {kSubtraction, -1, 0, std::nullopt},
        // Division: the dividend first and the divisor second; rows the divisor, columns the
        // quotient.
        {kDivision, 56, 8, {{8, 7}}},
        {kDivision, 0, 5, {{5, 0}}},
        {kDivision, 144, 12, {{12, 12}}},
        {kDivision, 156, 12, std::nullopt},  // quotient 13
        {kDivision, 26, 13, std::nullopt},   // divisor 13
        {kDivision, 7, 2, std::nullopt},     // no whole quotient
        {kDivision, 7, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<GridPlace> place = GridPlaceOf({c.operation, c.first, c.second, 0});
        SCOPED_TRACE(testing::Message() << int(c.operation) << ": " << c.first << ", " << c.second);
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (place) {
            EXPECT_EQ(place->row, c.place->first);
            EXPECT_EQ(place->column, c.place->second);
            // The cell stands for the same problem again.
            EXPECT_EQ(GridPlaceOf(CellProblem(c.operation, place->row, place->column))->column,
                      place->column);
        }
    }
    EXPECT_EQ(CellProblem(kDivision, 8, 7), (DrillProblem{kDivision, 56, 8, 0}));
}

TEST(FactProgress, TheFormsOfOneFactShareItsCellAndItIsKnownOnlyWhenEveryFormIs) {
    const std::vector<FactState> facts = {
        Fact(kMultiplication, 7, 8, 5, 4, 0),
        Fact(kMultiplication, 7, 8, 2, 1, 2, /*missing=*/2),  // "7 x ? = 56" still learning
        Fact(kMultiplication, 3, 4, 4, 2, 0),
        Fact(kMultiplication, 3, 4, 4, 3, 1, /*missing=*/1),
        Fact(kMultiplication, 9, 9, 1, 0, 3),
        Fact(kMultiplication, 15, 3, 5, 6, 0),  // beyond the grid, known
        Fact(kMultiplication, 15, 3, 1, 0, 1, /*missing=*/1),
        Fact(kMultiplication, 13, 2, 4, 2, 0),
        Fact(kAddition, 7, 8, 5, 9, 0),  // another operation: not in this grid
    };
    const OperationProgress progress = ProgressOf(facts, kMultiplication);
    const FactCell& sevenEights = progress.grid[7][8];
    EXPECT_EQ(sevenEights.standing, FactStanding::kLearning);
    EXPECT_EQ(sevenEights.right, 5);
    EXPECT_EQ(sevenEights.wrong, 2);
    EXPECT_EQ(progress.grid[3][4].standing, FactStanding::kKnown);
    EXPECT_EQ(progress.grid[3][4].right, 5);
    EXPECT_EQ(progress.grid[9][9].standing, FactStanding::kLearning);
    EXPECT_EQ(progress.grid[8][7].standing, FactStanding::kNotYet) << "7 x 8 is not 8 x 7";
    EXPECT_EQ(progress.grid[8][7].right + progress.grid[8][7].wrong, 0);

    // Beyond the grid: each form on its own, in the order of their numbers.
    ASSERT_EQ(progress.beyond.size(), 3U);
    EXPECT_EQ(progress.beyond[0].problem, (DrillProblem{kMultiplication, 13, 2, 0}));
    EXPECT_EQ(progress.beyond[1].problem, (DrillProblem{kMultiplication, 15, 3, 0}));
    EXPECT_EQ(progress.beyond[2].problem, (DrillProblem{kMultiplication, 15, 3, 1}));

    // Facts counted once whatever their forms: 3 x 4 and 13 x 2 known; 7 x 8, 9 x 9, 15 x 3
    // learning.
    EXPECT_EQ(progress.known, 2);
    EXPECT_EQ(progress.learning, 3);

    const FactCounts all = CountFacts(facts);
    EXPECT_EQ(all.known, 3);
    EXPECT_EQ(all.learning, 3);
}

TEST(FactProgress, NothingMetIsAllNotYetAndNeverPractised) {
    const OperationProgress progress = ProgressOf({}, kDivision);
    for (const auto& row : progress.grid) {
        for (const FactCell& cell : row) {
            EXPECT_EQ(cell.standing, FactStanding::kNotYet);
        }
    }
    EXPECT_EQ(progress.known + progress.learning, 0);
    EXPECT_EQ(LastAnsweredDay({}), -1);
    EXPECT_EQ(LastAnsweredDay({Fact(kAddition, 1, 1, 1, 1, 0, 0, 20400),
                               Fact(kAddition, 1, 2, 1, 1, 0, 0, 20431),
                               Fact(kAddition, 1, 3, 1, 1, 0, 0, 20402)}),
              20431);
}

}  // namespace

}  // namespace tallimo
