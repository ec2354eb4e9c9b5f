// SPDX-License-Identifier: GPL-3.0-or-later
// The count of one drill: how many problems were answered, how many right, and which were missed
// (each once, in the order they were first missed), for the tally on screen and the summary when
// the drill is left.
#pragma once

#include <vector>

#include "generation/drill_problem.h"

namespace tallimo {

class DrillTally {
  public:
    void Count(const DrillProblem& problem, bool right);
    void Reset();

    int answered() const { return answered_; }
    int right() const { return right_; }
    const std::vector<DrillProblem>& missed() const { return missed_; }

  private:
    int answered_ = 0;
    int right_ = 0;
    std::vector<DrillProblem> missed_;
};

}  // namespace tallimo
