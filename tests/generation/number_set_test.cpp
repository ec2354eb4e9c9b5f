// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/number_set.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallimo {
namespace {

// Lists the numbers from low to high inclusive, or nothing when low is above high.
std::vector<int> Span(int low, int high) {
    std::vector<int> numbers;
    for (int n = low; n <= high; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

TEST(NumberSet, ReadsRangesAndListsWithBlanksAnywhere) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    // Blanks may surround numbers and separators, leading zeros are dropped, and the result comes
    // back ascending with duplicates removed. 9999 is the largest number accepted.
    const Case cases[] = {
        {"1-9", Span(1, 9)},
        {"6", {6}},
        {"2, 5, 10", {2, 5, 10}},
        {"2-5, 10", {2, 3, 4, 5, 10}},
        {"  2 -5 ,\t10 ", {2, 3, 4, 5, 10}},
        {"0", {0}},
        {"9999", {9999}},
        {"0009", {9}},
        {"7-7", {7}},
        {"10, 3-4, 4, 2", {2, 3, 4, 10}},  // ascending, each once
        {"0-9999", Span(0, 9999)},
    };
    for (const Case& c : cases) {
        const std::optional<std::vector<int>> parsed = ParseNumberSet(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.numbers) << c.text;
    }
}

TEST(NumberSet, RefusesWhatIsNoSuchList) {
    // Refused inputs include empty or blank text, separators with nothing beside them, signs,
    // decimals, reversed ranges, numbers past 9999 including an eleven-digit one, and characters
    // other than digits, '-', ',' and blanks.
    const char* const bad[] = {"", "   ", "1-", "-3", "9-1", "10000", "1,,2", "2,", ",2", "a",
                               "1.5", "+3", "1-2-3", "5 x", "2;3", "1--2", "99999999999",
                               "2-5, 10 000",
                               // A blank between two digits is neither a list nor a separator.
                               "2 3 4", "1 0", "1\t2", "2-5 6", "2 -5 6, 10"};
    for (const char* text : bad) {
        EXPECT_FALSE(ParseNumberSet(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace tallimo
