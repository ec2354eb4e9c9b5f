// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of missed problems: when one comes back, how many wait, which goes first.
#include "practice/missed_problem_queue.h"

#include <gtest/gtest.h>

#include "generation/drill_state.h"
#include "support/drill_problem_print.h"

namespace tallimo {

namespace {

DrillProblem Sum(std::int64_t a, std::int64_t b) {
    return {kAddition, a, b};
}

DrillProblem Quotient(std::int64_t a, std::int64_t b) {
    return {kDivision, a, b};
}

// Answers `count` other problems right (each one fresh: 100 + i).
void AnswerOthers(MissedProblemQueue& queue, int count, int from = 100) {
    for (int i = 0; i < count; ++i) {
        queue.Answered(Sum(from + i, 1), true);
    }
}

TEST(MissedProblemQueue, AMissedProblemComesBackAfterThreeOthersUntilAnsweredRight) {
    MissedProblemQueue queue;
    const DrillProblem missed = Sum(7, 6);
    queue.Answered(missed, false);
    for (int others = 0; others < 3; ++others) {
        EXPECT_EQ(queue.Due(Sum(100 + others, 1)), std::nullopt) << others << " others";
        queue.Answered(Sum(100 + others, 1), true);
    }
    EXPECT_EQ(queue.Due(Sum(102, 1)), missed);

    // Missed once more: it waits for three others again.
    queue.Answered(missed, false);
    EXPECT_EQ(queue.Due(missed), std::nullopt);
    AnswerOthers(queue, 2);
    EXPECT_EQ(queue.Due(Sum(101, 1)), std::nullopt);
    AnswerOthers(queue, 1, 200);
    EXPECT_EQ(queue.Due(Sum(200, 1)), missed);

    queue.Answered(missed, true);
    EXPECT_EQ(queue.size(), 0u);
    AnswerOthers(queue, 5);
    EXPECT_EQ(queue.Due(Sum(104, 1)), std::nullopt);
}

TEST(MissedProblemQueue, TheOldestGoesFirstAndASixthPushesItOut) {
    MissedProblemQueue queue;
    for (int i = 1; i <= 5; ++i) {
        queue.Answered(Sum(i, i), false);
    }
    AnswerOthers(queue, 3);
    EXPECT_EQ(queue.Due(Sum(102, 1)), Sum(1, 1));
    queue.Answered(Sum(1, 1), true);
    EXPECT_EQ(queue.Due(Sum(1, 1)), Sum(2, 2));

    // Four wait (2 to 5); 6 makes five, and 7 pushes out 2, the one missed longest ago.
    queue.Answered(Sum(6, 6), false);
    queue.Answered(Sum(7, 7), false);
    EXPECT_EQ(queue.size(), MissedProblemQueue::kMostWaiting);
    EXPECT_EQ(queue.Due(Sum(7, 7)), Sum(3, 3));
    AnswerOthers(queue, 3);
    for (const int expected : {3, 4, 5, 6, 7}) {
        ASSERT_EQ(queue.Due(Sum(0, 0)), Sum(expected, expected));
        queue.Answered(Sum(expected, expected), true);
    }
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MissedProblemQueue, AProblemAnsweredRightWhenDrawnAfreshLeavesTheQueue) {
    MissedProblemQueue queue;
    queue.Answered(Sum(7, 6), false);
    queue.Answered(Sum(7, 6), true);
    AnswerOthers(queue, 3);
    EXPECT_EQ(queue.Due(Sum(102, 1)), std::nullopt);
}

TEST(MissedProblemQueue, NeverTheProblemJustAnsweredNorADivisionWithItsDividend) {
    MissedProblemQueue queue;
    queue.Answered(Quotient(84, 12), false);
    AnswerOthers(queue, 2);
    queue.Answered(Quotient(84, 7), true);
    // Due by count, but the drill never asks one dividend twice in a row.
    EXPECT_EQ(queue.Due(Quotient(84, 7)), std::nullopt);
    EXPECT_EQ(queue.Due(Quotient(84, 12)), std::nullopt);
    queue.Answered(Quotient(60, 5), true);
    EXPECT_EQ(queue.Due(Quotient(60, 5)), Quotient(84, 12));
}

}  // namespace
}  // namespace tallimo
