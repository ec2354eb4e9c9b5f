// SPDX-License-Identifier: GPL-3.0-or-later
// DoTheDivision builds the next division problem: it comes out even, never repeats the previous
// dividend, and offers four choices clustered round the quotient.
#pragma once

#include "generation/build_yield.h"
#include "generation/drill_state.h"
#include "generation/drill_view.h"

namespace tallimo {

// True when the pair makes an acceptable drill problem: a whole quotient of at least 2 whose
// dividend differs from lastDividend. A divisor of 0 fails instead of being divided by.
bool IsAcceptedDivision(double dividend, double divisor, double lastDividend);

void DoTheDivision(DrillState& state, DrillView& view, BuildYield& yield);

}  // namespace tallimo
