// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/generate_random.h"

#include <cmath>
#include <limits>

#include "generation/random_source.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

// The bound handed back can leave the 32-bit range: a maxVal of 2147483647 becomes a high of
// 2147483648, which is clamped back to 2147483647 on return.
std::int32_t ClampToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t GenerateRandom(std::int32_t& minVal, std::int32_t& maxVal) {
    // 64-bit locals so that the magnitude of the lowest 32-bit value and maxVal + 1 both fit.
    const bool minWasNegative = minVal < 0;
    const bool maxWasNegative = maxVal < 0;
    std::int64_t low = minWasNegative ? -static_cast<std::int64_t>(minVal) : minVal;
    std::int64_t high = (maxWasNegative ? -static_cast<std::int64_t>(maxVal) : maxVal) + 1;
    if (low >= high) {
        low = 0;
    }

    RandomSource& source = CurrentRandomSource();
    // The generator is reseeded from the clock on every call, so each draw depends on the clock
    // reading at that moment.
    source.Reseed(static_cast<std::uint32_t>(CurrentSeedClock().MonthPlusSeconds()));

    // Starting at -1, below any low (low is a magnitude, so at least 0), forces at least one draw.
    std::int64_t value = -1;
    // Rounding the unit value times high gives 0 to high, and draws below low or equal to high are
    // redrawn. For minVal 3 and maxVal 7, high is 8 and only 3 to 7 are kept.
    while (value < low || value == high) {
        value =
            static_cast<std::int64_t>(RoundHalfEven(source.NextUnit() * static_cast<double>(high)));
    }

    minVal = ClampToInt32(minWasNegative ? -low : low);
    maxVal = ClampToInt32(maxWasNegative ? -high : high);
    return static_cast<std::int32_t>(value);
}

}  // namespace tallimo
