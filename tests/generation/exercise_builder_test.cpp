// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/exercise_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "practice/next_problem.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::RecordingDrillView;
using testing::ScriptedRandom;

// Builds a fresh state for one operation, level and answer style, with every other field left at
// its default. The fixture routes all random draws and reseeds to the script and the fixed clock.
class ExerciseBuilderTest : public ::testing::Test {
  protected:
    DrillState StateFor(std::uint8_t operation, std::uint8_t difficulty, std::uint8_t style) {
        DrillState s;
        s.operation = operation;
        s.difficulty = difficulty;
        s.answerStyle = style;
        return s;
    }

    ScriptedRandom script_;
    FixedSeedClock clock_;
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useClock_{clock_};
    RecordingDrillView view_;
    CountingYield yield_;
};

TEST_F(ExerciseBuilderTest, SixTimesNineIsBuiltUnderTheAdditionRules) {
    DrillState s = StateFor(kMultiplication, kEasy, kMultipleChoice);
    // Operands 6 and 9; wrong values from 9-63 (the bound passed is 63, so the scale is 64).
    script_.Then(6, 9).Then(9, 9).Then(10, 63).Then(20, 63).Then(30, 63).Then(40, 63);
    script_.Then(3, 4);    // correctSlot
    script_.Then(33, 63);  // the pass that clears result out of every slot
    // 6 x 9 = 54, so wrong values are drawn from 9, the larger operand, up to 54 + 9 = 63, and
    // slot 3 takes 54 in place of the 30 drawn there.
    DoTheExercise(s, view_, yield_);

    EXPECT_TRUE(script_.Exhausted());
    ASSERT_EQ(view_.questions.size(), 1u);
    EXPECT_EQ(view_.questions[0], "6 x 9 :");
    ASSERT_EQ(view_.choices.size(), 1u);
    EXPECT_EQ(view_.choices[0], (std::vector<std::string>{"10", "20", "54", "40"}));
    EXPECT_EQ(s.expectedAnswerText, "54");
    EXPECT_EQ(s.operatorText, "x");
    EXPECT_EQ(s.operation, kMultiplication);
    // The product is built under the addition rules, yet the state comes back as a multiplication
    // with the multiplying flag cleared and the operands sorted into larger 9 and smaller 6.
    EXPECT_EQ(s.multiplying, kFlagClear);
    EXPECT_EQ(s.largerOperand, 9);
    EXPECT_EQ(s.smallerOperand, 6);
    EXPECT_EQ(yield_.count, 1);
    EXPECT_EQ(view_.enabled, (std::vector<bool>{false, true}));
    // The guard was started once, for the single attempt, and is off again after the build.
    EXPECT_EQ(view_.guardStarts, 1);
    EXPECT_FALSE(view_.guardOn);
}

TEST_F(ExerciseBuilderTest, ThreeMinusSevenDrawsWrongValuesFromRisingRangesStartingAtZero) {
    DrillState s = StateFor(kSubtraction, kEasy, kMultipleChoice);
    // Each wrong value is scripted at the top of its range: 0-3, 0-4, 0-5, 0-6. A range that did
    // not rise would throw the value back and the script would run out of step.
    script_.Then(3, 9).Then(7, 9).Then(3, 3).Then(4, 4).Then(5, 5).Then(6, 6);
    script_.Then(1, 4);  // correctSlot 1
    script_.Then(7, 7);  // slot 1 cleared of the result, from 0-7
    DoTheExercise(s, view_, yield_);

    EXPECT_TRUE(script_.Exhausted());
    EXPECT_EQ(view_.questions.at(0), "3 - 7 :");
    // 3 - 7 = -4 goes into slot 1 in place of the 3 drawn there, and the other slots keep 4, 5 and
    // 6.
    EXPECT_EQ(view_.choices.at(0), (std::vector<std::string>{"-4", "4", "5", "6"}));
    EXPECT_EQ(s.result, -4);
    EXPECT_EQ(s.expectedAnswerText, "-4");
    // smallerOperand ends at 8, one above 7, the top of the last range drawn from.
    EXPECT_EQ(s.smallerOperand, 8);
}

TEST_F(ExerciseBuilderTest, TypedAnswerLeavesTheSlotsAlone) {
    DrillState s = StateFor(kAddition, kEasy, kTypedAnswer);
    // The slots are preset so that any write to them would show.
    s.choices = {0, 11, 22, 33, 44};
    script_.Then(7, 9).Then(3, 9);
    DoTheExercise(s, view_, yield_);
    EXPECT_EQ(view_.questions.at(0), "7 + 3 :");
    EXPECT_EQ(s.expectedAnswerText, "10");
    EXPECT_TRUE(view_.choices.empty());
    EXPECT_EQ(view_.typedAnswerShown, 1);
    // Only the two operands are scripted. The preset slots come back unchanged and no choices
    // reach the view, only the answer box.
    EXPECT_EQ((std::array<std::int32_t, 5>{0, 11, 22, 33, 44}), s.choices);
}

