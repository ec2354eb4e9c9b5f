// SPDX-License-Identifier: GPL-3.0-or-later
// The growth charts' figures: facts known at the end of each day practised, and the week's start.
#include "practice/growth.h"

#include <gtest/gtest.h>

#include "generation/drill_state.h"

namespace tallimo {

namespace {

DatedAnswer Answer(std::int32_t day, std::uint8_t operation, int first, int second, bool correct) {
    DatedAnswer dated;
    dated.day = day;
    dated.answer.problem = {operation, first, second, kMissingAnswer};
    dated.answer.correct = correct;
    dated.answer.milliseconds = 2000;
    return dated;
}

TEST(Growth, FactsKnownAtTheEndOfEachDayPractisedFromTheirAnswers) {
    std::vector<DatedAnswer> answers;
    for (int second = 1; second <= 3; ++second) {
        answers.push_back(Answer(10, kMultiplication, 6, second, true));  // box 3
    }
    answers.push_back(Answer(12, kAddition, 1, 1, true));  // another operation: no point
    for (int second = 1; second <= 3; ++second) {
        answers.push_back(Answer(14, kMultiplication, 6, second, true));  // due: box 4, known
    }
    answers.push_back(Answer(15, kMultiplication, 6, 2, false));  // back to box 1
    answers.push_back(Answer(15, kMultiplication, 6, 5, true));

    const auto all = FactsKnownByDay(answers, kMultiplication, QuickEnough::kSixSeconds, 0);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].day, 10);
    EXPECT_EQ(all[0].value, 0);
    EXPECT_EQ(all[1].day, 14);
    EXPECT_EQ(all[1].value, 3);
    EXPECT_EQ(all[2].day, 15);
    EXPECT_EQ(all[2].value, 2);

    // Days before the chart's first day still place the facts, but have no point of their own.
    const auto late = FactsKnownByDay(answers, kMultiplication, QuickEnough::kSixSeconds, 11);
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(late[0].day, 14);
    EXPECT_EQ(late[0].value, 3);
    EXPECT_TRUE(FactsKnownByDay({}, kAddition, QuickEnough::kAnyTime, 0).empty());
}

TEST(Growth, WeekStartsOnTheLocalesFirstDay) {
    // Day 20800 is Sunday 13 December 2026.
    struct Case {
        std::int32_t today;
        int firstWeekday;
        std::int32_t start;
    };
    for (const Case& c :
         {Case{20800, 1, 20794}, Case{20800, 7, 20800}, Case{20801, 1, 20801},
          Case{20801, 7, 20800}, Case{20799, 6, 20799}, Case{0, 1, -3}, Case{-1, 1, -3}}) {
        EXPECT_EQ(WeekStart(c.today, c.firstWeekday), c.start) << c.today << " " << c.firstWeekday;
    }
}

}  // namespace

}  // namespace tallimo
