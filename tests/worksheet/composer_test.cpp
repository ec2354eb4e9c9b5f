// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/composer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Records each accepted line. attempts counts every call, refused ones included. With failAfter 3,
// calls 1 to 3 are stored and call 4 returns false with attempts at 4. The default of -1 never
// refuses.
class LineSink final : public WorksheetSink {
  public:
    explicit LineSink(bool printIt, int failAfter = -1)
        : printIt_(printIt), failAfter_(failAfter) {}
    bool PrintIt() const override { return printIt_; }
    bool WriteLine(const std::string& line) override {
        ++attempts;
        if (failAfter_ >= 0 && attempts > failAfter_) {
            return false;
        }
        lines.push_back(line);
        return true;
    }
    std::vector<std::string> lines;
    int attempts = 0;

  private:
    bool printIt_;
    int failAfter_;
};

// The array is copied into the lambda, so the reader stays valid after the argument is gone. The
// index must lie in 0-11, because std::array's operator[] does no range check.
PlanCellText Cells(std::array<std::string, 12> texts) {
    return [texts](int index) { return texts[index]; };
}

std::array<std::string, 12> Filled(const char* text) {
    std::array<std::string, 12> cells;
    cells.fill(text);
    return cells;
}

struct ParsedLine {
    int first = 0;
    char sign = '?';
    int second = 0;
};

// Expects exactly four fields: two numbers around a sign, then a tail that takes the "=". A line
// that does not match fails the test, but the partly filled result is still returned.
ParsedLine Parse(const std::string& line) {
    ParsedLine parsed;
    char tail[16] = {};
    EXPECT_EQ(std::sscanf(line.c_str(), "%d %c %d %15s", &parsed.first, &parsed.sign,
                          &parsed.second, tail),
              4)
        << line;
    return parsed;
}

// Each of the twelve cells reads "2", giving two lines per section and 24 lines in all. Line i
// therefore belongs to section i / 2. The sections run addition, subtraction, multiplication and
// division, each through easy, medium and difficult.
TEST(Composer, DefaultPlanGivesTwentyFourLinesInSectionOrder) {
    ComposerState state;
    LineSink sink(false);
    CountingYield yield;
    ASSERT_TRUE(Compose(state, Cells(Filled("2")), sink, yield));
    ASSERT_EQ(sink.lines.size(), 24u);

    struct Range {
        char sign;
        int firstLow, firstHigh, secondLow, secondHigh;
    };
    const Range sections[] = {
        {'+', 1, 9, 1, 9},     {'+', 10, 99, 1, 9},   {'+', 10, 99, 10, 99}, {'-', 1, 9, 1, 9},
        {'-', 10, 99, 1, 9},   {'-', 10, 99, 10, 99}, {'x', 1, 9, 1, 9},     {'x', 10, 99, 1, 9},
        {'x', 10, 99, 10, 99}, {':', 20, 80, 2, 50},  {':', 20, 150, 2, 50}, {':', 20, 150, 2, 50},
    };
    for (int i = 0; i < 24; ++i) {
        const Range& range = sections[i / 2];
        const ParsedLine line = Parse(sink.lines[i]);
        SCOPED_TRACE(sink.lines[i]);
        EXPECT_EQ(line.sign, range.sign);
        EXPECT_EQ(sink.lines[i].substr(sink.lines[i].size() - 2), " =");
        if (i == 18) {
            continue;  // the first division may be the last multiplication's pair
        }
        EXPECT_GE(line.first, range.firstLow);
        EXPECT_LE(line.first, range.firstHigh);
        EXPECT_GE(line.second, range.secondLow);
        EXPECT_LE(line.second, range.secondHigh);
    }
}

// Only cell 4 is filled. The expected counts show that 2.5 and 3.5 round to the even 2 and 4, that
// 0.4 rounds to 0, that the leading number of "3 apples" counts, and that 99999999999 clamps to
// 32767. Zero, negative and non-numeric text give no lines.
TEST(Composer, CountsRoundHalfToEvenAndClampIntoSixteenBits) {
    struct Case {
        const char* text;
        std::size_t lines;
    };
    const Case cases[] = {{"2.5", 2},
                          {"3.5", 4},
                          {"0", 0},
                          {"-5", 0},
                          {"abc", 0},
                          {"3 apples", 3},
                          {"99999999999", 32767},
                          {"0.4", 0}};
    for (const auto& c : cases) {
        ComposerState state;
        LineSink sink(false);
        CountingYield yield;
        auto cells = Filled("0");
        cells[4] = c.text;  // Medium addition
        ASSERT_TRUE(Compose(state, Cells(cells), sink, yield));
        EXPECT_EQ(sink.lines.size(), c.lines) << c.text;
    }
}

