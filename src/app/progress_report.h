// SPDX-License-Identifier: GPL-3.0-or-later
// What the Progress window shows, read from the pupils' record once for each opening: the pupils
// in alphabetical order (or one pupil alone), each pupil's facts when first asked for, and the
// class table's rows. Days are local calendar days, today given by the caller.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/class_table.h"
#include "practice/fact_progress.h"
#include "practice/pupil_record.h"

namespace tallimo {

class ProgressReport {
  public:
    // Every pupil, or with onlyPupilId the one pupil of that id. firstDayOfWeek: 1 Monday ... 7
    // Sunday, the day "this week" begins.
    ProgressReport(PupilRecord& record, const std::string& onlyPupilId, std::int32_t today,
                   int firstDayOfWeek);

    // Alphabetical, ignoring case.
    const std::vector<Pupil>& pupils() const { return pupils_; }
    const std::vector<FactState>& facts(const std::string& pupilId);

    // Answers given and days practised in the last 7 days, today among them.
    PupilRecord::Activity lastSevenDays(const std::string& pupilId);
    // "Known: 42 · Learning: 17 · Answers in the last 7 days: 83 on 4 days" for one operation.
    QString summary(const std::string& pupilId, std::uint8_t operation);

    // Read once, at the first asking.
    const std::vector<ClassRow>& classRows();

    std::int32_t today() const { return today_; }
    std::int32_t weekStart() const { return weekStart_; }

  private:
    PupilRecord& record_;
    std::vector<Pupil> pupils_;
    std::map<std::string, std::vector<FactState>> facts_;
    std::map<std::string, PupilRecord::Activity> lastSevenDays_;
    std::optional<std::vector<ClassRow>> classRows_;
    std::int32_t today_;
    std::int32_t weekStart_;
};

// The first day of the week that holds the day (days since 1970-01-01, a Thursday).
std::int32_t WeekStart(std::int32_t day, int firstDayOfWeek);

}  // namespace tallimo
