// SPDX-License-Identifier: GPL-3.0-or-later
// Answers and schedule places as a drill would hand them to a record, for the record's tests and
// the program that writes a record until it is killed.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <string>

#include "practice/pupil_record.h"

namespace tallimo::testing {

inline DrillProblem Problem(std::uint8_t operation, std::int64_t first, std::int64_t second,
                            std::uint8_t missing = 0) {
    DrillProblem problem;
    problem.operation = operation;
    problem.first = first;
    problem.second = second;
    problem.missing = missing;
    return problem;
}

// Noon of a local calendar day (days since 1970-01-01) as an ISO 8601 UTC time, whatever the
// machine's zone.
inline std::string NoonOfLocalDay(std::int32_t day, int minute = 0) {
    const QDateTime local(QDate(1970, 1, 1).addDays(day), QTime(12, minute));
    return local.toUTC().toString(Qt::ISODate).toStdString();
}

inline RecordedAnswer Answer(const std::string& id, const std::string& pupilId,
                             const DrillProblem& problem, bool correct, std::int64_t milliseconds,
                             std::int32_t day, int minute = 0) {
    RecordedAnswer answer;
    answer.id = id;
    answer.pupilId = pupilId;
    answer.problem = problem;
    answer.given = correct ? "right" : "wrong";
    answer.correct = correct;
    answer.milliseconds = milliseconds;
    answer.answeredAt = NoonOfLocalDay(day, minute);
    answer.level = "medium";
    answer.answerStyle = "typed";
    return answer;
}

inline FactState Fact(const DrillProblem& problem, int box, std::int32_t day, int right,
                      int wrong) {
    FactState fact;
    fact.problem = problem;
    fact.box = box;
    fact.lastAnsweredDay = day;
    fact.lastPromotedDay = day;
    fact.right = right;
    fact.wrong = wrong;
    fact.lastAnsweredAt = NoonOfLocalDay(day);
    return fact;
}

}  // namespace tallimo::testing
