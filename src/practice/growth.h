// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's growth as the charts show it: how many facts of an operation they knew at the end of
// each day they practised, worked out again from their answers, and how many days of a week they
// practised (days in a week, not a streak: one missed day takes nothing away).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "practice/pupil_record.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

// An answer with the local calendar day it was given on.
struct DatedAnswer {
    std::int32_t day = 0;
    RecordedAnswer answer;
};

struct DayFigure {
    std::int32_t day = 0;
    int value = 0;
};

// The facts of the operation known (as the Progress window counts them) at the end of each day
// from firstDay on that has an answer of that operation; answers in the order they were given,
// from the pupil's first (the places are worked out from the start).
std::vector<DayFigure> FactsKnownByDay(std::span<const DatedAnswer> answersInOrder,
                                       std::uint8_t operation, QuickEnough quick,
                                       std::int32_t firstDay);

// The first day of the week holding today, for a week that starts on firstWeekday (1 Monday ...
// 7 Sunday, as ISO 8601 and QLocale::firstDayOfWeek number them).
std::int32_t WeekStart(std::int32_t today, int firstWeekday);

}  // namespace tallimo
