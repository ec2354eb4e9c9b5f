// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_rows.h"

#include <QSqlQuery>
#include <algorithm>

namespace tallimo {

namespace {

// Trimming and then case folding makes "  Anna " and "ANNA" one name.
QString FoldedName(const QString& name) {
    return name.trimmed().toCaseFolded();
}

}  // namespace

bool SamePupilName(const QString& one, const QString& other) {
    return FoldedName(one) == FoldedName(other);
}

// Reads the query forward from where it stands and stops at the first clash, so it needs a freshly
// executed query.
bool NameIsFreeAmong(QSqlQuery& idsAndNames, const QString& name, const QString& exceptPupilId) {
    const QString wanted = FoldedName(name);
    while (idsAndNames.next()) {
        if (idsAndNames.value(0).toString() != exceptPupilId &&
            FoldedName(idsAndNames.value(1).toString()) == wanted) {
            return false;
        }
    }
    return true;
}

std::int64_t MedianMilliseconds(std::vector<std::int64_t> times) {
    if (times.empty()) {
        return 0;
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    if (times.size() % 2 == 1) {
        return times[middle];
    }
    // Half the gap is added to the lower time instead of summing the two, which keeps large times
    // from overflowing. For 100 and 105 this gives 100 + 5/2 = 102, rounded down.
    return times[middle - 1] + (times[middle] - times[middle - 1]) / 2;
}

void CloseConnection(QSqlDatabase& database) {
    if (!database.isValid()) {
        return;
    }
    const QString name = database.connectionName();
    database.close();
    // The handle is emptied before removeDatabase, so no copy of the connection held here is still
    // in use when its name is dropped.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

}  // namespace tallimo
