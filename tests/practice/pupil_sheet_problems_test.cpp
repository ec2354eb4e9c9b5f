// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's own problems for one part of a worksheet: due ones first, then those still being
// learnt, each once and only what the part's level allows; and the composer putting them ahead of
// its fresh draws.
#include "practice/pupil_sheet_problems.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "generation/drill_state.h"
#include "practice/level_allows.h"
#include "practice/pupil_schedule.h"
#include "support/drill_problem_print.h"
#include "support/scripted_random.h"
#include "worksheet/composer.h"
#include "worksheet/pupil_sheet.h"

namespace tallimo {

namespace {

constexpr std::int32_t kToday = 20'440;

DrillProblem Product(std::int64_t a, std::int64_t b) {
    return {kMultiplication, a, b};
}

FactState Fact(const DrillProblem& problem, int box, std::int32_t daysAgo) {
    FactState fact;
    fact.problem = problem;
    fact.box = box;
    fact.lastAnsweredDay = kToday - daysAgo;
    fact.lastPromotedDay = kNeverMovedUp;
    return fact;
}

// Due days: box 1, 2, 3, 4, 5 come back 1, 2, 4, 7, 14 days after the last answer.
const std::vector<FactState> kFacts = {
    Fact(Product(9, 9), 4, 10),              // known, due three days ago
    Fact(Product(2, 3), 3, 1),               // learning, due in three days
    Fact(Product(6, 7), 2, 2),               // due today
    Fact(Product(8, 8), 5, 1),               // known and not due: never chosen
    Fact(Product(3, 4), 1, 1),               // due today
    Fact(Product(5, 5), 2, 0),               // learning, due in two days
    Fact(Product(12, 12), 1, 5),             // due, but easy multiplication never asks it
    Fact({kAddition, 7, 8}, 1, 3),           // due, but another operation
    Fact(Product(7, 8), 1, 3),               // due two days ago
    Fact(Product(7, 8), 1, 3),               // the same problem listed twice comes once
    Fact({kMultiplication, 7, 4, 1}, 1, 3),  // a missing number: the standard level asks none
};

bool EasyMultiplication(const DrillProblem& problem) {
    return LevelAllows(problem, kMultiplication, kEasy, nullptr);
}

TEST(PupilSheetProblems, DueFirstThenLearningWithinTheLevel) {
    const std::vector<DrillProblem> all = {Product(7, 8), Product(3, 4), Product(6, 7),
                                           Product(9, 9), Product(5, 5), Product(2, 3)};
    struct Case {
        int count;
        std::vector<DrillProblem> expected;
    };
    const Case cases[] = {
        {-1, {}},
        {0, {}},
        // Box 1 before box 2 before box 4; within box 1 the longest overdue first.
        {2, {Product(7, 8), Product(3, 4)}},
        {4, {Product(7, 8), Product(3, 4), Product(6, 7), Product(9, 9)}},
        // Then the learning ones, lowest box first; no more than the pupil has.
        {6, all},
        {20, all},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PupilSheetProblems(kFacts, c.count, kToday, EasyMultiplication), c.expected)
            << "count " << c.count;
    }
}

TEST(PupilSheetProblems, DaysMoveProblemsBetweenDueAndLearning) {
    const std::vector<FactState> facts = {Fact(Product(2, 3), 3, 0), Fact(Product(4, 4), 2, 0),
                                          Fact(Product(6, 6), 4, 0)};
    struct Case {
        std::int32_t daysLater;
        std::vector<DrillProblem> expected;
    };
    const Case cases[] = {
        // Nothing due: the learning ones, lowest box first; the known one not at all.
        {0, {Product(4, 4), Product(2, 3)}},
        {2, {Product(4, 4), Product(2, 3)}},                 // box 2 due, box 3 not yet
        {4, {Product(4, 4), Product(2, 3)}},                 // both due: lowest box first
        {7, {Product(4, 4), Product(2, 3), Product(6, 6)}},  // the known one due as well
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PupilSheetProblems(facts, 5, kToday + c.daysLater, EasyMultiplication),
                  c.expected)
            << c.daysLater << " days later";
    }
}

class LineSink final : public WorksheetSink {
  public:
    bool PrintIt() const override { return false; }
    bool WriteLine(const std::string& line) override {
        lines.push_back(line);
        return true;
    }
    std::vector<std::string> lines;
};

TEST(PupilSheetComposer, EachSectionStartsWithThePupilsProblemsThenDrawsAfresh) {
    testing::CountingYield yield;
    std::array<std::string, 12> counts;
    counts.fill("0");
    counts[2] = "3";  // easy multiplication
    counts[3] = "2";  // easy division
    counts[6] = "1";  // medium multiplication: the pupil has nothing there
    const std::vector<FactState> facts = {Fact(Product(7, 8), 1, 3), Fact(Product(3, 4), 2, 0),
                                          Fact({kDivision, 56, 7}, 1, 1)};
    ComposerState state;
    LineSink sink;
    ASSERT_TRUE(Compose(
        state, [&](int cell) { return counts[cell]; }, sink, yield,
        PupilSectionChoice(facts, kToday, nullptr)));
    ASSERT_EQ(sink.lines.size(), 6u);
    // The sections run by operation, each from easy to difficult.
    EXPECT_EQ(sink.lines[0], "7 x 8 =");
    EXPECT_EQ(sink.lines[1], "3 x 4 =");
    EXPECT_NE(sink.lines[2].find(" x "), std::string::npos) << sink.lines[2];  // drawn afresh
    EXPECT_NE(sink.lines[3].find(" x "), std::string::npos) << sink.lines[3];
    EXPECT_EQ(sink.lines[4], "56 : 7 =");
    // The fresh division after it takes another dividend, as after any division.
    EXPECT_NE(sink.lines[5].find(" : "), std::string::npos) << sink.lines[5];
    EXPECT_NE(sink.lines[5].rfind("56 : ", 0), 0u) << sink.lines[5];
}

}  // namespace

}  // namespace tallimo
