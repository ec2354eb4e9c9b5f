// SPDX-License-Identifier: GPL-3.0-or-later
// Missed problems waiting to be asked again. A problem answered wrongly comes back once three
// other problems have been answered, and keeps coming back until it is answered right. At most
// five wait at once: a sixth pushes out the one missed longest ago. When several are due, the
// one missed first comes back first; none ever follows itself.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "generation/drill_problem.h"

namespace tallimo {

class MissedProblemQueue {
  public:
    static constexpr int kOthersBefore = 3;
    static constexpr std::size_t kMostWaiting = 5;

    // After every answer: a wrong one puts the problem in line (again, counting afresh), a
    // right one takes it out; every other waiting problem has seen one more problem go by.
    void Answered(const DrillProblem& problem, bool right);

    // The problem to ask next in place of a fresh one, if one is due. It stays in line until it
    // is answered right. Never the problem just answered, nor a division with its dividend (the
    // drill never asks one dividend twice in a row).
    std::optional<DrillProblem> Due(const DrillProblem& justAnswered) const;

    void Clear() { waiting_.clear(); }
    std::size_t size() const { return waiting_.size(); }

  private:
    struct Waiting {
        DrillProblem problem;
        int othersSince = 0;
    };
    std::vector<Waiting> waiting_;  // the one missed longest ago first
};

}  // namespace tallimo
