// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's schedule across days (Leitner boxes): where a problem goes after an answer, when it
// is due again, and which problem a pupil is asked next. Days are local calendar days counted
// from 1970-01-01, given by the calendar seam, so tests walk through weeks in a moment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "generation/drill_problem.h"
#include "practice/pupil_record.h"
#include "practice/schedule_choice.h"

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

// FactState::lastPromotedDay of a problem that has never gone up a box (first met wrongly). The
// record stores it as NULL.
constexpr std::int32_t kNeverMovedUp = std::numeric_limits<std::int32_t>::min();

// True when a right answer of this many milliseconds counts as quick.
bool IsQuickEnough(std::int64_t milliseconds, QuickEnough quick);

// The problem's place after an answer given on the day today. A first meeting (before empty):
// right and quick enough to box 3, right but slow to box 2, wrong to box 1; a right first
// meeting is that day's step up. A day after today in before (a clock that was once set ahead)
// is read as today. Later: wrong back to box 1; right before its due day, asked
// early, stays where it is and still comes back on its day; right and quick enough one box up
// (at most one step a calendar day, never above box 5); right but slow stays. Counts, the
// median time (an estimate: the record works out the true one) and the last answer move with it.
FactState AfterAnswer(const std::optional<FactState>& before, const RecordedAnswer& answer,
                      QuickEnough quick, std::int32_t today);

// The day the problem is due again: 1, 2, 4, 7 or 14 days after it was last answered for boxes
// 1 to 5; 30 days for a problem answered right while already in box 5 (on a day after the one
// it got there). Days after today are read as today.
std::int32_t DueDay(const FactState& fact, std::int32_t today);

// The box as the schedule reads it: a number out of range is the nearest box.
int BoxOf(const FactState& fact);

// Known: box 4 or 5. Learning: boxes 1 to 3.
bool IsKnown(const FactState& fact);

// One pupil's problems during a drill, held in memory: what the record gave at the start and
// every answer since, and what this drill asked so far.
class PupilSchedule {
  public:
    explicit PupilSchedule(std::vector<FactState> facts);

    // The problem's place, or null when the pupil has not met it; valid until the next Update.
    const FactState* Find(const DrillProblem& problem) const;
    // Records the place a problem took after an answer (AfterAnswer's result).
    void Update(const FactState& fact);

    // What to ask next (schedule_choice.h), never the problem just shown nor the one last noted.
    NextChoice ChooseNext(std::int32_t today, const ProblemAllowed& allowed,
                          const std::optional<DrillProblem>& justShown,
                          NewFacts newFacts = NewFacts::kMayCome) const;
    // True when a fresh draw is a new fact to the pupil: never met, and not the problem just
    // shown. A draw that is not is drawn again, kMostRedrawsForNew times at most.
    bool IsNew(const DrillProblem& drawn, const std::optional<DrillProblem>& justShown) const;
    // Every problem asked, whichever way it was chosen, before it is answered. newTurnTaken: the
    // choice was a new fact (ChooseNext said kNew), whether or not a draw found one. A problem
    // the pupil never met counts as new however it came.
    void NoteAsked(const DrillProblem& problem, bool newTurnTaken);

    const std::vector<FactState>& facts() const { return facts_; }
    const RecentProblems& recent() const { return recent_; }

  private:
    std::vector<FactState> facts_;
    std::unordered_map<DrillProblem, std::size_t, DrillProblemHash> index_;  // -> facts_ slot
    RecentProblems recent_;
};

// A fresh draw for a new fact is drawn again at most this many times while it lands on a fact
// met before.
constexpr int kMostRedrawsForNew = 20;

}  // namespace tallimo
