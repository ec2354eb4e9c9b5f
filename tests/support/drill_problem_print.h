// SPDX-License-Identifier: GPL-3.0-or-later
// Drill problems in test failures as "84 (3) 12": first number, operation code, second number.
#pragma once

#include <ostream>

#include "generation/drill_problem.h"

namespace tallimo {

inline void PrintTo(const DrillProblem& p, std::ostream* out) {
    *out << p.first << " (" << int{p.operation} << ") " << p.second;
}

}  // namespace tallimo
