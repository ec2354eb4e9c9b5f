// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generation/level_book.h"
#include "generation/number_set.h"
#include "support/scripted_random.h"
#include "worksheet/answer_key.h"
#include "worksheet/composer.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Builds a plan reader in which only the given cell index reads the count text and every other
// cell reads "0", so only one section produces lines; for example, OnlyCell(2, "25") yields 25
// lines, all from cell 2.
PlanCellText OnlyCell(int cell, const char* count) {
    return [cell, count](int index) { return std::string(index == cell ? count : "0"); };
}

// The two texts go through ParseNumberSet, and value() is called without a check, so each text
// must parse.
Level MakeLevel(Operation operation, Difficulty difficulty, const char* first, const char* second) {
    Level level;
    level.operation = operation;
    level.difficulty = difficulty;
    level.first = ParseNumberSet(first).value();
    level.second = ParseNumberSet(second).value();
    return level;
}

// Each test starts from a random source seeded with 21, a fixed seed clock, a fresh composer state
// and an empty level book; the book is not attached to the state until a test assigns
// state.levels.
class ComposerLevels : public ::testing::Test {
  protected:
    // The worksheet sink and the answer sink take the same printIt flag, so both write in file
    // form or both in paper form; answer lines are handed back only when a vector is passed in.
    std::vector<std::string> Compose(const PlanCellText& cells, bool printIt,
                                     std::vector<std::string>* answers = nullptr) {
        LineListSink lines(printIt);
        LineListSink answerLines(printIt);
        AnswerKeySink keyed(lines, answerLines);
        EXPECT_TRUE(tallimo::Compose(state, cells, keyed, yield));
        if (answers != nullptr) {
            *answers = answerLines.lines();
        }
        return lines.lines();
    }

    ScriptedRandom random{21};
    FixedSeedClock clock;
    // The scoped installers take the random source and clock declared just above them, so those
    // two are built first and destroyed last.
    ScopedRandomSource useRandom{random};
    ScopedSeedClock useClock{clock};
    CountingYield yield;
    ComposerState state;
    std::shared_ptr<LevelBook> book = std::make_shared<LevelBook>();
};

// An attached level book with no level set must not change the draws: two runs from seed 21 have
// to give identical lines.
TEST_F(ComposerLevels, StandardLevelsDrawExactlyAsWithoutLevels) {
    const PlanCellText cells = [](int) { return std::string("3"); };
    const std::vector<std::string> without = Compose(cells, false);
    // A new source with the same seed replaces the fixture's used one, so the second run draws the
    // same sequence from its start.
    ScriptedRandom again(21);
    ScopedRandomSource useAgain(again);
    // Resetting the state drops anything the first run left in it, so only the attached book
    // differs between the two runs.
    state = ComposerState{};
    state.levels = book;
    EXPECT_EQ(Compose(cells, false), without);
}

TEST_F(ComposerLevels, ASheetOfTheSixTableHoldsEachFactOnceBeforeAnyComesAgain) {
    book->SetLevel(MakeLevel(kMultiplication, kEasy, "6", "1-10"));
    state.levels = book;
    const std::vector<std::string> lines = Compose(OnlyCell(2, "25"), false);
    ASSERT_EQ(lines.size(), 25u);
    for (std::size_t start : {0u, 10u}) {
        const std::set<std::string> round(lines.begin() + start, lines.begin() + start + 10);
        EXPECT_EQ(round.size(), 10u) << "from line " << start;
        for (const std::string& line : round) {
            EXPECT_EQ(line.rfind("6 x ", 0), 0u) << line;
        }
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NE(lines[i], lines[i - 1]);
    }
}

// Each case picks the medium cell of its operation (4, 6 or 7). Both number sets hold a single
// number, so every line is the same fact. The sheet may show only the two shapes with the blank in
// first or second place: "__" with x and : in the file, and "....." with * and / on paper. Every
// answer line is the whole fact.
TEST_F(ComposerLevels, MissingNumbersAreBlanksOnTheSheetAndWholeLinesInTheAnswers) {
    struct Case {
        Operation operation;
        int cell;
        const char* first;
        const char* second;
        std::set<std::string> inFile, onPaper;
        std::string answerInFile, answerOnPaper;
    };
    const Case cases[] = {
        {kAddition,
         4,
         "7",
         "5",
         {"7 + __ = 12", "__ + 5 = 12"},
         {"7 + ..... = 12", "..... + 5 = 12"},
         "7 + 5 = 12",
         "7 + 5 = 12"},
        {kMultiplication,
         6,
         "6",
         "7",
         {"6 x __ = 42", "__ x 7 = 42"},
         {"6 * ..... = 42", "..... * 7 = 42"},
         "6 x 7 = 42",
         "6 * 7 = 42"},
        {kDivision,
         7,
         "84",
         "12",
         {"84 : __ = 7", "__ : 12 = 7"},
         {"84 / ..... = 7", "..... / 12 = 7"},
         "84 : 12 = 7",
         "84 / 12 = 7"},
    };
    for (const Case& c : cases) {
        // A new book for each case, so the previous case's level and form do not carry over.
        book = std::make_shared<LevelBook>();
        book->SetLevel(MakeLevel(c.operation, kMedium, c.first, c.second));
        book->SetForm(ProblemForm::kFindAMissingNumber);
        state.levels = book;
        for (bool printIt : {false, true}) {
            std::vector<std::string> answers;
            const std::vector<std::string> lines =
                Compose(OnlyCell(c.cell, "20"), printIt, &answers);
            ASSERT_EQ(lines.size(), 20u);
            std::set<std::string> kinds(lines.begin(), lines.end());
            EXPECT_EQ(kinds, printIt ? c.onPaper : c.inFile);
            ASSERT_EQ(answers.size(), 20u);
            for (const std::string& answer : answers) {
                EXPECT_EQ(answer, printIt ? c.answerOnPaper : c.answerInFile);
            }
        }
    }
}

// Cell 9 is difficult subtraction. Without SetForm the lines keep the plain form: " =" at the end
// in the file, and " ....." added on paper.
TEST_F(ComposerLevels, FindTheAnswerKeepsTheLinesOfToday) {
    book->SetLevel(MakeLevel(kSubtraction, kDifficult, "500", "123"));
    state.levels = book;
    EXPECT_EQ(Compose(OnlyCell(9, "1"), false), std::vector<std::string>{"500 - 123 ="});
    EXPECT_EQ(Compose(OnlyCell(9, "1"), true), std::vector<std::string>{"500 - 123 = ....."});
}

}  // namespace
}  // namespace tallimo
