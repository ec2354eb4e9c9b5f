// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/drill_problem.h"

#include "generation/drill_state.h"

namespace tallimo {

// Integer arithmetic: a division truncates toward zero (7 and 2 give 3), and a division by 0 or an
// unknown operation gives 0.
std::int64_t DrillProblem::Result() const {
    switch (operation) {
        case kAddition:
            return first + second;
        case kSubtraction:
            return first - second;
        case kMultiplication:
            return first * second;
        case kDivision:
            return second != 0 ? first / second : 0;
        default:
            return 0;
    }
}

// For "? x 9 = 54" with first 6, the pupil gives 6, not 54.
std::int64_t DrillProblem::Expected() const {
    switch (missing) {
        case kMissingFirst:
            return first;
        case kMissingSecond:
            return second;
        default:
            return Result();
    }
}

}  // namespace tallimo
