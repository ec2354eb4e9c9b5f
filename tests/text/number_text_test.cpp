// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace tallimo {
namespace {

// Text to read and the value expected. The CountFromText test reuses it with whole values.
struct ValueCase {
    const char* text;
    double value;
};

// Blanks between digits are skipped ("4 2" reads 42, "\t1\n2" reads 12), but "\r5" reads 0.
// Reading stops at the first other character ("7-3" reads 7, "12,5" reads 12, "1e9" reads 1), and
// at a second sign or point ("--3" reads 0, "1.2.3" reads 1.2).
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
        // The quoted text names the failing case.
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumericValue, HugeDigitRunsStayFinite) {
    // Ten thousand nines lie far past the double range. The value stops at the largest finite
    // double, not infinity, and keeps its sign.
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
    // A 331-digit whole part already passes the largest double, so the fraction after it changes
    // nothing.
    EXPECT_EQ(NumericValue("1" + zeros + ".5"), std::numeric_limits<double>::max());
}

struct TextCase {
    double value;
    char separator;
    const char* text;
};

TEST(DecimalText, WholeNumbersKeepEveryDigitAndOtherRealsFifteenSignificantOnes) {
    // The exact decimal expansion of the largest double, 309 digits in all.
    const std::string largest =
        "179769313486231570814527423731704356798070567525844996598917476803"
        "157260780028538760589558632766878171540458953514382464234321326"
        "889464182768467546703537516986049910576551282076245490090389328"
        "944075868508455133942304583236903222948165808559332123348274797"
        "826204144723168738177180919299881250404026184124858368";
    // -0.0 prints with no sign. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the
    // value is 2^53 and all of its digits print.
    const TextCase cases[] = {
        {7.0, '.', "7"},
        {-3.0, '.', "-3"},
        {-0.0, '.', "0"},
        {99999999999.0, '.', "99999999999"},
        {1e20, '.', "100000000000000000000"},
        {9007199254740993.0, '.', "9007199254740992"},  // whole reals keep all their digits
        {24.5, '.', "24.5"},
        {24.5, ',', "24,5"},
        {-0.5, '.', "-0.5"},
        // The noise of a real sum rounds away.
        {2.3 - 1, '.', "1.3"},
        {0.1 + 0.2, '.', "0.3"},
        {0.1 + 0.2, ',', "0,3"},
        {-0.1 - 0.2, '.', "-0.3"},
        {0.1 + 0.7, '.', "0.8"},
        // Fifteen significant digits, rounded to nearest, trailing zeros left off.
        {1.0 / 3, '.', "0.333333333333333"},
        {2.0 / 3, '.', "0.666666666666667"},
        {123456789.123456789, '.', "123456789.123457"},
        {1.25e-20, '.', "0.0000000000000000000125"},
        {-1.0 / 3 * 1e-5, '.', "-0.00000333333333333333"},
        // Rounding that carries into the next power of ten, or leaves no fraction.
        {0.99999999999999989, '.', "1"},
        {9.9999999999999982, '.', "10"},
        {1234567890123456.5, '.', "1234567890123460"},
        {-2.0000000000000004, '.', "-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value, c.separator), c.text) << c.text;
    }
    EXPECT_EQ(DecimalText(std::numeric_limits<double>::max()), largest);
    EXPECT_EQ(DecimalText(-std::numeric_limits<double>::max()), "-" + largest);
    // The integer overload prints the same way.
    EXPECT_EQ(DecimalText(std::int64_t{-4}), "-4");
}

TEST(DecimalText, TheSmallestRealsStillShowTheirFirstDigits) {
    // The smallest denormal: 323 zeros after the point, then fifteen significant digits.
    const std::string text = DecimalText(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(text, "0." + std::string(323, '0') + "494065645841247");
    // Reading that text back gives the same value, so the round trip holds at the very bottom of
    // the range.
    EXPECT_EQ(NumericValue(text), std::numeric_limits<double>::denorm_min());
}

TEST(TrimBlanks, RemovesOnlyOuterBlanks) {
    EXPECT_EQ(TrimBlanks(" 5 "), "5");
    EXPECT_EQ(TrimBlanks(" sums.txt "), "sums.txt");
    EXPECT_EQ(TrimBlanks("a b"), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
}

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), and results clamp to
// -32768..32767.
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
