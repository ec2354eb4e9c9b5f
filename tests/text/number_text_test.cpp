// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace tallimo {
namespace {

struct ValueCase {
    const char* text;
    double value;
};

TEST(NumericValue, ReadsSignDigitsAndOnePoint) {
    const ValueCase cases[] = {
        {"42", 42},
        {"4 2", 42},
        {"3 apples", 3},
        {".5", 0.5},
        {"abc", 0},
        {"", 0},
        {"-7", -7},
        {"+8", 8},
        {" - 7", -7},
        {"\t1\n2", 12},
        {"1.2.3", 1.2},
        {"54.0", 54},
        {"1e9", 1},
        {"--3", 0},
        {"-", 0},
        {".", 0},
        {"2.5", 2.5},
        {"-0", 0},
        {"99999999999", 99999999999.0},
        {"7-3", 7},
        {"0x10", 0},
        {"12,5", 12},
        {"\r5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumericValue, HugeDigitRunsStayFinite) {
    const std::string huge(10000, '9');
    EXPECT_EQ(NumericValue(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(NumericValue("-" + huge), -std::numeric_limits<double>::max());
}

TEST(NumericValue, FractionsSmallerThanAnyRealReadAsZero) {
    // Found by the fuzz target: such a cell used to count as the largest real, 32767 problems.
    const std::string zeros(330, '0');
    const std::pair<std::string, double> cases[] = {
        {"0.0000000000001", 1e-13},    {"0." + zeros + "5", 0},   {"-0." + zeros + "1", 0},
        {"." + zeros + "7 apples", 0}, {"000." + zeros + "1", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(NumericValue(text), value) << text;
    }
    EXPECT_EQ(CountFromText("0." + zeros + "1"), 0);
    EXPECT_EQ(NumericValue("1" + zeros + ".5"), std::numeric_limits<double>::max());
}

TEST(DecimalText, WholeNumbersHaveNoPointAndOtherRealsAreShortest) {
    EXPECT_EQ(DecimalText(7.0), "7");
    EXPECT_EQ(DecimalText(-3.0), "-3");
    EXPECT_EQ(DecimalText(-0.0), "0");
    EXPECT_EQ(DecimalText(24.5), "24.5");
    EXPECT_EQ(DecimalText(24.5, ','), "24,5");
    EXPECT_EQ(DecimalText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(DecimalText(99999999999.0), "99999999999");
    EXPECT_EQ(DecimalText(std::int64_t{-4}), "-4");
}

TEST(TrimBlanks, RemovesOnlyOuterBlanks) {
    EXPECT_EQ(TrimBlanks(" 5 "), "5");
    EXPECT_EQ(TrimBlanks(" sums.txt "), "sums.txt");
    EXPECT_EQ(TrimBlanks("a b"), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
}

TEST(CountFromText, RoundsHalfToEvenIntoSixteenBits) {
    const ValueCase cases[] = {
        {"2.5", 2},       {"3.5", 4},       {"-2.5", -2},           {"2.4", 2},         {"2.6", 3},
        {"32767", 32767}, {"32768", 32767}, {"99999999999", 32767}, {"-99999", -32768}, {"abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountFromText(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace tallimo
