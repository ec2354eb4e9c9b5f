// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_random.h"

#include <cstdlib>

namespace tallimo::testing {

// For example, Then(3, 9) stores 3 / 10 = 0.3, which GenerateRandom scales by 10 back to 3.
ScriptedRandom& ScriptedRandom::Then(std::int32_t value, std::int32_t maxVal) {
    // GenerateRandom scales by |maxVal| + 1 and rounds; value / (|maxVal| + 1) lands exactly.
    const double scale = std::abs(static_cast<double>(maxVal)) + 1.0;
    script_.push_back(static_cast<double>(value) / scale);
    return *this;
}

ScriptedRandom& ScriptedRandom::ThenUnit(double unit) {
    script_.push_back(unit);
    return *this;
}

// Scripted values come out in the order they were queued. After that, each draw is a real in [0,
// 1) from the generator seeded with fallbackSeed.
double ScriptedRandom::NextUnit() {
    if (!script_.empty()) {
        const double next = script_.front();
        script_.pop_front();
        return next;
    }
    return std::generate_canonical<double, 53>(fallback_);
}

}  // namespace tallimo::testing
