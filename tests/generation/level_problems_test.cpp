// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/level_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generation/level_book.h"
#include "generation/number_set.h"

namespace tallimo {
namespace {

// Walks the columns from the ones digit and returns true as soon as one column's digits sum past
// 9, as in 15 + 7 where 5 + 7 = 12. A number that runs out of digits supplies zeros.
bool Carries(int a, int b) {
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        if (a % 10 + b % 10 > 9) {
            return true;
        }
    }
    return false;
}

// Returns true when any column's first digit is smaller than the second, as in 30 - 5 where 0 < 5.
// Only digits are compared, so 3 - 15 also borrows, in its ones column.
bool Borrows(int a, int b) {
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        if (a % 10 < b % 10) {
            return true;
        }
    }
    return false;
}

// What the level allows, pair by pair, straight from the rules.
bool Allowed(const Level& level, int a, int b) {
    // Division allows 0 as a dividend, since 0 % b is 0 for any nonzero divisor. Multiplication
    // has no rules to check.
    switch (level.operation) {
        case kAddition:
            return !(level.rules.noCarrying && Carries(a, b));
        case kSubtraction:
            return !(level.rules.noAnswersBelowZero && a < b) &&
                   !(level.rules.noBorrowing && Borrows(a, b));
        case kMultiplication:
            return true;
        case kDivision:
            return b != 0 && a % b == 0;
    }
    return false;
}

// Every level built here is easy. value() throws if either text fails to parse, so a mistyped case
// fails the test.
Level MakeLevel(Operation operation, const char* first, const char* second, LevelRules rules = {}) {
    Level level;
    level.operation = operation;
    level.difficulty = kEasy;
    level.first = ParseNumberSet(first).value();
    level.second = ParseNumberSet(second).value();
    level.rules = rules;
    return level;
}

struct LevelCase {
    const char* name;
    Operation operation;
    const char* first;
    const char* second;
    LevelRules rules;
};

// Rules a case leaves out keep their default initialization.
const LevelCase kCases[] = {
    {"sums within 20 without carrying", kAddition, "0-10", "0-10", {.noCarrying = true}},
    {"large sums without carrying",
     kAddition,
     "100-400, 990-1010",
     "0-120, 8000-8010",
     {.noCarrying = true}},
    {"every sum", kAddition, "3, 17, 250", "1-12", {}},
    {"no answers below zero", kSubtraction, "0-30", "5-45", {.noAnswersBelowZero = true}},
    {"no borrowing", kSubtraction, "10-99, 1234", "0-60, 1200-1300", {.noBorrowing = true}},
    {"both subtraction rules",
     kSubtraction,
     "1-40",
     "1-40",
     {.noAnswersBelowZero = true, .noBorrowing = true}},
    {"subtraction that may go below zero", kSubtraction, "1-9", "1-9", {}},
    {"the 6 table", kMultiplication, "6", "1-10", {}},
    {"division with 0", kDivision, "0-60", "0-7", {}},
    {"divisor 97", kDivision, "1-2000", "97", {}},
};

// Each number 0 to Count() - 1 gives a different allowed pair, and together they are every
// allowed pair: drawing a number uniformly draws the level's problems uniformly.
TEST(LevelProblems, NumbersTheAllowedPairsEachOnce) {
    // Brute force lists each case's allowed pairs as the reference. Count must equal its size, and
    // At over 0 to Count() - 1 must produce exactly that set.
    for (const LevelCase& c : kCases) {
        const Level level = MakeLevel(c.operation, c.first, c.second, c.rules);
        std::set<std::pair<int, int>> expected;
        for (int a : level.first) {
            for (int b : level.second) {
                if (Allowed(level, a, b)) {
                    expected.insert({a, b});
                }
            }
        }
        const LevelProblems problems(level);
        ASSERT_EQ(problems.Count(), static_cast<std::int64_t>(expected.size())) << c.name;
        std::set<std::pair<int, int>> numbered;
        for (std::int64_t i = 0; i < problems.Count(); ++i) {
            const NumberPair pair = problems.At(i);
            numbered.insert({pair.first, pair.second});
        }
        EXPECT_EQ(numbered, expected) << c.name;
        // AnswersCanBeNegative must be true just when some allowed subtraction has the smaller
        // number first, so it is false once noAnswersBelowZero applies.
        bool negative = false;
        for (const auto& [a, b] : expected) {
            negative = negative || (c.operation == kSubtraction && a < b);
        }
        EXPECT_EQ(problems.AnswersCanBeNegative(), negative) << c.name;
    }
}

