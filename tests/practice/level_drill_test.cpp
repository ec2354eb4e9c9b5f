// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/level_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "generation/level_draw.h"
#include "generation/number_set.h"
#include "generation/problem_notation.h"
#include "practice/next_problem.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::RecordingDrillView;
using testing::ScriptedRandom;

// Enough draws per case and style for the form shares checked after the loop to hold.
constexpr int kDraws = 3000;

struct Shown {
    // The fields mirror a question's layout. answer is read only when the line ends in "= n".
    long long first = -1;  // -1 where the question has "?"
    char sign = '?';
    long long second = -1;
    long long answer = 0;
    bool answerShown = false;  // a number is asked for, the answer stands after "="
};

// Reads "7 + 5 :", "7 + ? = 12" or "? x 6 = 42".
Shown ReadQuestion(const std::string& text) {
    Shown shown;
    // Sixteen bytes with %15s leave room for the terminator.
    char a[16] = {};
    char b[16] = {};
    long long answer = 0;
    // Four fields mean "a op b = n", where a number is asked. Otherwise the line must be "a op b
    // :", asking for the answer. EXPECT is used because gtest's ASSERT cannot return from a
    // function that returns a value.
    if (std::sscanf(text.c_str(), "%15s %c %15s = %lld", a, &shown.sign, b, &answer) == 4) {
        shown.answer = answer;
        shown.answerShown = true;
    } else {
        EXPECT_EQ(std::sscanf(text.c_str(), "%15s %c %15s :", a, &shown.sign, b), 3) << text;
        EXPECT_EQ(text.substr(text.size() - 2), " :") << text;
    }
    // "?" becomes -1; anything else must be a number, or stoll throws.
    shown.first = std::string(a) == "?" ? -1 : std::stoll(a);
    shown.second = std::string(b) == "?" ? -1 : std::stoll(b);
    return shown;
}

long long Apply(char sign, long long a, long long b) {
    // Any sign other than +, - and x is taken as division.
    switch (sign) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case 'x':
            return a * b;
        default:
            return a / b;
    }
}

// Checks column by column from the units until both numbers run out of digits. 45 + 56 carries at
// 5 + 6 = 11, while 43 + 56 never passes 9. Used only on non-negative operands.
bool Carries(long long a, long long b) {
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        if (a % 10 + b % 10 > 9) {
            return true;
        }
    }
    return false;
}

// Reports a borrow when any column of a has a smaller digit than b's. In 35 - 105 the units (5, 5)
// and tens (3, 0) pass, but the hundreds (0, 1) borrow.
bool Borrows(long long a, long long b) {
    for (; a > 0 || b > 0; a /= 10, b /= 10) {
        if (a % 10 < b % 10) {
            return true;
        }
    }
    return false;
}

struct DrillCase {
    const char* name;
    Operation operation;
    const char* first;
    const char* second;
    LevelRules rules;
    ProblemForm form;
};

// "divisor 97" keeps only the multiples of 97 up to 9999. "two problems" holds just 1 + 2 and 1 +
// 3, the smallest level where the no-repeat check still applies.
const DrillCase kCases[] = {
    {"the 6 table", kMultiplication, "6", "1-10", {}, ProblemForm::kFindTheAnswer},
    {"the 6 table, numbers missing",
     kMultiplication,
     "0-10",
     "6",
     {},
     ProblemForm::kFindAMissingNumber},
    {"sums within 20 without carrying",
     kAddition,
     "0-10",
     "0-10",
     {.noCarrying = true},
     ProblemForm::kMixed},
    {"never below zero",
     kSubtraction,
     "0-20",
     "0-20",
     {.noAnswersBelowZero = true},
     ProblemForm::kMixed},
    {"no borrowing",
     kSubtraction,
     "10-99",
     "1-50",
     {.noBorrowing = true},
     ProblemForm::kFindTheAnswer},
    {"below zero allowed", kSubtraction, "1-5", "1-9", {}, ProblemForm::kFindTheAnswer},
    {"divisor 97", kDivision, "1-9999", "97", {}, ProblemForm::kMixed},
    {"dividends with 0", kDivision, "0-30", "1-5", {}, ProblemForm::kFindAMissingNumber},
    {"two problems", kAddition, "1", "2-3", {}, ProblemForm::kFindTheAnswer},
};

