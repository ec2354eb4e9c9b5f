// SPDX-License-Identifier: GPL-3.0-or-later
// Which problems are written in columns, and with what rows.
#include "worksheet/stacked_sum.h"

#include <gtest/gtest.h>

namespace tallimo {
namespace {

// Each case pairs a problem with its printed line and the stacked form expected from it. The
// places can exceed the answer's width: 47 + 385 gives "432" in 4 places. 3 - 6 gives "-3", whose
// minus sign takes one of its 2 places. 99 * 9 gives "891" in 3 places.
TEST(StackedSum, AdditionSubtractionAndMultiplicationOfWholeNumbersStack) {
    const struct {
        SheetProblem problem;
        const char* line;
        StackedSum sum;
    } cases[] = {
        {{47, SheetOperation::kAddition, 385}, "47 + 385 = .....", {"47", "+", "385", "432", 4}},
        {{3, SheetOperation::kSubtraction, 6}, "3 - 6 = .....", {"3", "-", "6", "-3", 2}},
        {{67, SheetOperation::kMultiplication, 28},
         "67 * 28 = .....",
         {"67", "*", "28", "1876", 4}},
        {{99, SheetOperation::kMultiplication, 9}, "99 * 9 = .....", {"99", "*", "9", "891", 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // StackedFormOf reads both the problem's numbers and the line as printed, and answers with
        // an empty optional when the problem is not stacked.
        const auto stacked = StackedFormOf(c.problem, c.line);
        // An ASSERT inside the loop ends the whole test, so the cases after a failing one are not
        // run.
        ASSERT_TRUE(stacked.has_value());
        EXPECT_EQ(stacked->first, c.sum.first);
        EXPECT_EQ(stacked->sign, c.sum.sign);
        EXPECT_EQ(stacked->second, c.sum.second);
        EXPECT_EQ(stacked->answer, c.sum.answer);
        EXPECT_EQ(stacked->places, c.sum.places);
        // The rule spans every answer two such numbers can have, not only this one.
        EXPECT_GE(stacked->places, static_cast<int>(stacked->answer.size()));
    }
}

// None of these gives a stacked form: a division, a line with dots in place of a number, a line
// without the dots, a first number that is not whole, and a negative first number.
TEST(StackedSum, DivisionsAndLinesOfAnyOtherFormStayOnOneLine) {
    const struct {
        SheetProblem problem;
        const char* line;
    } cases[] = {
        {{84, SheetOperation::kDivision, 12}, "84 / 12 = ....."},
        {{7, SheetOperation::kAddition, 5}, "7 + ..... = 12"},  // a missing number
        {{7, SheetOperation::kAddition, 5}, "7 + 5 ="},         // not the printer's line
        {{2.5, SheetOperation::kAddition, 1}, "2.5 + 1 = ....."},
        {{-4, SheetOperation::kSubtraction, 1}, "-4 - 1 = ....."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(StackedFormOf(c.problem, c.line).has_value());
    }
}

}  // namespace
}  // namespace tallimo
