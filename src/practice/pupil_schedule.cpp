// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/pupil_schedule.h"

#include <algorithm>
#include <array>

#include "generation/drill_state.h"

namespace tallimo {

namespace {

constexpr std::array<std::int32_t, kLastBox + 1> kDaysUntilDue{0, 1, 2, 4, 7, 14};
constexpr std::int32_t kDaysUntilDueOnceSettled = 30;

int BoxWithinRange(int box) {
    return std::clamp(box, kFirstBox, kLastBox);
}

// Moves the estimate towards the new time, by at most its own share of the answers so far, so one
// answer given after a long pause cannot carry it away.
std::int64_t MedianEstimate(std::int64_t estimate, int answersBefore, std::int64_t milliseconds) {
    if (answersBefore <= 0) {
        return milliseconds;
    }
    const std::int64_t largestStep = std::max<std::int64_t>(1, estimate / (answersBefore + 1));
    const std::int64_t step = std::clamp(milliseconds - estimate, -largestStep, largestStep);
    return estimate + step;
}

bool SameDividend(const DrillProblem& a, const DrillProblem& b) {
    return a.operation == kDivision && b.operation == kDivision && a.first == b.first;
}

bool FollowsItself(const DrillProblem& problem, const std::optional<DrillProblem>& before) {
    return before && (problem == *before || SameDividend(problem, *before));
}

}  // namespace

bool IsQuickEnough(std::int64_t milliseconds, QuickEnough quick) {
    switch (quick) {
        case QuickEnough::kThreeSeconds:
            return milliseconds <= 3000;
        case QuickEnough::kSixSeconds:
            return milliseconds <= 6000;
        case QuickEnough::kAnyTime:
            break;
    }
    return true;
}

FactState AfterAnswer(const std::optional<FactState>& before, const RecordedAnswer& answer,
                      QuickEnough quick, std::int32_t today) {
    const bool quickAndRight = answer.correct && IsQuickEnough(answer.milliseconds, quick);
    FactState after;
    if (before) {
        after = *before;
        after.box = BoxWithinRange(after.box);
        if (!answer.correct) {
            after.box = kFirstBox;
        } else if (quickAndRight && after.box < kLastBox && after.lastPromotedDay < today) {
            ++after.box;
            after.lastPromotedDay = today;
        }
    } else {
        after.problem = answer.problem;
        after.box = quickAndRight ? 3 : (answer.correct ? 2 : kFirstBox);
        after.lastPromotedDay = answer.correct ? today : kNeverMovedUp;
    }
    after.medianMilliseconds =
        MedianEstimate(after.medianMilliseconds, after.right + after.wrong, answer.milliseconds);
    if (answer.correct) {
        ++after.right;
    } else {
        ++after.wrong;
    }
    after.lastAnsweredDay = today;
    after.lastAnsweredAt = answer.answeredAt;
    return after;
}

std::int32_t DueDay(const FactState& fact) {
    const int box = BoxWithinRange(fact.box);
    // In box 5 a right answer given on a later day than the step up there has held for weeks.
    if (box == kLastBox && fact.lastAnsweredDay > fact.lastPromotedDay) {
        return fact.lastAnsweredDay + kDaysUntilDueOnceSettled;
    }
    return fact.lastAnsweredDay + kDaysUntilDue[static_cast<std::size_t>(box)];
}

bool IsKnown(const FactState& fact) {
    return fact.box >= 4;
}

std::size_t PupilSchedule::ProblemHash::operator()(const DrillProblem& problem) const {
    std::size_t hash = problem.operation * 4u + problem.missing;
    hash = hash * 1000003u ^ static_cast<std::size_t>(problem.first);
    hash = hash * 1000003u ^ static_cast<std::size_t>(problem.second);
    return hash;
}

PupilSchedule::PupilSchedule(std::vector<FactState> facts) : facts_(std::move(facts)) {
    index_.reserve(facts_.size());
    for (std::size_t slot = 0; slot < facts_.size(); ++slot) {
        // A problem listed twice keeps its first place.
        index_.emplace(facts_[slot].problem, slot);
    }
}

const FactState* PupilSchedule::Find(const DrillProblem& problem) const {
    const auto found = index_.find(problem);
    return found != index_.end() ? &facts_[found->second] : nullptr;
}

void PupilSchedule::Update(const FactState& fact) {
    const auto [found, added] = index_.emplace(fact.problem, facts_.size());
    if (added) {
        facts_.push_back(fact);
    } else {
        facts_[found->second] = fact;
    }
}

std::optional<DrillProblem> PupilSchedule::NextDue(
    std::int32_t today, const std::function<bool(const DrillProblem&)>& allowed,
    const std::optional<DrillProblem>& justShown) const {
    if (askedSinceNew_ >= kDueBeforeNew) {
        return std::nullopt;
    }
    // One pass, asking the level only about a problem that would come before the best so far:
    // a pupil's thousands of problems cost a handful of those questions.
    const FactState* best = nullptr;
    std::int32_t bestDue = 0;
    for (const FactState& fact : facts_) {
        const std::int32_t due = DueDay(fact);
        if (due > today) {
            continue;
        }
        const int box = BoxWithinRange(fact.box);
        if (best != nullptr) {
            const int bestBox = BoxWithinRange(best->box);
            if (box > bestBox || (box == bestBox && due >= bestDue)) {
                continue;
            }
        }
        if (FollowsItself(fact.problem, justShown) || FollowsItself(fact.problem, lastAsked_) ||
            !allowed(fact.problem)) {
            continue;
        }
        best = &fact;
        bestDue = due;
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return best->problem;
}

void PupilSchedule::NoteAsked(const DrillProblem& problem, bool wasNew) {
    askedSinceNew_ = wasNew ? 0 : askedSinceNew_ + 1;
    lastAsked_ = problem;
}

bool PupilSchedule::Knows(const DrillProblem& problem) const {
    const FactState* fact = Find(problem);
    return fact != nullptr && IsKnown(*fact);
}

bool PupilSchedule::DrawAgain(const DrillProblem& drawn,
                              const std::optional<DrillProblem>& justShown) const {
    return Knows(drawn) || (justShown && drawn == *justShown) ||
           (lastAsked_ && drawn == *lastAsked_);
}

}  // namespace tallimo
