// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/drill_tally.h"

#include <algorithm>

namespace tallimo {

// A problem missed twice stays in missed_ once, at its first place; a later right answer leaves it
// there.
void DrillTally::Count(const DrillProblem& problem, bool right) {
    ++answered_;
    if (right) {
        ++right_;
    } else if (std::find(missed_.begin(), missed_.end(), problem) == missed_.end()) {
        missed_.push_back(problem);
    }
}

void DrillTally::Reset() {
    *this = DrillTally{};
}

}  // namespace tallimo
