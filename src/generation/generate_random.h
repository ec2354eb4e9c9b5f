// SPDX-License-Identifier: GPL-3.0-or-later
// GenerateRandom: the program's only bounded draw. It hands both bounds back altered, and some
// callers feel that (the choice builder passes its smallerOperand and sees it rise).
#pragma once

#include <cstdint>

namespace tallimo {

// A whole number between the magnitudes of the two bounds, both ends included; a reversed range
// becomes [0, maxVal]; with a lower bound of 0 the value 0 comes half as often as the others.
// Reseeds the process-wide generator from the clock on every call. On return maxVal is one
// larger in magnitude (keeping its sign) and minVal is 0 when the range was reversed.
std::int32_t GenerateRandom(std::int32_t& minVal, std::int32_t& maxVal);

// For callers whose bounds are their own to lose.
inline std::int32_t GenerateRandomIn(std::int32_t minVal, std::int32_t maxVal) {
    return GenerateRandom(minVal, maxVal);
}

}  // namespace tallimo
