// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/division_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "practice/next_problem.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::RecordingDrillView;
using testing::ScriptedRandom;

// Each test starts from a division drill with multiple-choice answers, sets its own difficulty and
// scripts every random draw the builder makes.
class DivisionBuilderTest : public ::testing::Test {
  protected:
    ScriptedRandom script_;
    FixedSeedClock clock_;
    // Declared after script_ and clock_, so both exist before draws and reseeds are routed to them
    // and still exist when the routing ends as the fixture is torn down.
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useClock_{clock_};
    RecordingDrillView view_;
    CountingYield yield_;
    DrillState state_ = [] {
        DrillState s;
        s.operation = kDivision;
        s.answerStyle = kMultipleChoice;
        return s;
    }();
};

TEST_F(DivisionBuilderTest, EightyFourByTwelve) {
    state_.difficulty = kMedium;
    script_.Then(84, 150).Then(12, 50);                   // the start-up pair 1 / 1 fails first
    script_.Then(1, 5).Then(2, 5).Then(3, 5).Then(4, 5);  // 8, 9, 10, 11
    script_.Then(2, 4).Then(3, 5);                        // low near miss 4 in slot 2
    script_.Then(4, 4);                                   // the answer in slot 4
    // 84 / 12 = 7. The four wrong values are 7 + 1 to 7 + 4, slot 2 then becomes 7 - 3 = 4, and
    // slot 4 takes the answer, giving 8, 4, 10, 7.
    DoTheDivision(state_, view_, yield_);

    EXPECT_TRUE(script_.Exhausted());
    EXPECT_EQ(view_.questions.at(0), "84 / 12 :");
    EXPECT_EQ(state_.expectedAnswerText, "7");
    EXPECT_EQ(view_.choices.at(0), (std::vector<std::string>{"8", "4", "10", "7"}));
    EXPECT_EQ(state_.lastDividend, 84);
    EXPECT_EQ(state_.spareSlot, 4);
    EXPECT_EQ(state_.choicesSettled, kFlagClear);
    EXPECT_EQ(yield_.count, 2);  // one acceptance attempt, one settling pass
    // enabled records two settings, false then true, so the choices end up enabled.
    EXPECT_EQ(view_.enabled, (std::vector<bool>{false, true}));
}

TEST_F(DivisionBuilderTest, TwentyFourByTwelveMayOfferMinusThree) {
    state_.difficulty = kEasy;
    // 24 / 12 = 2 at the easy level, where the dividend is drawn from values up to 80.
    script_.Then(24, 80).Then(12, 50);
    script_.Then(1, 5).Then(2, 5).Then(3, 5).Then(4, 5);  // 3, 4, 5, 6
    script_.Then(1, 4).Then(5, 5);                        // slot 1 = 2 - 5
    script_.Then(3, 4);                                   // the answer in slot 3
    DoTheDivision(state_, view_, yield_);
    // Slot 1 ends at 2 - 5 = -3, so a near miss below zero is still offered, and the 5 in slot 3
    // is replaced by the answer.
    EXPECT_EQ(view_.choices.at(0), (std::vector<std::string>{"-3", "4", "2", "6"}));
    EXPECT_EQ(state_.expectedAnswerText, "2");
}

TEST_F(DivisionBuilderTest, TypedStyleShowsTheBoxAndStillComputesChoices) {
    state_.difficulty = kEasy;
    state_.answerStyle = kTypedAnswer;
    DoTheDivision(state_, view_, yield_);
    // The typed-answer box was shown twice, one set of choices still reached the view, and enabled
    // was never set.
    EXPECT_EQ(view_.typedAnswerShown, 2);
    EXPECT_EQ(view_.choices.size(), 1u);
    EXPECT_TRUE(view_.enabled.empty());
}

TEST(DivisionAcceptance, RejectsEveryUnevenOrDegeneratePair) {
    struct Case {
        double dividend, divisor, last;
        bool accepted;
    };
    // Only 84 / 12 and 60 / 20 pass. Repeating the last dividend, an uneven split, the start-up
    // pair 1 / 1, divisor 1, a quotient of 1, a dividend below its divisor and a zero divisor are
    // all rejected.
    const Case cases[] = {
        {84, 12, 0, true}, {84, 12, 84, false}, {85, 12, 0, false}, {1, 1, 0, false},
        {30, 1, 0, false}, {30, 30, 0, false},  {12, 24, 0, false}, {0, 0, 0, false},
        {60, 0, 0, false}, {60, 20, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsAcceptedDivision(c.dividend, c.divisor, c.last), c.accepted)
            << c.dividend << " / " << c.divisor << " after " << c.last;
    }
}

TEST(DivisionInvariants, HoldOverManyBuilds) {
    RecordingDrillView view;
    CountingYield yield;
    for (std::uint8_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
        DrillState s;  // start-up values: the pair 1 / 1
        s.operation = kDivision;
        s.difficulty = difficulty;
        s.answerStyle = kMultipleChoice;
        double previous = 0;
        // Each build reuses the state left by the one before, so lastDividend carries over from
        // build to build.
        for (int build = 0; build < 3000; ++build) {
            BuildNextProblem(s, view, yield);
            SCOPED_TRACE(view.questions.back());
            // A dividend never repeats the one just built, and the first build is compared with 0.
            ASSERT_NE(s.dividend, previous);
            previous = s.dividend;
            ASSERT_EQ(std::fmod(s.dividend, s.divisor), 0);
            ASSERT_GE(s.divisor, 2);
            ASSERT_LE(s.divisor, 50);
            ASSERT_GT(s.dividend, s.divisor);
            // Dividends run from 20 to 80 at the easy level and up to 150 above it, and divisors
            // run from 2 to 50.
            ASSERT_GE(s.dividend, 20);
            ASSERT_LE(s.dividend, difficulty == kEasy ? 80 : 150);
            ASSERT_EQ(s.lastDividend, s.dividend);
            int equal = 0;
            int below = 0;
            for (int i = 1; i <= 4; ++i) {
                equal += s.choices[i] == s.quotient ? 1 : 0;
                below += s.choices[i] < s.quotient ? 1 : 0;
                // The four choices are distinct and within 5 of the quotient. Exactly one equals
                // it, at most one lies below it, and spareSlot names the slot holding it.
                ASSERT_LE(s.choices[i], s.quotient + 5);
                ASSERT_GE(s.choices[i], s.quotient - 5);
                for (int j = i + 1; j <= 4; ++j) {
                    ASSERT_NE(s.choices[i], s.choices[j]);
                }
            }
            ASSERT_EQ(equal, 1);
            ASSERT_LE(below, 1);
            ASSERT_EQ(s.choices[s.spareSlot], s.quotient);
            ASSERT_EQ(s.expectedAnswerText, std::to_string(static_cast<int>(s.quotient)));
        }
    }
}

}  // namespace
}  // namespace tallimo