TEST(LevelProblems, ALevelNoProblemFitsHasNone) {
    // No pair fits in any of these cases. For example, 5-9 plus 5-9 always sums past 9 in the ones
    // column. In the last case, 20-24 against 15-19 always borrows and 20-24 against 30 goes below
    // zero, so only both rules together empty the level.
    const LevelCase unfit[] = {
        {"no even division", kDivision, "7, 11, 13", "2, 4, 6", {}},
        {"only divisor 0", kDivision, "1-100", "0", {}},
        {"numbers that always carry", kAddition, "5-9", "5-9", {.noCarrying = true}},
        {"always below zero", kSubtraction, "1-5", "6-9", {.noAnswersBelowZero = true}},
        {"always borrowing", kSubtraction, "10-14", "5-9", {.noBorrowing = true}},
        {"rules that leave nothing together",
         kSubtraction,
         "20-24",
         "15-19, 30",
         {.noAnswersBelowZero = true, .noBorrowing = true}},
    };
    for (const LevelCase& c : unfit) {
        EXPECT_EQ(LevelProblems(MakeLevel(c.operation, c.first, c.second, c.rules)).Count(), 0)
            << c.name;
    }
}

TEST(LevelProblems, TheLargestLevelsAreCountedWithoutListingThem) {
    const Level every = MakeLevel(kMultiplication, "0-9999", "0-9999");
    // 10000 numbers on each side give 10000 x 10000 pairs, all allowed.
    EXPECT_EQ(LevelProblems(every).Count(), 100000000);
    // 55 digit pairs a column that do not carry, four columns.
    const Level noCarry = MakeLevel(kAddition, "0-9999", "0-9999", LevelRules{.noCarrying = true});
    const LevelProblems problems(noCarry);
    // In each column, first digit d pairs with 10 - d second digits, and 10 + 9 + ... + 1 = 55.
    // The range 0-9999 fills all four columns, giving 9150625 pairs.
    EXPECT_EQ(problems.Count(), 55LL * 55 * 55 * 55);
    // A stride of 7919 checks about 1156 pairs spread over the whole numbering.
    for (std::int64_t i = 0; i < problems.Count(); i += 7919) {
        const NumberPair pair = problems.At(i);
        ASSERT_FALSE(Carries(pair.first, pair.second)) << pair.first << " + " << pair.second;
    }
}

TEST(StandardLevels, AreWhatTheBuildersDrawAndDifferOnlyByNumbersOrRules) {
    struct Case {
        Operation operation;
        Difficulty difficulty;
        const char* first;
        const char* second;
    };
    // The division levels match the division builder's ranges: dividends 20-80 at easy and 20-150
    // above, divisors 2-50.
    const Case cases[] = {
        {kAddition, kEasy, "1-9", "1-9"},
        {kSubtraction, kMedium, "10-99", "1-9"},
        {kMultiplication, kDifficult, "10-99", "10-99"},
        {kDivision, kEasy, "20-80", "2-50"},
        {kDivision, kMedium, "20-150", "2-50"},
        {kDivision, kDifficult, "20-150", "2-50"},
    };
    for (const Case& c : cases) {
        const StandardLevelTexts texts = StandardTexts(c.operation, c.difficulty);
        EXPECT_STREQ(texts.first, c.first);
        EXPECT_STREQ(texts.second, c.second);
        Level level = StandardLevel(c.operation, c.difficulty);
        EXPECT_TRUE(IsStandardLevel(level));
        // A rule of another operation changes nothing.
        level.rules.noCarrying = c.operation != kAddition;
        // The assignment above sets false for addition, which leaves the level as it was, and sets
        // the carrying rule for the other operations, which do not use it.
        EXPECT_TRUE(IsStandardLevel(level));
    }
    // A changed number set, or a rule of the level's own operation, makes the level no longer
    // standard.
    Level sixTable = StandardLevel(kMultiplication, kEasy);
    sixTable.first = {6};
    EXPECT_FALSE(IsStandardLevel(sixTable));
    Level noCarrying = StandardLevel(kAddition, kEasy);
    noCarrying.rules.noCarrying = true;
    EXPECT_FALSE(IsStandardLevel(noCarrying));

    // A new book draws no levels of its own. Switching it to the mixed form makes it draw them,
    // here for medium division.
    LevelBook book;
    EXPECT_FALSE(book.AnyOwn());
    EXPECT_FALSE(book.DrawsOwn(kDivision, kMedium));
    book.SetForm(ProblemForm::kMixed);
    EXPECT_TRUE(book.AnyOwn());
    EXPECT_TRUE(book.DrawsOwn(kDivision, kMedium));
}

}  // namespace
}  // namespace tallimo
