// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the drill could ask a problem now: the standard levels as the original builders draw
// them, a teacher's levels as the book draws them, and the book deciding which of the two counts.
#include "practice/level_allows.h"

#include <gtest/gtest.h>

#include <set>

#include "generation/level_book.h"
#include "generation/number_set.h"
#include "support/drill_problem_print.h"
#include "support/scripted_random.h"

namespace tallimo {

namespace {

// Builds an easy teacher's level from number-set notation such as "10-30" or "0, 84, 96". value()
// assumes the text parses, and no rules are set unless given.
Level OwnLevel(Operation operation, const char* first, const char* second, LevelRules rules = {}) {
    Level level;
    level.operation = operation;
    level.difficulty = kEasy;
    level.first = ParseNumberSet(first).value();
    level.second = ParseNumberSet(second).value();
    level.rules = rules;
    return level;
}

// Each case must come out the same three ways: the standard predicate directly, LevelAllows with
// no book, and LevelAllows with a fresh LevelBook that holds no level of its own.
TEST(LevelAllows, TheStandardLevelsAllowWhatTheBuildersDraw) {
    struct Case {
        DrillProblem problem;
        Operation operation;
        Difficulty difficulty;
        bool allowed;
    };
    // A fourth number in a problem is its missing part; any nonzero value asks for a number, which
    // no standard level allows. The cases trace the edges of each range, such as easy division
    // taking even dividends from 20 to 80, never dividing by 1 or by the dividend itself.
    const Case cases[] = {
        {{kAddition, 1, 9}, kAddition, kEasy, true},
        {{kAddition, 9, 9}, kAddition, kEasy, true},
        {{kAddition, 0, 5}, kAddition, kEasy, false},
        {{kAddition, 10, 5}, kAddition, kEasy, false},
        {{kAddition, 10, 5}, kAddition, kMedium, true},
        {{kAddition, 99, 9}, kAddition, kMedium, true},
        {{kAddition, 99, 10}, kAddition, kMedium, false},
        {{kAddition, 9, 9}, kAddition, kMedium, false},
        {{kAddition, 10, 99}, kAddition, kDifficult, true},
        {{kAddition, 10, 9}, kAddition, kDifficult, false},
        {{kAddition, 100, 10}, kAddition, kDifficult, false},
        {{kSubtraction, 3, 8}, kSubtraction, kEasy, true},  // the answer may be below zero
        {{kMultiplication, 7, 8}, kMultiplication, kEasy, true},
        {{kMultiplication, 7, 8}, kAddition, kEasy, false},           // another operation
        {{kMultiplication, 7, 8, 1}, kMultiplication, kEasy, false},  // a number asked
        {{kMultiplication, 7, 8, 2}, kMultiplication, kEasy, false},
        {{kDivision, 20, 2}, kDivision, kEasy, true},
        {{kDivision, 80, 40}, kDivision, kEasy, true},
        {{kDivision, 84, 12}, kDivision, kEasy, false},  // dividend above 80
        {{kDivision, 84, 12}, kDivision, kMedium, true},
        {{kDivision, 150, 50}, kDivision, kDifficult, true},
        {{kDivision, 152, 8}, kDivision, kDifficult, false},
        {{kDivision, 18, 2}, kDivision, kEasy, false},   // dividend below 20
        {{kDivision, 21, 2}, kDivision, kEasy, false},   // not even
        {{kDivision, 20, 1}, kDivision, kEasy, false},   // never by 1
        {{kDivision, 40, 40}, kDivision, kEasy, false},  // never by itself
        {{kDivision, 100, 0}, kDivision, kMedium, false},
        {{kDivision, 104, 52}, kDivision, kMedium, false},  // divisor above 50
        {{kDivision, 36, 4, 1}, kDivision, kEasy, false},
    };
    for (const Case& c : cases) {
        // The int{} conversions make the uint8_t fields print as numbers rather than as
        // characters.
        SCOPED_TRACE(::testing::Message()
                     << ::testing::PrintToString(c.problem) << " missing " << int{c.problem.missing}
                     << " at " << int{c.operation} << "/" << int{c.difficulty});
        EXPECT_EQ(StandardLevelAllows(c.problem, c.operation, c.difficulty), c.allowed);
        EXPECT_EQ(LevelAllows(c.problem, c.operation, c.difficulty, nullptr), c.allowed);
        // A default LevelBook holds no teacher's level, so it must give the standard answer.
        LevelBook standardBook;
        EXPECT_EQ(LevelAllows(c.problem, c.operation, c.difficulty, &standardBook), c.allowed);
    }
}

// For a teacher's level the form sets which missing parts may appear: kFindTheAnswer only 0,
// kFindAMissingNumber only 1 or 2, and kMixed 0, 1 or 2. The value 3 fails under every form.
TEST(LevelAllows, ATeachersLevelAllowsItsNumbersUnderItsRulesAndForm) {
    constexpr auto kAnswer = ProblemForm::kFindTheAnswer;
    constexpr auto kMissing = ProblemForm::kFindAMissingNumber;
    constexpr auto kMixed = ProblemForm::kMixed;
    const Level sums = OwnLevel(kAddition, "10-30", "1-9");
    const Level noCarrying = OwnLevel(kAddition, "10-99", "0-99", {.noCarrying = true});
    const Level noBorrowing = OwnLevel(kSubtraction, "0-999", "0-999", {.noBorrowing = true});
    const Level notBelowZero = OwnLevel(kSubtraction, "1-20", "1-20", {.noAnswersBelowZero = true});
    const Level anyDifference = OwnLevel(kSubtraction, "1-20", "1-20");
    const Level products = OwnLevel(kMultiplication, "0-10", "0-10");
    // Zero is listed as a divisor here so the cases can show that dividing by 0 is refused even
    // when the level names it.
    const Level quotients = OwnLevel(kDivision, "0, 84, 96", "0, 12");
    // A rule of another operation counts for nothing.
    const Level carryingAllowed = OwnLevel(kMultiplication, "1-9", "1-9", {.noCarrying = true});
    struct Case {
        DrillProblem problem;
        const Level* level;
        ProblemForm form;
        bool allowed;
    };
    // The missing-number cases require a unique missing number. "0 x ? = 0" fits any number and is
    // refused, while "? x 7 = 0" fits only 0. 0 x 0 may only ask for the answer. "0 : ? = 0" is
    // refused. The last case is 2^32 + 17, so a match must use the whole 64-bit value.
    const Case cases[] = {
        {{kAddition, 17, 5}, &sums, kAnswer, true},
        {{kAddition, 9, 5}, &sums, kAnswer, false},
        {{kAddition, 17, 10}, &sums, kAnswer, false},
        {{kSubtraction, 17, 5}, &sums, kAnswer, false},
        {{kAddition, 17, 5, 1}, &sums, kAnswer, false},
        {{kAddition, 17, 5, 1}, &sums, kMissing, true},
        {{kAddition, 17, 5, 2}, &sums, kMissing, true},
        {{kAddition, 17, 5}, &sums, kMissing, false},
        {{kAddition, 17, 5}, &sums, kMixed, true},
        {{kAddition, 17, 5, 2}, &sums, kMixed, true},
        {{kAddition, 17, 5, 3}, &sums, kMixed, false},
        {{kAddition, 43, 56}, &noCarrying, kAnswer, true},
        {{kAddition, 45, 56}, &noCarrying, kAnswer, false},  // 5 + 6 carries
        {{kAddition, 90, 9}, &noCarrying, kAnswer, true},
        {{kAddition, 91, 9}, &noCarrying, kAnswer, false},
        {{kSubtraction, 987, 654}, &noBorrowing, kAnswer, true},
        {{kSubtraction, 900, 1}, &noBorrowing, kAnswer, false},
        {{kSubtraction, 35, 105}, &noBorrowing, kAnswer, false},  // borrows in the hundreds
        {{kSubtraction, 12, 12}, &notBelowZero, kAnswer, true},
        {{kSubtraction, 12, 13}, &notBelowZero, kAnswer, false},
        {{kSubtraction, 12, 13}, &anyDifference, kAnswer, true},
        {{kMultiplication, 0, 7, 1}, &products, kMissing, true},
        {{kMultiplication, 0, 7, 2}, &products, kMissing, false},  // ? would be any number
        {{kMultiplication, 7, 0, 1}, &products, kMissing, false},
        {{kMultiplication, 7, 0, 2}, &products, kMissing, true},
        {{kMultiplication, 0, 0}, &products, kMissing, true},  // only the answer is settled
        {{kMultiplication, 0, 0, 1}, &products, kMixed, false},
        {{kMultiplication, 11, 3}, &products, kAnswer, false},
        {{kDivision, 96, 12}, &quotients, kAnswer, true},
        {{kDivision, 84, 12, 1}, &quotients, kMissing, true},
        {{kDivision, 84, 12, 2}, &quotients, kMixed, true},
        {{kDivision, 0, 12, 2}, &quotients, kMissing, false},
        {{kDivision, 0, 12, 1}, &quotients, kMissing, true},
        {{kDivision, 84, 0}, &quotients, kAnswer, false},  // never by 0
        {{kDivision, 0, 0}, &quotients, kAnswer, false},
        {{kDivision, 90, 12}, &quotients, kAnswer, false},
        {{kMultiplication, 9, 9}, &carryingAllowed, kAnswer, true},
        {{kAddition, -1, 5}, &sums, kAnswer, false},
        {{kAddition, 4'294'967'313, 5}, &sums, kAnswer, false},  // 17 in the low 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(c.problem) << " missing "
                                          << int{c.problem.missing} << ", form " << int(c.form));
        // Each case holds a pointer to one of the levels above, all of which outlive the loop.
        EXPECT_EQ(OwnLevelAllows(c.problem, *c.level, c.form), c.allowed);
    }
}

TEST(LevelAllows, TheBookDecidesWhetherTheStandardOrTheTeachersLevelCounts) {
    LevelBook book;
    // Asked for a missing number, the standard numbers are drawn by the book, division's 20 : 20
    // among them: the book lists every even pair of its numbers.
    book.SetForm(ProblemForm::kFindAMissingNumber);
    EXPECT_TRUE(LevelAllows({kDivision, 20, 20, 1}, kDivision, kEasy, &book));
    EXPECT_FALSE(LevelAllows({kDivision, 20, 2}, kDivision, kEasy, &book));
    EXPECT_TRUE(LevelAllows({kMultiplication, 7, 8, 2}, kMultiplication, kEasy, &book));

    book.SetForm(ProblemForm::kFindTheAnswer);
    // The teacher's level replaces only easy division. The medium case below still goes to the
    // standard level.
    book.SetLevel(OwnLevel(kDivision, "84, 96", "12"));
    EXPECT_TRUE(LevelAllows({kDivision, 84, 12}, kDivision, kEasy, &book));
    EXPECT_FALSE(LevelAllows({kDivision, 20, 2}, kDivision, kEasy, &book));
    // Another difficulty keeps the standard level.
    EXPECT_TRUE(LevelAllows({kDivision, 20, 2}, kDivision, kMedium, &book));

    // A level no problem fits is drawn by the builders, so the standard one counts.
    book.SetLevel(OwnLevel(kDivision, "7", "2"));
    EXPECT_TRUE(LevelAllows({kDivision, 20, 2}, kDivision, kEasy, &book));
}

// Each setup draws 2000 problems from the book and requires LevelAllows to accept every one. parts
// records which missing parts turned up.
TEST(LevelAllows, EveryProblemATeachersLevelDrawsIsAllowed) {
    // The book's own drawing and the predicate agree, over levels with every rule and form.
    struct Setup {
        Level level;
        ProblemForm form;
    };
    const Setup setups[] = {
        {OwnLevel(kAddition, "0-120", "0-99", {.noCarrying = true}), ProblemForm::kMixed},
        {OwnLevel(kSubtraction, "0-300", "0-300", {.noBorrowing = true}),
         ProblemForm::kFindAMissingNumber},
        {OwnLevel(kSubtraction, "0-20", "0-20", {.noAnswersBelowZero = true}),
         ProblemForm::kFindTheAnswer},
        {OwnLevel(kMultiplication, "0-12", "0-12"), ProblemForm::kMixed},
        {OwnLevel(kDivision, "0-144", "0-12"), ProblemForm::kFindAMissingNumber},
    };
    testing::ScriptedRandom random(20'251'208);
    for (const Setup& setup : setups) {
        SCOPED_TRACE(::testing::Message() << "operation " << int{setup.level.operation});
        LevelBook book;
        book.SetLevel(setup.level);
        book.SetForm(setup.form);
        std::set<std::uint8_t> parts;
        for (int draw = 0; draw < 2'000; ++draw) {
            const LevelProblem drawn = book.NextDrillProblem(setup.level.operation, kEasy, random);
            // The drawn LevelProblem is turned into a DrillProblem, with its asked part becoming
            // missing, so it can go to the same predicate the drill uses.
            const DrillProblem problem{static_cast<std::uint8_t>(drawn.operation),
                                       drawn.numbers.first, drawn.numbers.second,
                                       static_cast<std::uint8_t>(drawn.asked)};
            parts.insert(problem.missing);
            ASSERT_TRUE(LevelAllows(problem, setup.level.operation, kEasy, &book))
                << ::testing::PrintToString(problem) << " missing " << int{problem.missing};
        }
        // Asking for the answer must occur exactly when the form allows it, or for multiplication.
        // There, as with 0 x 0 above, some facts can only ask for the answer even in
        // missing-number form.
        EXPECT_EQ(parts.count(0) == 1, setup.form != ProblemForm::kFindAMissingNumber ||
                                           setup.level.operation == kMultiplication);
    }
}

}  // namespace

}  // namespace tallimo
