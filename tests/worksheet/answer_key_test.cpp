// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/answer_key.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Each case pairs one problem with its answer line in both sign sets: the file form writes
// multiplication and division as x and :, the printed form as * and /. Subtraction may go below
// zero, as in 3 - 6 = -3, and 9 - 9 gives 0 with no sign.
TEST(AnswerKey, EachOperationInTheSignsOfEachSink) {
    const struct {
        SheetProblem problem;
        const char* inFile;
        const char* onPaper;
    } cases[] = {
        {{7, SheetOperation::kAddition, 3}, "7 + 3 = 10", "7 + 3 = 10"},
        {{3, SheetOperation::kSubtraction, 6}, "3 - 6 = -3", "3 - 6 = -3"},
        {{10, SheetOperation::kSubtraction, 99}, "10 - 99 = -89", "10 - 99 = -89"},
        {{9, SheetOperation::kSubtraction, 9}, "9 - 9 = 0", "9 - 9 = 0"},
        {{6, SheetOperation::kMultiplication, 7}, "6 x 7 = 42", "6 * 7 = 42"},
        {{99, SheetOperation::kMultiplication, 99}, "99 x 99 = 9801", "99 * 99 = 9801"},
        {{84, SheetOperation::kDivision, 12}, "84 : 12 = 7", "84 / 12 = 7"},
        {{60, SheetOperation::kDivision, 20}, "60 : 20 = 3", "60 / 20 = 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inFile);
        // The second argument picks the sign set: false gives the file form and true gives the
        // printed form.
        EXPECT_EQ(AnswerLine(c.problem, false), c.inFile);
        EXPECT_EQ(AnswerLine(c.problem, true), c.onPaper);
    }
}

// A sink that keeps its lines and, if asked, fails from its n-th line on.
class Lines final : public WorksheetSink {
  public:
    explicit Lines(bool printIt, int failFrom = -1) : printIt_(printIt), failFrom_(failFrom) {}
    bool PrintIt() const override { return printIt_; }
    bool WriteLine(const std::string& line) override {
        // The check comes before push_back, so a refused line is never stored and lines.size()
        // stays at failFrom.
        if (failFrom_ >= 0 && static_cast<int>(lines.size()) >= failFrom_) {
            return false;
        }
        lines.push_back(line);
        return true;
    }
    std::vector<std::string> lines;

  private:
    bool printIt_;
    int failFrom_;
};

// Returns a plan of 12 cells, each "0" except four. The counts give one addition, two
// subtractions, one multiplication and one division, which is five problems in all.
PlanCellText OneOfEachOperation() {
    std::array<std::string, 12> cells;
    cells.fill("0");
    cells[0] = "1";  // Easy addition
    cells[1] = "2";  // Easy subtraction
    cells[6] = "1";  // Medium multiplication
    cells[3] = "1";  // Easy division
    // The lambda holds its own copy of the array, so the plan stays valid after this function
    // returns.
    return [cells](int index) { return cells[index]; };
}

TEST(AnswerKey, FollowsTheComposedProblemsOfEitherSinkLineForLine) {
    ScriptedRandom script;
    FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    for (const bool printIt : {false, true}) {
        SCOPED_TRACE(printIt ? "printed" : "file");
        // The Then calls queue the draws for one pass in the order Compose takes them, so each
        // pass of the loop queues them again.
        script.Then(7, 9).Then(3, 9);                        // 7 + 3
        script.Then(3, 9).Then(6, 9).Then(8, 9).Then(8, 9);  // 3 - 6, 8 - 8
        script.Then(57, 99).Then(8, 9);                      // 57 x 8
        script.Then(63, 80).Then(9, 50);                     // 57 : 8 is uneven, so 63 : 9
        ComposerState state;
        Lines worksheet(printIt);
        Lines answers(printIt);
        AnswerKeySink sink(worksheet, answers);
        CountingYield yield;
        // This is an ASSERT because the line checks below mean nothing if the composition fails.
        ASSERT_TRUE(Compose(state, OneOfEachOperation(), sink, yield));
        // Worksheet lines leave the result blank: the file form ends at "=" and the printed form
        // adds dots after it.
        const std::vector<std::string> problems =
            printIt
                ? std::vector<std::string>{"7 + 3 = .....", "3 - 6 = .....", "8 - 8 = .....",
                                           "57 * 8 = .....", "63 / 9 = ....."}
                : std::vector<std::string>{"7 + 3 =", "3 - 6 =", "8 - 8 =", "57 x 8 =", "63 : 9 ="};
        const std::vector<std::string> key =
            printIt ? std::vector<std::string>{"7 + 3 = 10", "3 - 6 = -3", "8 - 8 = 0",
                                               "57 * 8 = 456", "63 / 9 = 7"}
                    : std::vector<std::string>{"7 + 3 = 10", "3 - 6 = -3", "8 - 8 = 0",
                                               "57 x 8 = 456", "63 : 9 = 7"};
        // Each sink receives one line per composed problem, in the same order.
        EXPECT_EQ(worksheet.lines, problems);
        EXPECT_EQ(answers.lines, key);
    }
}

TEST(AnswerKey, EitherSinkFailingStopsTheCompositionWithNoAnswerForAnUnwrittenProblem) {
    // Every cell is "2", and each run starts from a fresh ComposerState.
    const auto compose = [](Lines& worksheet, Lines& answers) {
        ComposerState state;
        AnswerKeySink sink(worksheet, answers);
        CountingYield yield;
        return Compose(
            state, [](int) { return std::string("2"); }, sink, yield);
    };
    // The worksheet refuses its fourth line. Only three answers exist, because no answer is
    // written for a problem the worksheet refused.
    Lines fullWorksheet(false, 3);
    Lines answers(false);
    EXPECT_FALSE(compose(fullWorksheet, answers));
    EXPECT_EQ(fullWorksheet.lines.size(), 3u);
    EXPECT_EQ(answers.lines.size(), 3u);

    Lines worksheet(false);
    // The answers sink refuses its sixth line after the sixth problem is already on the worksheet.
    // So a problem line goes out before its answer, and the composition stops at the first
    // refusal.
    Lines fullAnswers(false, 5);
    EXPECT_FALSE(compose(worksheet, fullAnswers));
    EXPECT_EQ(worksheet.lines.size(), 6u);  // the sixth problem's answer found no room
    EXPECT_EQ(fullAnswers.lines.size(), 5u);
}

}  // namespace
}  // namespace tallimo
