// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/digit_sets.h"

#include <gtest/gtest.h>

#include "text/number_text.h"

namespace tallimo {
namespace {

TEST(AsciiDigits, EveryDigitSetAndMinusReadsAsTheNumber) {
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"\u0664\u0662", 42},         // ٤٢
        {"\u06F4\u06F2", 42},         // ۴۲
        {"\uFF14\uFF12", 42},         // ４２
        {"\u2212\u0667", -7},         // −٧
        {"\u30FC\uFF14", -4},         // ー４
        {"\uFF0D\u06F9", -9},         // full-width hyphen-minus
        {"\u200F\u0661\u0660", 10},   // a right-to-left mark before ١٠
        {"\u2066-3\u2069", -3},       // an isolated number, pasted
        {"\u0663\u066B\u0665", 3.5},  // ٣٫٥
        {"\uFF14\u3000\uFF12", 42},   // an ideographic space inside
        {"4\u0662", 42},              // digit sets mixed
        {"\u0664x", 4},               // reading stops at a letter as before
        {"\u00E9", 0},                // any other letter reads nothing
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(NumericValue(AsciiDigits(c.typed)), c.value) << c.typed;
    }
}

TEST(AsciiDigits, AsciiAndBrokenUtf8PassUnchanged) {
    for (const std::string text : {"", "42", " - 7", "3 apples", "1.2.3", "\t1\n2", "+8"}) {
        EXPECT_EQ(AsciiDigits(text), text);
    }
    // A cut sequence is kept byte for byte; it is no digit, so reading stops there.
    const std::string cut = std::string("5") + '\xD9';
    EXPECT_EQ(AsciiDigits(cut), cut);
    EXPECT_EQ(AsciiDigits("\xD9\xA4\xA4"), "4\xA4");
}

TEST(WithDigits, WritesEachDigitSetAndLeavesTheRest) {
    EXPECT_EQ(WithDigits("-42", DigitSet::kWestern), "-42");
    EXPECT_EQ(WithDigits("-42", DigitSet::kEasternArabic), "-\u0664\u0662");
    EXPECT_EQ(WithDigits("1.5 x 90", DigitSet::kPersian), "\u06F1.\u06F5 x \u06F9\u06F0");
    for (const DigitSet set : {DigitSet::kWestern, DigitSet::kEasternArabic, DigitSet::kPersian}) {
        EXPECT_EQ(AsciiDigits(WithDigits("0123456789", set)), "0123456789");
    }
}

}  // namespace
}  // namespace tallimo
