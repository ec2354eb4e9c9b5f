// SPDX-License-Identifier: GPL-3.0-or-later
// The local calendar day is the machine's, not Greenwich's: a pupil practising late in the
// evening or early in the morning gets the day on their own wall calendar.
#include "practice/local_day.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tallimo {

namespace {

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) {
            before_ = before;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (before_) {
            setenv("TZ", before_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> before_;
};

constexpr std::time_t kDay = 86'400;
constexpr std::int32_t kMonday = 20'430;  // 2025-12-08

TEST(LocalDay, TheDayIsTheOneOnTheLocalWallCalendar) {
    struct Case {
        const char* zone;
        std::time_t moment;
        std::int32_t day;
    };
    const Case cases[] = {
        {"UTC", 0, 0},
        {"America/Los_Angeles", 0, -1},
        {"UTC", kMonday * kDay + 12 * 3'600, kMonday},
        {"Pacific/Auckland", kMonday * kDay + 12 * 3'600, kMonday + 1},
        {"America/Los_Angeles", kMonday * kDay + 3 * 3'600, kMonday - 1},
        {"Europe/Berlin", kMonday * kDay + 23 * 3'600 + 1'800, kMonday + 1},
        {"Europe/Berlin", kMonday * kDay + 22 * 3'600 + 3'599, kMonday},
        // The night the clocks go forward (2026-03-29): before and after midnight, summer time.
        {"Europe/Berlin", 20'541 * kDay + 1'800, 20'541},
        {"Europe/Berlin", 20'541 * kDay + 22 * 3'600 + 1'800, 20'542},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zone << " at " << c.moment);
        const ScopedTimeZone zone(c.zone);
        EXPECT_EQ(LocalDayOf(c.moment), c.day);
    }
    const ScopedTimeZone zone("UTC");
    const auto before = static_cast<std::int32_t>(std::time(nullptr) / kDay);
    const std::int32_t today = LocalToday();
    EXPECT_GE(today, before);  // midnight may pass in between
    EXPECT_LE(today, static_cast<std::int32_t>(std::time(nullptr) / kDay));
}

}  // namespace

}  // namespace tallimo
