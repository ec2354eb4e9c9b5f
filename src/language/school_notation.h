// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's signs and question form as the pupil's school writes them, from the catalogs:
// English keeps "6 x 9 :" and "84 / 12 :", German asks "6 · 9 = ?" and "84 : 12 = ?". The plan's
// column headings and the wrong-answer message use the same signs; files and printed pages keep
// their own.
#pragma once

#include <QString>
#include <cstdint>

#include "generation/problem_notation.h"

namespace tallimo {

ProblemNotation SchoolNotation();

// The sign of one operation (the drill state's code), as the drill shows it.
QString SchoolSign(std::uint8_t operation);

}  // namespace tallimo
