// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's local calendar day of a moment, counted in days since 1970-01-01: what the
// schedule counts in, and what each answer keeps beside its UTC time so that "on how many days"
// is a count of the days the pupil lived through, not of UTC dates.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tallimo {

// The local day of an ISO 8601 UTC time ("2026-12-13T09:41:07Z"); nothing when it is not one.
std::optional<std::int32_t> LocalDayOf(const QString& isoUtc);

}  // namespace tallimo