// Many drill problems per operation and rule, in both answer styles: the numbers come from the
// level and keep its rules, the question agrees with the expected answer, multiple choice has
// one right choice among four near, different ones, and no problem follows itself.
TEST(LevelDrill, EveryProblemKeepsItsLevelAndForm) {
    ScriptedRandom random(7);
    FixedSeedClock clock;
    ScopedRandomSource useRandom(random);
    ScopedSeedClock useClock(clock);
    for (const DrillCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Level level;
        level.operation = c.operation;
        level.difficulty = kMedium;
        level.first = ParseNumberSet(c.first).value();
        level.second = ParseNumberSet(c.second).value();
        level.rules = c.rules;
        // Sets of the level's numbers, used to check that each drawn operand comes from its own
        // set.
        const std::set<long long> firsts(level.first.begin(), level.first.end());
        const std::set<long long> seconds(level.second.begin(), level.second.end());
        LevelBook book;
        book.SetLevel(level);
        book.SetForm(c.form);
        // The drill must use this teacher's level at medium, matching level.difficulty, rather
        // than the standard one.
        ASSERT_TRUE(book.DrawsOwn(c.operation, kMedium));
        // True when some first number is below the largest second and neither rule forbids it, as
        // in "below zero allowed" with 1 < 9. Only then may a multiple-choice option be negative.
        bool negativePossible = false;
        for (int a : level.first) {
            negativePossible =
                negativePossible || (c.operation == kSubtraction && !c.rules.noAnswersBelowZero &&
                                     !c.rules.noBorrowing && a < level.second.back());
        }

        // Each answer style starts from a fresh DrillState and view but shares the book.
        for (std::uint8_t style : {kMultipleChoice, kTypedAnswer}) {
            DrillState s;
            s.operation = c.operation;
            s.difficulty = kMedium;
            s.answerStyle = style;
            RecordingDrillView view;
            CountingYield yield;
            std::string previous;
            std::map<std::string, int> asked;
            for (int draw = 0; draw < kDraws; ++draw) {
                // BuildNextProblem stores the operands in s and appends the question text to view.
                BuildNextProblem(s, &book, view, yield);
                const Shown shown = ReadQuestion(view.questions.back());
                const long long a = s.firstOperand;
                const long long b = s.secondOperand;
                ASSERT_TRUE(firsts.count(a) && seconds.count(b)) << a << ", " << b;
                if (shown.first >= 0) {
                    ASSERT_EQ(shown.first, a);
                }
                if (shown.second >= 0) {
                    ASSERT_EQ(shown.second, b);
                }
                const std::string pair = std::to_string(a) + "," + std::to_string(b);
                // A level with one problem has to repeat, so the no-repeat check needs at least
                // two.
                if (book.Problems(c.operation, kMedium).Count() > 1) {
                    ASSERT_NE(pair, previous) << "shown twice running";
                }
                previous = pair;
                if (c.operation == kDivision) {
                    ASSERT_NE(b, 0);
                    ASSERT_EQ(a % b, 0) << a << " / " << b;
                }
                if (c.rules.noCarrying) {
                    ASSERT_FALSE(Carries(a, b)) << a << " + " << b;
                }
                if (c.rules.noBorrowing) {
                    ASSERT_FALSE(Borrows(a, b)) << a << " - " << b;
                }
                // For noBorrowing this holds anyway: if a < b, their highest differing column has
                // a's digit lower, so Borrows would already have failed.
                if (c.rules.noAnswersBelowZero || c.rules.noBorrowing) {
                    ASSERT_GE(a, b);
                }
                // Applying the shown sign to the operands also checks that the question uses the
                // level's operation.
                const long long answer = Apply(shown.sign, a, b);
                long long expected = answer;
                // A "?" or a trailing "= n" means a number is asked. The shown answer must be the
                // true result, exactly one operand must be hidden, and the expected typed answer
                // becomes that operand.
                if (shown.answerShown || shown.first < 0 || shown.second < 0) {
                    ASSERT_EQ(shown.answer, answer) << view.questions.back();
                    ASSERT_NE(shown.first < 0, shown.second < 0) << view.questions.back();
                    expected = shown.first < 0 ? a : b;
                    // The missing number is the only one that completes the line.
                    for (long long other : shown.first < 0 ? firsts : seconds) {
                        if (other != expected && (c.operation != kDivision || other != 0)) {
                            const long long x = shown.first < 0 ? other : a;
                            const long long y = shown.first < 0 ? b : other;
                            ASSERT_FALSE(c.operation == kDivision
                                             ? (y != 0 && x % y == 0 && x / y == answer)
                                             : Apply(shown.sign, x, y) == answer)
                                << view.questions.back() << " also fits " << other;
                        }
                    }
                    ++asked[shown.first < 0 ? "first" : "second"];
                } else {
                    ++asked["answer"];
                }
                ASSERT_EQ(s.expectedAnswerText, std::to_string(expected));
                // Four distinct captions, each within 5 of the expected value, exactly one right,
                // with s.choices[s.correctSlot] holding it. A negative caption is allowed only
                // when a negative answer is possible and the answer itself is asked.
                if (style == kMultipleChoice) {
                    const std::vector<std::string>& captions = view.choices.back();
                    std::set<long long> values;
                    int right = 0;
                    for (const std::string& caption : captions) {
                        const long long value = std::stoll(caption);
                        values.insert(value);
                        right += value == expected ? 1 : 0;
                        ASSERT_LE(std::llabs(value - expected), 5) << caption;
                        if (value < 0) {
                            ASSERT_TRUE(negativePossible && !shown.answerShown) << caption;
                        }
                    }
                    ASSERT_EQ(right, 1);
                    ASSERT_EQ(values.size(), 4u);
                    ASSERT_EQ(s.choices[s.correctSlot], expected);
                }
            }
            // Building a problem from a teacher's level never calls the yield.
            EXPECT_EQ(yield.count, 0);  // nothing waits
            EXPECT_FALSE(view.guardOn);
            if (c.form == ProblemForm::kFindTheAnswer) {
                EXPECT_EQ(asked["answer"], kDraws);
            } else if (c.form == ProblemForm::kMixed) {
                EXPECT_GT(asked["answer"], kDraws / 3);
                EXPECT_GT(asked["first"] + asked["second"], kDraws / 3);
            } else {
                // Missing-number form still leaves a small share asking for the answer, for
                // problems whose numbers cannot be asked alone.
                EXPECT_LT(asked["answer"], kDraws / 10);
            }
        }
    }
}