TEST_F(ExerciseBuilderTest, ALoopThatCouldNeverEndRestartsAtOnce) {
    DrillState s = StateFor(kAddition, kEasy, kMultipleChoice);
    // 7 + 3: slot 2 draws the result itself and slot 1 becomes the correct slot, so the loop
    // over (1, 2) would put 10 back into slot 1 forever.
    script_.Then(7, 9).Then(3, 9).Then(12, 17).Then(10, 17).Then(13, 17).Then(14, 17).Then(1, 4);
    // Wrong values come from 7 up to 10 + 7 = 17. The build throws BuildAbandoned before it yields
    // or posts any question.
    EXPECT_THROW(DoTheExercise(s, view_, yield_), BuildAbandoned);
    EXPECT_EQ(yield_.count, 0);
    EXPECT_TRUE(view_.questions.empty());
}

TEST_F(ExerciseBuilderTest, TheRestartedMultiplicationIsStillAMultiplication) {
    DrillState s = StateFor(kMultiplication, kEasy, kMultipleChoice);
    // 2 x 5 = 10 with wrong values from 5-15: slot 2 holds 10 while slot 1 is correct.
    script_.Then(2, 9).Then(5, 9).Then(11, 15).Then(10, 15).Then(12, 15).Then(13, 15).Then(1, 4);
    // 2 x 5 = 10 with wrong values from 5 to 15 traps the first attempt as in the test above.
    // BuildNextProblem does not let BuildAbandoned out and builds again.
    BuildNextProblem(s, view_, yield_);
    EXPECT_TRUE(script_.Exhausted());
    ASSERT_EQ(view_.questions.size(), 1u);
    EXPECT_NE(view_.questions[0].find(" x "), std::string::npos) << view_.questions[0];
    EXPECT_EQ(s.operation, kMultiplication);
    // Two guard starts show that a second attempt ran. The guard is off at the end, and the whole
    // build yields fewer than 50 times.
    EXPECT_EQ(view_.guardStarts, 2);
    EXPECT_FALSE(view_.guardOn);
    EXPECT_LT(yield_.count, 50);
}

// Invariants over many real random builds, for every operation, level and answer style.
TEST(ExerciseInvariants, HoldOverManyBuilds) {
    RecordingDrillView view;
    CountingYield yield;
    const std::uint8_t operations[] = {kAddition, kSubtraction, kMultiplication};
    for (std::uint8_t operation : operations) {
        for (std::uint8_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
            for (std::uint8_t style = kMultipleChoice; style <= kTypedAnswer; ++style) {
                DrillState s;
                s.operation = operation;
                s.difficulty = difficulty;
                s.answerStyle = style;
                for (int build = 0; build < 1500; ++build) {
                    // Reset before each build so the yield bound applies to a single build, not to
                    // the running total.
                    yield.count = 0;
                    BuildNextProblem(s, view, yield);
                    SCOPED_TRACE(view.questions.back());
                    ASSERT_EQ(s.operation, operation);
                    ASSERT_EQ(s.multiplying, kFlagClear);
                    ASSERT_LT(yield.count, 10000);
                    // Easy draws both operands from 1-9. Medium draws the first from 10-99 and the
                    // second from 1-9. Difficult draws both from 10-99.
                    const int firstLow = difficulty == kEasy ? 1 : 10;
                    const int secondLow = difficulty == kDifficult ? 10 : 1;
                    const int secondHigh = difficulty == kDifficult ? 99 : 9;
                    ASSERT_GE(s.firstOperand, firstLow);
                    ASSERT_LE(s.firstOperand, difficulty == kEasy ? 9 : 99);
                    ASSERT_GE(s.secondOperand, secondLow);
                    ASSERT_LE(s.secondOperand, secondHigh);
                    ASSERT_EQ(s.expectedAnswerText, std::to_string(s.result));
                    if (style == kTypedAnswer) {
                        continue;
                    }
                    int holdingResult = 0;
                    int above = 0;
                    for (int i = 1; i <= 4; ++i) {
                        const std::int32_t value = s.choices[i];
                        if (value == s.result) {
                            ++holdingResult;
                            ASSERT_EQ(i, s.correctSlot);
                            continue;
                        }
                        // At the easy level a wrong value for subtraction is never below zero. For
                        // addition and multiplication it lies between the larger operand and the
                        // result plus the larger operand, for example 9 to 63 for 6 x 9.
                        if (difficulty == kEasy) {
                            if (operation == kSubtraction) {
                                ASSERT_GE(value, 0);
                            } else {
                                ASSERT_GE(value, s.largerOperand);
                                ASSERT_LE(value, s.result + s.largerOperand);
                            }
                        } else {
                            // Above the easy level, each wrong value misses the result by at least
                            // 1 and by less than smallerOperand, and at most one of them misses
                            // above it.
                            const std::int32_t miss =
                                value > s.result ? value - s.result : s.result - value;
                            ASSERT_GE(miss, 1);
                            ASSERT_LT(miss, s.smallerOperand);  // the bound had risen once more
                            above += value > s.result ? 1 : 0;
                        }
                    }
                    // Exactly one slot holds the result, and the loop has already checked that it
                    // is correctSlot.
                    ASSERT_EQ(holdingResult, 1);
                    ASSERT_LE(above, 1);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tallimo
