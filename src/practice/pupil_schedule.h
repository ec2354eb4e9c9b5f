// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's schedule across days (Leitner boxes): where a problem goes after an answer, when it
// is due again, and which problem a pupil is asked next. Days are local calendar days counted
// from 1970-01-01, given by the calendar seam, so tests walk through weeks in a moment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "generation/drill_problem.h"
#include "practice/pupil_record.h"

namespace tallimo {

// How quickly a right answer must come to count as known.
enum class QuickEnough : std::uint8_t { kThreeSeconds, kSixSeconds, kAnyTime };

// Today's local calendar day, in days since 1970-01-01.
class Calendar {
  public:
    virtual ~Calendar() = default;
    virtual std::int32_t Today() const = 0;
};

constexpr int kFirstBox = 1;
constexpr int kLastBox = 5;

// FactState::lastPromotedDay of a problem that has never gone up a box (first met wrongly).
constexpr std::int32_t kNeverMovedUp = std::numeric_limits<std::int32_t>::min();

// True when a right answer of this many milliseconds counts as quick.
bool IsQuickEnough(std::int64_t milliseconds, QuickEnough quick);

// The problem's place after an answer given on the day today. A first meeting (before empty):
// right and quick enough to box 3, right but slow to box 2, wrong to box 1; a right first
// meeting is that day's step up. Later: wrong back to box 1, right and quick enough one box up
// (at most one step a calendar day, never above box 5), right but slow stays. Counts, the
// median time (an estimate: the record works out the true one) and the last answer move with it.
FactState AfterAnswer(const std::optional<FactState>& before, const RecordedAnswer& answer,
                      QuickEnough quick, std::int32_t today);

// The day the problem is due again: 1, 2, 4, 7 or 14 days after it was last answered for boxes
// 1 to 5; 30 days for a problem answered right while already in box 5 (on a day after the one
// it got there).
std::int32_t DueDay(const FactState& fact);

// Known: box 4 or 5. Learning: boxes 1 to 3.
bool IsKnown(const FactState& fact);

// One pupil's problems during a drill, held in memory: what the record gave at the start and
// every answer since.
class PupilSchedule {
  public:
    explicit PupilSchedule(std::vector<FactState> facts);

    // The problem's place, or null when the pupil has not met it; valid until the next Update.
    const FactState* Find(const DrillProblem& problem) const;
    // Records the place a problem took after an answer (AfterAnswer's result).
    void Update(const FactState& fact);

    // The due problem to ask next, if one should be: lowest box first, then longest overdue,
    // only those the level allows now, never the problem just shown, and none when a new
    // problem's turn has come (at most one new problem in every four while any are due).
    // A division with the dividend just shown is passed over too: the drill never asks one
    // dividend twice in a row. Call NoteAsked with every problem asked, whichever way it was
    // chosen (wasNew: a fresh draw rather than a due or missed problem).
    std::optional<DrillProblem> NextDue(std::int32_t today,
                                        const std::function<bool(const DrillProblem&)>& allowed,
                                        const std::optional<DrillProblem>& justShown) const;
    void NoteAsked(const DrillProblem& problem, bool wasNew);

    // True when a freshly drawn problem should be drawn again (the pupil knows it already).
    bool Knows(const DrillProblem& problem) const;
    // True when a fresh draw should be drawn again: the pupil knows it, or it is the problem
    // just shown. The caller stops after kMostRedrawsOfKnown draws.
    bool DrawAgain(const DrillProblem& drawn, const std::optional<DrillProblem>& justShown) const;

    const std::vector<FactState>& facts() const { return facts_; }

    // Due problems come three at a time between new ones.
    static constexpr int kDueBeforeNew = 3;

  private:
    struct ProblemHash {
        std::size_t operator()(const DrillProblem& problem) const;
    };

    std::vector<FactState> facts_;
    std::unordered_map<DrillProblem, std::size_t, ProblemHash> index_;  // problem -> facts_ slot
    int askedSinceNew_ = 0;  // problems asked since the last new one
    std::optional<DrillProblem> lastAsked_;
};

// A fresh draw is tried at most this many times while it is a problem the pupil knows.
constexpr int kMostRedrawsOfKnown = 20;

}  // namespace tallimo
