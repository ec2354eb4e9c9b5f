// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/next_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "generation/build_guard.h"
#include "generation/level_book.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using namespace std::chrono_literals;
using testing::CountingYield;
using testing::FixedSeedClock;
using testing::RecordingDrillView;
using testing::ScriptedRandom;

// Abandons the build at its n-th yield, as the guard does once 500 ms have passed.
class AbandonAtYield final : public BuildYield {
  public:
    explicit AbandonAtYield(int n) : remaining_(n) {}
    void Yield() override {
        ++count;
        if (--remaining_ == 0) {
            throw BuildAbandoned{};
        }
    }
    int count = 0;

  private:
    int remaining_;
};

class CancelAtFirstYield final : public BuildYield {
  public:
    void Yield() override { throw BuildCancelled{}; }
};

class FakeClock final : public MonotonicClock {
  public:
    std::chrono::steady_clock::time_point Now() override { return now; }
    std::chrono::steady_clock::time_point now{};
};

TEST(BuildGuard, AbandonsOnlyARunningBuildThatHasTakenHalfASecond) {
    FakeClock clock;
    BuildGuard guard(clock);
    EXPECT_NO_THROW(guard.ThrowIfOverdue());
    guard.Start();
    clock.now += 499ms;
    EXPECT_NO_THROW(guard.ThrowIfOverdue());
    clock.now += 1ms;
    EXPECT_THROW(guard.ThrowIfOverdue(), BuildAbandoned);
    guard.Start();  // a restart measures afresh
    EXPECT_NO_THROW(guard.ThrowIfOverdue());
    guard.Stop();
    clock.now += 10s;
    EXPECT_NO_THROW(guard.ThrowIfOverdue());
}

TEST(BuildNextProblem, AnAbandonedMultiplicationRestartsAsMultiplication) {
    RecordingDrillView view;
    AbandonAtYield yield(1);  // every multiple-choice build yields at least once
    DrillState s;
    s.operation = kMultiplication;
    s.difficulty = kEasy;
    s.answerStyle = kMultipleChoice;
    BuildNextProblem(s, view, yield);
    EXPECT_EQ(s.operation, kMultiplication);
    EXPECT_EQ(s.multiplying, kFlagClear);
    EXPECT_EQ(s.operatorText, "x");
    EXPECT_EQ(view.questions.size(), 1u);
    EXPECT_GE(view.guardStarts, 2);  // a separation restart may add one
    EXPECT_FALSE(view.guardOn);
    EXPECT_TRUE(view.enabled.back());
}

TEST(BuildNextProblem, AnAbandonedDivisionClearsTheLastDividendAndKeepsItsPair) {
    RecordingDrillView view;
    testing::CountingYield plain;
    DrillState s;
    s.operation = kDivision;
    s.difficulty = kMedium;
    s.answerStyle = kMultipleChoice;
    BuildNextProblem(s, view, plain);
    const double shownDividend = s.dividend;

    // The next build accepts a new pair and is abandoned in its settling loop; the restart, with
    // lastDividend cleared, accepts that same pair again at once.
    class AbandonOnceSettling final : public BuildYield {
      public:
        AbandonOnceSettling(const DrillState& s, double shown) : s_(s), shown_(shown) {}
        void Yield() override {
            const bool settling = s_.lastDividend == s_.dividend && s_.dividend != shown_;
            if (settling && !abandoned_) {
                abandoned_ = true;
                dividendWhenAbandoned = s_.dividend;
                throw BuildAbandoned{};
            }
        }
        double dividendWhenAbandoned = 0;

      private:
        const DrillState& s_;
        double shown_;
        bool abandoned_ = false;
    } abandonInSettling(s, shownDividend);
    BuildNextProblem(s, view, abandonInSettling);
    EXPECT_NE(s.dividend, shownDividend);
    EXPECT_EQ(s.dividend, abandonInSettling.dividendWhenAbandoned);
    EXPECT_EQ(s.lastDividend, s.dividend);
    EXPECT_EQ(s.choicesSettled, kFlagClear);
    EXPECT_EQ(view.guardStarts, 3);
    EXPECT_FALSE(view.guardOn);
}

TEST(BuildNextProblem, ADivisionAbandonedBeforeItAcceptedAPairNeverRepeatsTheLastOne) {
    // As a Medium drill left the state after showing 125 / 25; now an Easy one starts and is
    // abandoned at its first yield, before it has drawn a pair of its own.
    RecordingDrillView view;
    AbandonAtYield yield(1);
    DrillState s;
    s.operation = kDivision;
    s.difficulty = kEasy;
    s.answerStyle = kMultipleChoice;
    s.lastDividend = 125;
    s.dividend = 125;
    s.divisor = 25;
    BuildNextProblem(s, view, yield);
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_NE(view.questions[0], "125 / 25 :");
    EXPECT_GE(s.dividend, 20);
    EXPECT_LE(s.dividend, 80);
    EXPECT_EQ(s.lastDividend, s.dividend);
    EXPECT_EQ(view.guardStarts, 2);
    EXPECT_FALSE(view.guardOn);
}