// Cells 0, 1, 6 and 3 give one line each. In file form the signs are x and :, and on paper they
// are * and / with " ....." added.
TEST(Composer, WritesTheExactLinesOfBothSinks) {
    ScriptedRandom script;
    FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    auto cells = Filled("0");
    cells[0] = "1";  // Easy addition
    cells[1] = "1";  // Easy subtraction
    cells[6] = "1";  // Medium multiplication
    cells[3] = "1";  // Easy division
    const std::vector<std::string> fileLines{"4 + 7 =", "3 - 7 =", "57 x 8 =", "63 : 9 ="};
    const std::vector<std::string> printedLines{"4 + 7 = .....", "3 - 7 = .....", "57 * 8 = .....",
                                                "63 / 9 = ....."};
    for (bool printIt : {false, true}) {
        // The script is queued again on each pass because the previous run used up its draws. The
        // draws come in the order the sections use them, two per line, so the first value of each
        // pair appears in the expected line.
        script.Then(4, 9).Then(7, 9).Then(3, 9).Then(7, 9).Then(57, 99).Then(8, 9);
        script.Then(63, 80).Then(9, 50);  // the leftover pair 57 / 8 is not even
        ComposerState state;
        LineSink sink(printIt);
        CountingYield yield;
        ASSERT_TRUE(Compose(state, Cells(cells), sink, yield));
        EXPECT_EQ(sink.lines, printIt ? printedLines : fileLines);
    }
}

// Three sheets run on one state, with only the three division cells at 40 each, giving 120 lines
// per sheet. Every line must be an exact division with a divisor of at least 2 and a dividend
// above the divisor, and no dividend may follow itself. At least one yield per line is expected.
TEST(Composer, OnlyDivisionsRightAfterStartNeverRepeatADividend) {
    ComposerState state;  // the start-up pair 0 and 0 must fail, not divide by 0
    auto cells = Filled("0");
    cells[3] = "40";
    cells[7] = "40";
    cells[11] = "40";
    for (int worksheet = 0; worksheet < 3; ++worksheet) {
        LineSink sink(false);
        CountingYield yield;
        ASSERT_TRUE(Compose(state, Cells(cells), sink, yield));
        ASSERT_EQ(sink.lines.size(), 120u);
        EXPECT_GE(yield.count, 120);
        int previousDividend = -1;
        for (const std::string& text : sink.lines) {
            const ParsedLine line = Parse(text);
            SCOPED_TRACE(text);
            ASSERT_EQ(line.sign, ':');
            // previousDividend starts at -1 on each sheet, so this check covers neighbours within
            // one sheet only.
            ASSERT_NE(line.first, previousDividend);
            ASSERT_GE(line.second, 2);
            ASSERT_GT(line.first, line.second);
            ASSERT_EQ(line.first % line.second, 0);
            previousDividend = line.first;
        }
    }
}

// The scripted 60 and 20 make "60 x 20". Because 60 is a multiple of 20, the easy division reuses
// that pair as "60 : 20" with no further draws. No yields are expected, and sheetLastDividend must
// end at 60.
TEST(Composer, ALeftoverPairFromTheLastMultiplicationMayOpenTheDivisions) {
    ScriptedRandom script;
    FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    auto cells = Filled("0");
    cells[10] = "1";  // Difficult multiplication
    cells[3] = "1";   // Easy division
    script.Then(60, 99).Then(20, 99);
    ComposerState state;
    LineSink sink(false);
    CountingYield yield;
    ASSERT_TRUE(Compose(state, Cells(cells), sink, yield));
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"60 x 20 =", "60 : 20 ="}));
    EXPECT_EQ(yield.count, 0);
    EXPECT_EQ(state.sheetLastDividend, 60);
}

// The reader logs each index it is asked for. Each cell must be read exactly once, in section
// order, so all three difficulties of one operation are read before the next operation. Every cell
// reads "0", so nothing is written.
TEST(Composer, ReadsEachCellWhenItsSectionBegins) {
    ComposerState state;
    LineSink sink(false);
    CountingYield yield;
    std::vector<int> order;
    ASSERT_TRUE(Compose(
        state,
        [&order](int index) {
            order.push_back(index);
            return std::string("0");
        },
        sink, yield));
    EXPECT_EQ(order, (std::vector<int>{0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11}));
    EXPECT_TRUE(sink.lines.empty());
}

// The sink refuses from the fourth write on. GeneratePrintable must return false after that first
// refusal: attempts stays at 4 and only three lines are kept.
TEST(Composer, AFailingSinkDropsTheRestOfTheComposition) {
    ComposerState state;
    LineSink sink(true, 3);
    CountingYield yield;
    EXPECT_FALSE(GeneratePrintable(state, Cells(Filled("2")), sink, yield));
    EXPECT_EQ(sink.attempts, 4);
    EXPECT_EQ(sink.lines.size(), 3u);
}

}  // namespace
}  // namespace tallimo
