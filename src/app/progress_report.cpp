// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_report.h"

#include <QCollator>
#include <algorithm>

#include "app/progress_texts.h"

namespace tallimo {

namespace {

// kWeekdayOfDayZero is a weekday number from 1 for Monday to 7 for Sunday.
constexpr int kDaysInWeek = 7;
// 1970-01-01 was a Thursday: day 4 of a week that begins on Monday (1).
constexpr int kWeekdayOfDayZero = 4;

}  // namespace

// Worked example: day 0 gives ((0+7+3)%7)+1 = 4, a Thursday. With Monday as the first day, the
// result is 0 - (4-1+7)%7 = -3. Adding kDaysInWeek keeps the remainder positive for days before
// 1970: day -1 gives 3, a Wednesday.
std::int32_t WeekStart(std::int32_t day, int firstDayOfWeek) {
    const int weekday =
        ((day % kDaysInWeek) + kDaysInWeek + kWeekdayOfDayZero - 1) % kDaysInWeek + 1;
    return day - (weekday - firstDayOfWeek + kDaysInWeek) % kDaysInWeek;
}

// An empty onlyPupilId keeps every pupil. Pupils are moved out of what Pupils() returned.
// stable_sort keeps the record's order among names that match when case is ignored.
ProgressReport::ProgressReport(PupilRecord& record, const std::string& onlyPupilId,
                               std::int32_t today, int firstDayOfWeek)
    : record_(record), today_(today), weekStart_(WeekStart(today, firstDayOfWeek)) {
    for (Pupil& pupil : record_.Pupils()) {
        if (onlyPupilId.empty() || pupil.id == onlyPupilId) {
            pupils_.push_back(std::move(pupil));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(pupils_.begin(), pupils_.end(), [&collator](const Pupil& a, const Pupil& b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
}

// Each pupil's facts are read from the record once and then kept. Inserting into std::map does not
// move existing elements, so earlier returned references stay valid.
const std::vector<FactState>& ProgressReport::facts(const std::string& pupilId) {
    auto found = facts_.find(pupilId);
    if (found == facts_.end()) {
        found = facts_.emplace(pupilId, record_.Facts(pupilId)).first;
    }
    return found->second;
}

// The window runs from today - 6 to today, seven days in all. For example, today 20000 counts from
// day 19994. The result is cached for each pupil.
PupilRecord::Activity ProgressReport::lastSevenDays(const std::string& pupilId) {
    auto found = lastSevenDays_.find(pupilId);
    if (found == lastSevenDays_.end()) {
        found = lastSevenDays_
                    .emplace(pupilId, record_.ActivitySince(pupilId, today_ - (kDaysInWeek - 1)))
                    .first;
    }
    return found->second;
}

QString ProgressReport::summary(const std::string& pupilId, std::uint8_t operation) {
    // The known and learning counts are for this one operation. The activity covers every
    // operation.
    const OperationProgress progress = ProgressOf(facts(pupilId), operation);
    const PupilRecord::Activity activity = lastSevenDays(pupilId);
    return SummaryLine(progress.known, progress.learning, activity.answers, activity.days);
}

const std::vector<ClassRow>& ProgressReport::classRows() {
    // The rows are built once for each report. Later calls return the same vector.
    if (classRows_) {
        return *classRows_;
    }
    std::vector<std::string> ids;
    ids.reserve(pupils_.size());
    for (const Pupil& pupil : pupils_) {
        ids.push_back(pupil.id);
    }
    // The whole class at once where the record can (a school's server counts it there).
    std::map<std::string, PupilRecord::ClassMember> members =
        record_.ClassPlaces(ids, weekStart_)
            .value_or(std::map<std::string, PupilRecord::ClassMember>{});
    std::vector<ClassRow> rows;
    rows.reserve(pupils_.size());
    for (const Pupil& pupil : pupils_) {
        PupilRecord::ClassMember member;
        if (const auto found = members.find(pupil.id); found != members.end()) {
            member = std::move(found->second);
        } else {
            // The counts need no median times: the record is spared reading every answer.
            const auto read = facts_.find(pupil.id);
            member.places = read != facts_.end() ? read->second : record_.FactPlaces(pupil.id);
            // These answers are counted from the start of this week, not over the last seven days
            // that summary() uses.
            member.answersSince = record_.ActivitySince(pupil.id, weekStart_).answers;
        }
        const FactCounts counts = CountFacts(member.places);
        rows.push_back({QString::fromStdString(pupil.name), counts.known, counts.learning,
                        member.answersSince, LastAnsweredDay(member.places)});
    }
    classRows_ = std::move(rows);
    return *classRows_;
}

}  // namespace tallimo
