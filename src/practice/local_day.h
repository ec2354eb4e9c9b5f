// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's local calendar day, counted in days from 1970-01-01: what a pupil's schedule
// calls today. The windows give it to the schedule through the calendar seam.
#pragma once

#include <cstdint>
#include <ctime>

namespace tallimo {

// The local calendar day of a moment (seconds since the epoch), in the machine's time zone.
std::int32_t LocalDayOf(std::time_t moment);

// Today's local calendar day.
std::int32_t LocalToday();

}  // namespace tallimo
