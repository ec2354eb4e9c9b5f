// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupils' record on this machine and the school's record on its server read from their
// rows the same way: texts, problems as keys, a pupil's name compared with the others, the median
// time, and the end of a connection.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "generation/drill_problem.h"

class QSqlQuery;

namespace tallimo {

inline QString Text(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string Text(const QVariant& value) {
    return value.toString().toStdString();
}

// A problem as the tables key it: operation, first and second number, missing part.
using ProblemKey = std::tuple<std::uint8_t, std::int64_t, std::int64_t, std::uint8_t>;
inline ProblemKey KeyOf(const DrillProblem& problem) {
    return {problem.operation, problem.first, problem.second, problem.missing};
}

// Whether two names are one pupil's: without the blanks around them, ignoring case.
bool SamePupilName(const QString& one, const QString& other);

// Whether no row of the executed query (id, name) other than exceptPupilId's holds the name,
// compared without the blanks around it and ignoring case.
bool NameIsFreeAmong(QSqlQuery& idsAndNames, const QString& name, const QString& exceptPupilId);

// The middle one of the times, or the mean of the middle two; 0 for none.
std::int64_t MedianMilliseconds(std::vector<std::int64_t> times);

// Closes the connection and forgets it, so its name can be used again; nothing for none.
void CloseConnection(QSqlDatabase& database);

}  // namespace tallimo
