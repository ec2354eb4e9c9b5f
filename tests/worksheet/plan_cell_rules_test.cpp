// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/plan_cell_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tallimo {
namespace {

TEST(PlanCellRules, TrimBlanksAndTurnNegativesIntoZero) {
    // "-0" stays as typed because it is not below zero. " -2.5" is trimmed and then becomes "0".
    // Text that does not start with a number is left alone.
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
    // The spin itself does not clamp at zero; the cell rules do that afterwards.
    EXPECT_EQ(SpinCellText("0", -1), "-1");  // the cell rules then show "0"
    EXPECT_EQ(ApplyCellRules(SpinCellText("0", -1)), "0");
    EXPECT_EQ(SpinCellText("abc", +1), "1");
    EXPECT_EQ(SpinCellText("0.5", -1), "-0.5");
    // The result is written as the shortest decimal, so 2.3 - 1 shows "1.3" and not the raw double
    // sum.
    EXPECT_EQ(SpinCellText("2.3", -1), "1.3");  // not 1.2999999999999998
    EXPECT_EQ(SpinCellText("0.1", +1), "1.1");
}

TEST(PlanCellRules, TotalSumsTheNumericValues) {
    std::string cells[12];
    for (auto& cell : cells) {
        cell = "2";
    }
    EXPECT_EQ(PlanTotal(cells, 12), 24);
    cells[0] = "2.5";
    cells[1] = "abc";
    // 2.5 + 0 for "abc" + ten cells of 2 = 22.5.
    EXPECT_EQ(PlanTotal(cells, 12), 22.5);
}

TEST(PlanCellRules, TotalStaysAFiniteNumberOfTheRightSign) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::string huge(400, '9');
    // 1e308 + 1e308 is beyond the largest double, while 400 nines already read as the largest
    // double.
    const std::string tooLarge = "1" + std::string(308, '0');  // 1e308: two of them overflow
    struct Case {
        std::vector<std::string> cells;
        double total;
    };
    // The total clamps to the largest magnitude instead of becoming infinite. An overflow in
    // between is undone by later cells: 1e308 + 1e308 - 1e308 = 1e308, and huge - huge = 0.
    const Case cases[] = {
        {{huge, huge}, kLargest},
        {{huge, "2", huge, "0.5"}, kLargest},
        {{"-" + huge, "-" + huge}, -kLargest},
        {{tooLarge, tooLarge, "-" + tooLarge}, 1e308},  // the overflow in between is undone
        {{"-" + tooLarge, "-" + tooLarge, tooLarge, tooLarge, tooLarge}, 1e308},
        {{huge, "-" + huge}, 0},
    };
    for (const auto& c : cases) {
        const double total = PlanTotal(c.cells.data(), static_cast<int>(c.cells.size()));
        EXPECT_EQ(total, c.total) << c.cells.size() << " cells, first " << c.cells[0].size()
                                  << " characters";
    }
}

}  // namespace
}  // namespace tallimo
