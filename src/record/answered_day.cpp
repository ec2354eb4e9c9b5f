// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/answered_day.h"

#include <QDateTime>

#include "practice/local_day.h"

namespace tallimo {

std::optional<std::int32_t> AnsweredDay(const QString& isoUtc) {
    const QDateTime moment = QDateTime::fromString(isoUtc, Qt::ISODateWithMs);
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime) {
        return std::nullopt;  // no zone given: not a UTC time
    }
    return LocalDayOf(static_cast<std::time_t>(moment.toSecsSinceEpoch()));
}

}  // namespace tallimo
