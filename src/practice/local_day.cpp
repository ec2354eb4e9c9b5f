// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/local_day.h"

#include <chrono>

namespace tallimo {

// The year, month and day of the local date are counted in days from 1970-01-01, so the time zone
// decides the day a moment falls on. Local 1970-01-02 gives 1.
std::int32_t LocalDayOf(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    const std::chrono::year_month_day date{
        std::chrono::year{local.tm_year + 1900},
        std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
        std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

std::int32_t LocalToday() {
    return LocalDayOf(std::time(nullptr));
}

}  // namespace tallimo
