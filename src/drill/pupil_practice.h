// SPDX-License-Identifier: GPL-3.0-or-later
// A named pupil's practice during one drill: which pupil, their schedule as it stands, and their
// answers on their way into the record. Each answer is written before the next problem shows; one
// that cannot be written yet (a full disk) is kept and written with the next. The schedule picks
// the next problem while "Practise what each pupil needs" is on.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "practice/pupil_record.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

class BuildYield;
class DrillView;
class LevelBook;
class PupilRecordHolder;
struct DrillState;

// The machine's local calendar day.
class LocalCalendar final : public Calendar {
  public:
    std::int32_t Today() const override;
};

class PupilPractice {
  public:
    PupilPractice(PupilRecordHolder& record, Calendar& calendar);

    PupilRecordHolder& record() { return record_; }

    // The pupil whose practice begins (none: "Someone else", nothing recorded). Their problems
    // are read from the record now.
    void begin(std::optional<Pupil> pupil);
    // The practice ends; true when every answer reached the record.
    bool end();
    const std::optional<Pupil>& pupil() const { return pupil_; }
    // The class list may have changed (the Pupils tab): a pupil renamed keeps practising under
    // the new name; one removed stops, and nothing of theirs is kept, not even unwritten answers.
    void followClassList();
    bool recording() const { return pupil_.has_value(); }

    // The problem is on screen, ready to be answered: its time starts (again, once it has been
    // read aloud).
    void problemShown();
    // A window over the drill hides the problem: its time stops until it is back in sight, so
    // the time spent choosing a pupil and turning back is not the pupil's answer time.
    void problemHidden();
    void problemBackInSight();

    // What the drill knows of an answer as it is given.
    struct Answer {
        DrillProblem problem;
        std::string given;
        bool correct = false;
        std::string level;        // "easy", "medium", "difficult", "own"
        std::string answerStyle;  // "choices", "typed"
    };
    // Records the answer with its time and the problem's new place in the schedule.
    void answered(const Answer& answer, QuickEnough quick);
    // Answers given but not in the record yet.
    std::size_t unwritten() const { return waiting_.size(); }

    // Builds the next problem as the pupil's schedule chooses it (practice/next_problem.h);
    // returns true when it was a new fact's turn. Only while recording, at a level of the drill.
    bool buildScheduledProblem(DrillState& state, LevelBook* levels,
                               const std::optional<DrillProblem>& justShown, DrillView& view,
                               BuildYield& yield) const;
    // Every problem asked, however it was chosen; newTurnTaken as buildScheduledProblem said.
    void asked(const DrillProblem& problem, bool newTurnTaken);

  private:
    // Writes the waiting answers, oldest first, until one fails.
    void writeWaiting();

    PupilRecordHolder& record_;
    Calendar& calendar_;
    std::optional<Pupil> pupil_;
    std::optional<PupilSchedule> schedule_;
    std::vector<std::pair<RecordedAnswer, FactState>> waiting_;
    QElapsedTimer shownAt_;  // since the problem was last in sight; invalid while hidden
    qint64 timeBefore_ = 0;  // its time in sight before it was last hidden
    bool hidden_ = false;
};

}  // namespace tallimo
