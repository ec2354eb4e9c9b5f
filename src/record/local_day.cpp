// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/local_day.h"

#include <QDate>
#include <QDateTime>

namespace tallimo {

std::optional<std::int32_t> LocalDayOf(const QString& isoUtc) {
    const QDateTime moment = QDateTime::fromString(isoUtc, Qt::ISODateWithMs);
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime) {
        return std::nullopt;  // no zone given: not a UTC time
    }
    static const QDate kFirstDay(1970, 1, 1);
    return static_cast<std::int32_t>(kFirstDay.daysTo(moment.toLocalTime().date()));
}

}  // namespace tallimo
