// SPDX-License-Identifier: GPL-3.0-or-later
// The local calendar day an answer was given on, kept beside its UTC time so that "on how many
// days" counts the days the pupil lived through, in the same days the schedule counts in.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tallimo {

// The machine's local day (days since 1970-01-01) of an ISO 8601 UTC time such as
// "2026-12-13T09:41:07Z"; nothing when the text is not a time with its zone.
std::optional<std::int32_t> AnsweredDay(const QString& isoUtc);

}  // namespace tallimo
