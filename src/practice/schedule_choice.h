// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil is asked next, chosen from their facts alone: a fact that is due, a new one, or,
// when neither may come, a fact that is not due yet. Facts, today, what the level in force allows
// and what this drill asked so far go in; the choice comes out. Anything that leads a pupil
// through facts (a drill, a path through sets of facts) can ask it.
//
// The order, among the facts the level in force allows:
//  - a due fact, the lowest box first, then the one due longest ago; after three problems that
//    were not new, the fourth is a new fact if one may come;
//  - a new fact (one the pupil never met) only while fewer than kMostFactsBeingLearnt facts the
//    level allows are in boxes 1 and 2: a pupil who struggles works on a few facts until they
//    hold, one who knows much meets new ones fast (a right, quick first meeting starts in box 3);
//  - with nothing due and no new fact to come, a fact that is not due: the one this drill asked
//    longest ago (never asked first), then the one due soonest, then the lowest box. A right
//    answer to it keeps its box, so asking it early never cheats the spacing.
// Never the problem just asked again, nor a division with the dividend just asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "generation/drill_problem.h"
#include "practice/pupil_record.h"

namespace tallimo {

// Whether the level in force could ask the problem now.
using ProblemAllowed = std::function<bool(const DrillProblem&)>;

struct DrillProblemHash {
    std::size_t operator()(const DrillProblem& problem) const;
};

// Due facts come three at a time between new ones.
constexpr int kDueBeforeNew = 3;
// New facts come only while fewer than this many facts are being learnt (boxes 1 and 2).
constexpr int kMostFactsBeingLearnt = 6;

// What one drill has asked so far, as far as the choice needs it.
class RecentProblems {
  public:
    // Every problem asked, however it was chosen. newTurnTaken: it was a new problem's turn
    // (a new fact came, or none could be found and another was asked in its place).
    void Asked(const DrillProblem& problem, bool newTurnTaken);

    const std::optional<DrillProblem>& last() const { return last_; }
    // Problems asked since the last new problem's turn.
    int sinceNewTurn() const { return sinceNewTurn_; }
    // When the problem was last asked in this drill (1 the first problem), 0 for not yet.
    std::int64_t TurnAsked(const DrillProblem& problem) const;

  private:
    std::optional<DrillProblem> last_;
    int sinceNewTurn_ = 0;
    std::int64_t turns_ = 0;
    std::unordered_map<DrillProblem, std::int64_t, DrillProblemHash> turnAsked_;
};

enum class NextKind : std::uint8_t {
    kDue,     // a fact met before and due today
    kNew,     // a fact never met: a fresh draw, drawn again while it lands on one met before
    kNotDue,  // a fact met before and not due: nothing is due and no new fact may come
};

struct NextChoice {
    NextKind kind = NextKind::kNew;
    DrillProblem problem;  // the fact to ask, unless kind is kNew
};

// Whether a new fact can be found at all: kNoneFound after a fresh draw landed on facts met
// before every time (a level whose facts the pupil has all met), so the choice is among those.
enum class NewFacts : std::uint8_t { kMayCome, kNoneFound };

// The choice as the order above says. kNew also when the level allows no fact met before that
// may be asked now: the drill never stops for want of a problem.
NextChoice ChooseNext(const std::vector<FactState>& facts, std::int32_t today,
                      const ProblemAllowed& allowed, const RecentProblems& recent,
                      const std::optional<DrillProblem>& justShown, NewFacts newFacts);

// True when the problem should not come next: it is the one before, or a division with its
// dividend (the drill never asks one dividend twice in a row).
bool FollowsItself(const DrillProblem& problem, const std::optional<DrillProblem>& before);

}  // namespace tallimo
