// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/generate_random.h"

#include <gtest/gtest.h>

#include <map>

#include "generation/random_source.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::FixedSeedClock;
using testing::ScriptedRandom;

TEST(GenerateRandom, HandsBackAlteredBounds) {
    struct Case {
        std::int32_t minIn, maxIn, minOut, maxOut;
    };
    const Case cases[] = {
        {1, 5, 1, 6},     // maxVal comes back one larger
        {1, -5, 1, -6},   // one larger in magnitude, sign kept
        {11, 3, 0, 4},    // reversed range: minVal comes back 0
        {-3, 9, -3, 10},  // a negative minVal keeps its sign
        {1, 1, 1, 2},
    };
    for (const auto& c : cases) {
        std::int32_t minVal = c.minIn;
        std::int32_t maxVal = c.maxIn;
        GenerateRandom(minVal, maxVal);
        EXPECT_EQ(minVal, c.minOut) << c.minIn << ".." << c.maxIn;
        EXPECT_EQ(maxVal, c.maxOut) << c.minIn << ".." << c.maxIn;
    }
}

TEST(GenerateRandom, StaysWithinTheRangeOfMagnitudes) {
    struct Case {
        std::int32_t minVal, maxVal, low, high;
    };
    const Case cases[] = {
        {1, 4, 1, 4}, {10, 99, 10, 99}, {-3, 9, 3, 9},  {11, 3, 0, 3},
        {1, 1, 1, 1}, {0, 0, 0, 0},     {-11, 3, 0, 3},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 5000; ++i) {
            const std::int32_t value = GenerateRandomIn(c.minVal, c.maxVal);
            ASSERT_GE(value, c.low) << c.minVal << ".." << c.maxVal;
            ASSERT_LE(value, c.high) << c.minVal << ".." << c.maxVal;
        }
    }
}

TEST(GenerateRandom, SharesAreEvenAndZeroComesHalfAsOften) {
    std::map<int, int> oneToFour;
    std::map<int, int> zeroToThree;
    const int draws = 80000;
    for (int i = 0; i < draws; ++i) {
        ++oneToFour[GenerateRandomIn(1, 4)];
        ++zeroToThree[GenerateRandomIn(0, 3)];
    }
    ASSERT_EQ(oneToFour.size(), 4u);
    for (const auto& [value, count] : oneToFour) {
        EXPECT_NEAR(count, draws / 4, draws / 40) << value;
    }
    // 0 counts as one half share against 1, 2 and 3: 1/7 of the draws, the others 2/7 each.
    EXPECT_NEAR(zeroToThree[0], draws / 7, draws / 70);
    for (int value = 1; value <= 3; ++value) {
        EXPECT_NEAR(zeroToThree[value], 2 * draws / 7, draws / 35) << value;
    }
}

TEST(GenerateRandom, RoundsHalvesToEvenAndThrowsBackTheRaisedMaximum) {
    ScriptedRandom script;
    FixedSeedClock clock(19);
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    // For (1, 7) the scale is 8: 0.3125 gives 2.5 -> 2; 0.4375 gives 3.5 -> 4.
    script.ThenUnit(0.3125).ThenUnit(0.4375);
    EXPECT_EQ(GenerateRandomIn(1, 7), 2);
    EXPECT_EQ(GenerateRandomIn(1, 7), 4);
    // For (1, 4) 0.95 rounds to the raised maximum 5 and 0.0625 to 0, below minVal: both are
    // thrown back.
    script.ThenUnit(0.95).ThenUnit(0.0625).ThenUnit(0.6);
    EXPECT_EQ(GenerateRandomIn(1, 4), 3);
    EXPECT_TRUE(script.Exhausted());
    // Every call reseeds with month + seconds.
    EXPECT_EQ(script.reseeds, (std::vector<std::uint32_t>{19, 19, 19}));
}

TEST(MixingRandomSource, SameReseedWithinOneSecondStillGivesFreshValues) {
    MixingRandomSource source;
    source.Reseed(30);
    const double first = source.NextUnit();
    source.Reseed(30);
    const double second = source.NextUnit();
    EXPECT_NE(first, second);
    for (int i = 0; i < 1000; ++i) {
        const double unit = source.NextUnit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
}

}  // namespace
}  // namespace tallimo