// A missed problem the drill brings back is that problem, whole, whatever the level's form, asked
// in the school's signs, with one right choice among four.
TEST(LevelDrill, AMissedProblemComesBackWholeInTheSchoolsSigns) {
    // The level asks only for missing numbers, yet the repeated problem must come back asking for
    // its answer.
    ScriptedRandom random(5);
    ScopedRandomSource useRandom(random);
    Level level;
    level.operation = kMultiplication;
    level.difficulty = kEasy;
    level.first = ParseNumberSet("0-10").value();
    level.second = ParseNumberSet("6").value();
    LevelBook book;
    book.SetLevel(level);
    book.SetForm(ProblemForm::kFindAMissingNumber);
    // The notation changes multiplication's sign and the question's layout. %1 stands for the
    // problem written in the notation's signs, as the expected question shows.
    ProblemNotation german;
    german.signs[kMultiplication] = "\xc2\xb7";
    german.questionForm = "%1 = ?";
    for (std::uint8_t style : {kMultipleChoice, kTypedAnswer}) {
        DrillState s;
        s.operation = kMultiplication;
        s.difficulty = kEasy;
        s.answerStyle = style;
        s.notation = german;
        // With repeatProblem set, the drill asks this problem instead of drawing from the book.
        s.repeatProblem = DrillProblem{kMultiplication, 7, 6};
        RecordingDrillView view;
        CountingYield yield;
        BuildNextProblem(s, &book, view, yield);
        EXPECT_EQ(view.questions.back(), "7 \xc2\xb7 6 = ?");
        EXPECT_EQ(s.expectedAnswerText, "42");
        if (style == kMultipleChoice) {
            EXPECT_EQ(s.choices[static_cast<std::size_t>(s.correctSlot)], 42);
            // Slot 0 lies outside the four choices shown, as in DrawChoices below, so 42 must
            // appear exactly once from slot 1 on.
            EXPECT_EQ(std::count(s.choices.begin() + 1, s.choices.end(), 42), 1);
        }
    }
}

