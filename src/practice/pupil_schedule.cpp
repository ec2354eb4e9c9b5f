// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/pupil_schedule.h"

#include <algorithm>
#include <array>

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

// The fact with a day after today (a clock that was once set ahead) read as today: it was
// answered or moved up today, so it moves up again from tomorrow.
FactState AsOfToday(const FactState& fact, std::int32_t today) {
    FactState read = fact;
    read.lastAnsweredDay = std::min(read.lastAnsweredDay, today);
    read.lastPromotedDay = std::min(read.lastPromotedDay, today);
    return read;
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
    // A right answer before the due day neither moves the problem up nor puts its due day off:
    // asked early again and again, it would otherwise never come due and never move up.
    bool early = false;
    if (before) {
        after = AsOfToday(*before, today);
        after.box = BoxWithinRange(after.box);
        early = answer.correct && DueDay(after, today) > today;
        if (!answer.correct) {
            after.box = kFirstBox;
        } else if (!early && quickAndRight && after.box < kLastBox &&
                   after.lastPromotedDay < today) {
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
    if (!early) {
        after.lastAnsweredDay = today;
    }
    after.lastAnsweredAt = answer.answeredAt;
    return after;
}

std::int32_t DueDay(const FactState& fact, std::int32_t today) {
    // Read as of today without a copy: the schedule asks this of every fact a pupil met.
    const std::int32_t answered = std::min(fact.lastAnsweredDay, today);
    const std::int32_t promoted = std::min(fact.lastPromotedDay, today);
    const int box = BoxWithinRange(fact.box);
    // In box 5 a right answer given on a later day than the step up there has held for weeks.
    if (box == kLastBox && answered > promoted) {
        return answered + kDaysUntilDueOnceSettled;
    }
    return answered + kDaysUntilDue[static_cast<std::size_t>(box)];
}

int BoxOf(const FactState& fact) {
    return BoxWithinRange(fact.box);
}

bool IsKnown(const FactState& fact) {
    return fact.box >= 4;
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

NextChoice PupilSchedule::ChooseNext(std::int32_t today, const ProblemAllowed& allowed,
                                     const std::optional<DrillProblem>& justShown,
                                     NewFacts newFacts) const {
    return tallimo::ChooseNext(facts_, today, allowed, recent_, justShown, newFacts);
}

bool PupilSchedule::IsNew(const DrillProblem& drawn,
                          const std::optional<DrillProblem>& justShown) const {
    return Find(drawn) == nullptr && !(justShown && drawn == *justShown);
}

void PupilSchedule::NoteAsked(const DrillProblem& problem, bool newTurnTaken) {
    recent_.Asked(problem, newTurnTaken || Find(problem) == nullptr);
}

}  // namespace tallimo
