// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/plan_cell_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tallimo {
namespace {

TEST(PlanCellRules, TrimBlanksAndTurnNegativesIntoZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"-3", "0"},  {" 5 ", "5"},   {"2", "2"},
        {"-0", "-0"}, {"abc", "abc"}, {"", ""},
        {"-1", "0"},  {" -2.5", "0"}, {"3 apples", "3 apples"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ApplyCellRules(text), shown) << '"' << text << '"';
    }
}

TEST(PlanCellRules, SpinsOnTheNumericValueAndWritesAPoint) {
    EXPECT_EQ(SpinCellText("2.5", +1), "3.5");
    EXPECT_EQ(SpinCellText("2", -1), "1");
    EXPECT_EQ(SpinCellText("0", -1), "-1");  // the cell rules then show "0"
    EXPECT_EQ(ApplyCellRules(SpinCellText("0", -1)), "0");
    EXPECT_EQ(SpinCellText("abc", +1), "1");
    EXPECT_EQ(SpinCellText("0.5", -1), "-0.5");
}

TEST(PlanCellRules, TotalSumsTheNumericValues) {
    std::string cells[12];
    for (auto& cell : cells) {
        cell = "2";
    }
    EXPECT_EQ(PlanTotal(cells, 12), 24);
    cells[0] = "2.5";
    cells[1] = "abc";
    EXPECT_EQ(PlanTotal(cells, 12), 22.5);
}

}  // namespace
}  // namespace tallimo
