// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/schedule_choice.h"

#include <tuple>

#include "generation/drill_state.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

namespace {

// True only when both are divisions with the same dividend, so two multiplications sharing a first
// factor may still follow each other.
bool SameDividend(const DrillProblem& a, const DrillProblem& b) {
    return a.operation == kDivision && b.operation == kDivision && a.first == b.first;
}

// Fewer than kMostFactsBeingLearnt facts the level allows sit in boxes 1 and 2.
bool FewBeingLearnt(const std::vector<FactState>& facts, const ProblemAllowed& allowed) {
    int learnt = 0;
    for (const FactState& fact : facts) {
        // The level is asked only for facts in boxes 1 and 2, and the loop stops at the sixth
        // allowed one with false, without counting the rest.
        if (BoxOf(fact) <= 2 && allowed(fact.problem) && ++learnt >= kMostFactsBeingLearnt) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t DrillProblemHash::operator()(const DrillProblem& problem) const {
    // Operation and missing part form the seed, then each operand is folded in by a multiply and
    // xor, so 3 × 4 and 4 × 3 hash differently.
    std::size_t hash = problem.operation * 4u + problem.missing;
    hash = hash * 1000003u ^ static_cast<std::size_t>(problem.first);
    hash = hash * 1000003u ^ static_cast<std::size_t>(problem.second);
    return hash;
}

void RecentProblems::Asked(const DrillProblem& problem, bool newTurnTaken) {
    // A new turn resets the count to 0; each other problem adds one, which is what kDueBeforeNew
    // is compared against.
    sinceNewTurn_ = newTurnTaken ? 0 : sinceNewTurn_ + 1;
    // Turns are counted from 1, leaving 0 for a problem never asked; asking again overwrites the
    // turn with the latest.
    turnAsked_[problem] = ++turns_;
    last_ = problem;
}

std::int64_t RecentProblems::TurnAsked(const DrillProblem& problem) const {
    const auto found = turnAsked_.find(problem);
    return found != turnAsked_.end() ? found->second : 0;
}

bool FollowsItself(const DrillProblem& problem, const std::optional<DrillProblem>& before) {
    return before && (problem == *before || SameDividend(problem, *before));
}

NextChoice ChooseNext(const std::vector<FactState>& facts, std::int32_t today,
                      const ProblemAllowed& allowed, const RecentProblems& recent,
                      const std::optional<DrillProblem>& justShown, NewFacts newFacts) {
    // The level is asked only about a fact that would come before the best so far: a pupil's
    // thousands of facts cost a handful of those questions.
    const auto mayAsk = [&](const DrillProblem& problem) {
        return !FollowsItself(problem, justShown) && !FollowsItself(problem, recent.last()) &&
               allowed(problem);
    };
    const FactState* due = nullptr;
    std::tuple<int, std::int32_t> dueOrder;  // box, due day
    for (const FactState& fact : facts) {
        const std::int32_t dueDay = DueDay(fact, today);
        if (dueDay > today) {
            continue;
        }
        const std::tuple order(BoxOf(fact), dueDay);
        // The cheap order test runs first, so the level is asked only about a fact that would beat
        // the best so far.
        if ((due == nullptr || order < dueOrder) && mayAsk(fact.problem)) {
            due = &fact;
            dueOrder = order;
        }
    }
    // With three non-new problems since the last new turn (sinceNewTurn 3), the fourth becomes a
    // new turn even when a fact is due.
    const bool newTurn = due == nullptr || recent.sinceNewTurn() >= kDueBeforeNew;
    if (newTurn && newFacts == NewFacts::kMayCome && FewBeingLearnt(facts, allowed)) {
        return {NextKind::kNew, {}};
    }
    if (due != nullptr) {
        return {NextKind::kDue, due->problem};
    }
    const FactState* early = nullptr;
    std::tuple<std::int64_t, std::int32_t, int> earlyOrder;  // turn asked, due day, box
    for (const FactState& fact : facts) {
        // A fact never asked this drill has turn 0, so it comes before any that was asked.
        const std::tuple order(recent.TurnAsked(fact.problem), DueDay(fact, today), BoxOf(fact));
        if ((early == nullptr || order < earlyOrder) && mayAsk(fact.problem)) {
            early = &fact;
            earlyOrder = order;
        }
    }
    if (early != nullptr) {
        return {NextKind::kNotDue, early->problem};
    }
    // Nothing met may be asked, so a fresh draw keeps the drill going.
    return {NextKind::kNew, {}};
}

}  // namespace tallimo
