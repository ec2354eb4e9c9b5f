// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/drill_problem.h"

#include "generation/drill_state.h"

namespace tallimo {

DrillProblem ShownProblem(const DrillState& state) {
    if (state.operation == kDivision) {
        return {kDivision, static_cast<std::int64_t>(state.dividend),
                static_cast<std::int64_t>(state.divisor)};
    }
    return {state.operation, state.firstOperand, state.secondOperand};
}

}  // namespace tallimo