// The level is sums from 0-10 plus 0-10 without carrying. Over count × 400 draws every problem
// must appear, each between 300 and 500 times.
TEST(LevelDrill, DrawsEveryProblemOfALevelAboutEquallyOften) {
    ScriptedRandom random(11);
    ScopedRandomSource useRandom(random);
    Level level;
    level.operation = kAddition;
    level.difficulty = kEasy;
    level.first = ParseNumberSet("0-10").value();
    level.second = ParseNumberSet("0-10").value();
    level.rules.noCarrying = true;
    LevelBook book;
    book.SetLevel(level);
    const std::int64_t count = book.Problems(kAddition, kEasy).Count();
    std::map<std::pair<int, int>, int> seen;
    const int draws = static_cast<int>(count) * 400;
    for (int i = 0; i < draws; ++i) {
        const LevelProblem problem = book.NextDrillProblem(kAddition, kEasy, random);
        ++seen[{problem.numbers.first, problem.numbers.second}];
    }
    ASSERT_EQ(static_cast<std::int64_t>(seen.size()), count);
    for (const auto& [pair, times] : seen) {
        EXPECT_NEAR(times, 400, 100) << pair.first << " + " << pair.second;
    }
}

// Within each round of count draws every index from 0 to count - 1 comes once. previous is kept
// across rounds, so a round's first draw must also differ from the last one's.
TEST(LevelDeck, DealsEveryProblemOnceBeforeAnyComesAgain) {
    ScriptedRandom random(3);
    for (std::int64_t count : {1, 2, 3, 10, 57}) {
        LevelDeck deck(count);
        std::int64_t previous = -1;
        for (int round = 0; round < 4; ++round) {
            std::set<std::int64_t> dealt;
            for (std::int64_t i = 0; i < count; ++i) {
                const std::int64_t drawn = deck.Next(random);
                ASSERT_GE(drawn, 0);
                ASSERT_LT(drawn, count);
                ASSERT_TRUE(dealt.insert(drawn).second) << "again before the round ended";
                if (count > 1) {
                    ASSERT_NE(drawn, previous) << "twice running";
                }
                previous = drawn;
            }
        }
    }
}

TEST(LevelChoices, ThreeNearDifferentWrongOnesBelowZeroOnlyWhenAllowed) {
    ScriptedRandom random(5);
    // The right answers include 0, a negative and 9999² so the range and sign checks meet each
    // edge.
    for (std::int64_t right : {0LL, 1LL, 4LL, 12LL, -3LL, 9999LL * 9999}) {
        for (bool belowZero : {false, true}) {
            for (int i = 0; i < 200; ++i) {
                // A negative right answer always allows negative choices, which is why the sign
                // check below skips it.
                const LevelChoices choices = DrawChoices(right, belowZero || right < 0, random);
                std::set<std::int64_t> values(choices.values.begin() + 1, choices.values.end());
                ASSERT_EQ(values.size(), 4u);
                ASSERT_EQ(choices.values[choices.correctSlot], right);
                for (std::int64_t value : values) {
                    ASSERT_LE(std::llabs(value - right), 5);
                    if (!belowZero && right >= 0) {
                        ASSERT_GE(value, 0);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tallimo
