// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/pupil_practice.h"

#include <QDateTime>
#include <QUuid>

#include "practice/local_day.h"
#include "practice/next_problem.h"
#include "record/pupil_record_holder.h"

namespace tallimo {

std::int32_t LocalCalendar::Today() const {
    return LocalToday();
}

PupilPractice::PupilPractice(PupilRecordHolder& record, Calendar& calendar)
    : record_(record), calendar_(calendar) {}

// Ending first writes the previous pupil's waiting answers before anything is replaced; timing is
// reset whether or not the new practice records anything.
void PupilPractice::begin(std::optional<Pupil> pupil) {
    end();
    shownAt_.invalidate();
    timeBefore_ = 0;
    hidden_ = false;
    PupilRecord* record = record_.existing();
    // No pupil ("Someone else"), no record or an unwritable one leaves pupil_ and schedule_ empty,
    // so answered() and asked() then do nothing.
    if (!pupil || record == nullptr || record->health() != RecordHealth::kWritable) {
        return;
    }
    pupil_ = std::move(pupil);
    schedule_.emplace(record->Facts(pupil_->id));
}

bool PupilPractice::end() {
    // One last write attempt; whatever still fails is dropped by the clear below, and false is the
    // only sign of it.
    writeWaiting();
    const bool allWritten = waiting_.empty();
    waiting_.clear();
    pupil_.reset();
    schedule_.reset();
    return allWritten;
}

void PupilPractice::followClassList() {
    PupilRecord* record = record_.existing();
    // Without a record the list cannot be checked, so the pupil is kept as is.
    if (!pupil_ || record == nullptr) {
        return;
    }
    for (const Pupil& each : record->Pupils()) {
        if (each.id == pupil_->id) {
            pupil_->name = each.name;
            return;
        }
    }
    // The pupil is gone: unlike end(), no final write is attempted before the answers are dropped.
    waiting_.clear();
    pupil_.reset();
    schedule_.reset();
}

void PupilPractice::answered(const Answer& given, QuickEnough quick) {
    if (!pupil_ || !schedule_) {
        return;
    }
    RecordedAnswer answer;
    answer.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    answer.pupilId = pupil_->id;
    answer.problem = given.problem;
    answer.given = given.given;
    answer.correct = given.correct;
    // Only time in sight counts. For example, 3000 ms before a window covered it plus 1500 ms
    // since it came back gives 4500; while the problem is hidden or still being read aloud, only
    // the earlier part counts.
    answer.milliseconds = timeBefore_ + (shownAt_.isValid() ? shownAt_.elapsed() : 0);
    answer.answeredAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    answer.level = given.level;
    answer.answerStyle = given.answerStyle;
    // Null for a fact never answered before, which AfterAnswer receives as nullopt.
    const FactState* before = schedule_->Find(answer.problem);
    const FactState after =
        AfterAnswer(before != nullptr ? std::optional<FactState>(*before) : std::nullopt, answer,
                    quick, calendar_.Today());
    schedule_->Update(after);
    // Queued with the same state the schedule now holds, so the record gets the fact's new place
    // with the answer.
    waiting_.emplace_back(answer, after);
    writeWaiting();
    // Cleared so the next problem's time starts only at problemShown().
    shownAt_.invalidate();
    timeBefore_ = 0;
    hidden_ = false;
}

void PupilPractice::problemShown() {
    timeBefore_ = 0;
    if (hidden_) {
        shownAt_.invalidate();  // read aloud to the end behind a window: it starts when back
        return;
    }
    shownAt_.start();
}

void PupilPractice::problemHidden() {
    if (hidden_ || !shownAt_.isValid()) {
        return;  // no problem in sight, or one still being read aloud
    }
    timeBefore_ += shownAt_.elapsed();
    shownAt_.invalidate();
    hidden_ = true;
}

void PupilPractice::problemBackInSight() {
    if (hidden_) {
        hidden_ = false;
        shownAt_.start();
    }
}

// Stops at the first failure so answers reach the record in the order given: with three waiting
// and the second failing, the second and third stay waiting, in order.
void PupilPractice::writeWaiting() {
    PupilRecord* record = record_.existing();
    if (record == nullptr) {
        return;
    }
    std::size_t written = 0;
    while (written < waiting_.size() &&
           record->RecordAnswer(waiting_[written].first, waiting_[written].second)) {
        ++written;
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(written));
}

bool PupilPractice::buildScheduledProblem(DrillState& state, LevelBook* levels,
                                          const std::optional<DrillProblem>& justShown,
                                          DrillView& view, BuildYield& yield) const {
    // With no schedule the standard builder chooses, and no new fact's turn is reported.
    if (!schedule_) {
        BuildNextProblem(state, levels, view, yield);
        return false;
    }
    return BuildPupilProblem(state, levels, *schedule_, calendar_.Today(), justShown, view, yield);
}

void PupilPractice::asked(const DrillProblem& problem, bool newTurnTaken) {
    if (schedule_) {
        schedule_->NoteAsked(problem, newTurnTaken);
    }
}

}  // namespace tallimo
