// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/next_problem.h"

#include <gtest/gtest.h>

#include <chrono>

#include "generation/build_guard.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using namespace std::chrono_literals;
using testing::RecordingDrillView;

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

}  // namespace
}  // namespace tallimo
