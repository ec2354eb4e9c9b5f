// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/missed_problem_queue.h"

#include <algorithm>

#include "generation/drill_state.h"

namespace tallimo {

void MissedProblemQueue::Answered(const DrillProblem& problem, bool right) {
    // The iterator is found before the loop, which only changes counts and so leaves it valid.
    const auto same = [&](const Waiting& w) { return w.problem == problem; };
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), same);
    for (Waiting& w : waiting_) {
        if (!(w.problem == problem)) {
            ++w.othersSince;
        }
    }
    if (right) {
        if (found != waiting_.end()) {
            waiting_.erase(found);
        }
        return;
    }
    if (found != waiting_.end()) {
        // Missed again: it keeps its place in line but waits for three others once more.
        found->othersSince = 0;
        return;
    }
    // When the line is full, the front entry, missed longest ago, drops out.
    if (waiting_.size() == kMostWaiting) {
        waiting_.erase(waiting_.begin());
    }
    // It starts at 0, so it is due once three other answers have gone by.
    waiting_.push_back({problem, 0});
}

std::optional<DrillProblem> MissedProblemQueue::Due(const DrillProblem& justAnswered) const {
    // Scanning from the front makes the problem missed longest ago come back first among those
    // due.
    for (const Waiting& w : waiting_) {
        if (w.othersSince < kOthersBefore || w.problem == justAnswered) {
            continue;
        }
        // A due division with the dividend just answered waits, and a later one in line may come
        // instead.
        if (w.problem.operation == kDivision && justAnswered.operation == kDivision &&
            w.problem.first == justAnswered.first) {
            continue;
        }
        return w.problem;
    }
    return std::nullopt;
}

}  // namespace tallimo