TEST(BuildNextProblem, ACancelledBuildUnwindsAndLeavesMultiplicationIntact) {
    RecordingDrillView view;
    CancelAtFirstYield yield;
    DrillState s;
    s.operation = kMultiplication;
    s.difficulty = kEasy;
    s.answerStyle = kMultipleChoice;
    EXPECT_THROW(BuildNextProblem(s, view, yield), BuildCancelled);
    EXPECT_EQ(s.operation, kMultiplication);
    EXPECT_EQ(s.multiplying, kFlagClear);
    EXPECT_FALSE(view.guardOn);
    EXPECT_TRUE(view.questions.empty());
}

// What the pupils' schedule and the missed-problem queue rely on: a problem set to be asked
// again comes back exactly as it was asked, by the standard builders and by a teacher's level,
// in either answer style. The question says so once, and the builders' own fields agree with it.
TEST(BuildNextProblem, AProblemAskedAgainComesBackExactlyAsItWasAsked) {
    struct Case {
        const char* name;
        DrillProblem problem;
        bool teachersLevel;
        const char* question;
        const char* expected;
    };
    const Case cases[] = {
        {"addition", {kAddition, 7, 5}, false, "7 + 5 :", "12"},
        {"subtraction below zero", {kSubtraction, 3, 7}, false, "3 - 7 :", "-4"},
        {"multiplication", {kMultiplication, 6, 9}, false, "6 x 9 :", "54"},
        // The last dividend was 84: a problem asked again comes back all the same.
        {"division", {kDivision, 84, 12}, false, "84 / 12 :", "7"},
        {"a missing first number",
         {kMultiplication, 6, 9, kMissingFirst},
         false,
         "? x 9 = 54",
         "6"},
        {"a missing divisor", {kDivision, 96, 12, kMissingSecond}, false, "96 / ? = 8", "12"},
        {"a teacher's division", {kDivision, 96, 12}, true, "96 / 12 :", "8"},
        {"a teacher's missing number", {kAddition, 7, 5, kMissingSecond}, true, "7 + ? = 12", "5"},
    };
    ScriptedRandom random(3);
    ScopedRandomSource useRandom(random);
    FixedSeedClock clock;
    ScopedSeedClock useClock(clock);
    for (const Case& c : cases) {
        for (std::uint8_t style : {kMultipleChoice, kTypedAnswer}) {
            SCOPED_TRACE(std::string(c.name) +
                         (style == kMultipleChoice ? ", choices" : ", typed"));
            LevelBook book;
            if (c.teachersLevel) {
                book.SetForm(ProblemForm::kMixed);
            }
            DrillState s;
            s.operation = c.problem.operation;
            s.difficulty = kMedium;
            s.answerStyle = style;
            s.lastDividend = 84;
            s.repeatProblem = c.problem;
            RecordingDrillView view;
            CountingYield yield;
            BuildNextProblem(s, &book, view, yield);
            EXPECT_EQ(s.question.problem, c.problem);
            EXPECT_EQ(s.question.text, c.question);
            EXPECT_EQ(view.questions, std::vector<std::string>{c.question});
            EXPECT_EQ(s.expectedAnswerText, c.expected);
            EXPECT_EQ(std::to_string(s.question.answer), c.expected);
            // The builders' own fields: a division's dividend and divisor, the others' operands.
            if (c.problem.operation == kDivision) {
                EXPECT_EQ(s.dividend, static_cast<double>(c.problem.first));
                EXPECT_EQ(s.divisor, static_cast<double>(c.problem.second));
                EXPECT_EQ(s.lastDividend, s.dividend);
            } else {
                EXPECT_EQ(s.firstOperand, c.problem.first);
                EXPECT_EQ(s.secondOperand, c.problem.second);
            }
            if (style == kMultipleChoice) {
                ASSERT_EQ(view.choices.size(), 1u);
                EXPECT_EQ(std::count(view.choices[0].begin(), view.choices[0].end(), c.expected),
                          1);
            }
            EXPECT_FALSE(view.guardOn);
        }
    }
}

// A problem of another operation than the drill's, or a division by 0, is never asked: a fresh
// problem of the drill's operation comes instead.
TEST(BuildNextProblem, AProblemTheDrillCannotAskGivesWayToAFreshOne) {
    ScriptedRandom random(4);
    ScopedRandomSource useRandom(random);
    FixedSeedClock clock;
    ScopedSeedClock useClock(clock);
    const std::pair<std::uint8_t, DrillProblem> cases[] = {
        {kAddition, {kMultiplication, 6, 9}},
        {kDivision, {kDivision, 12, 0}},
    };
    for (const auto& [operation, problem] : cases) {
        DrillState s;
        s.operation = operation;
        s.difficulty = kEasy;
        s.answerStyle = kTypedAnswer;
        s.repeatProblem = problem;
        RecordingDrillView view;
        CountingYield yield;
        BuildNextProblem(s, nullptr, view, yield);
        EXPECT_EQ(s.question.problem.operation, operation);
        EXPECT_NE(s.question.problem, problem);
        EXPECT_EQ(view.questions, std::vector<std::string>{s.question.text});
    }
}

}  // namespace
}  // namespace tallimo
