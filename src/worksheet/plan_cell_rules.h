// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a worksheet plan cell, apart from any window: what a cell's text becomes after a
// change, what a spin click writes into it, and the plan's total.
#pragma once

#include <string>
#include <string_view>

namespace tallimo {

// A changed cell loses its leading and trailing blanks; a negative value becomes "0".
std::string ApplyCellRules(std::string_view text);

// The text a spin click writes: the cell's numeric value plus or minus one, written with "."
// so the cell always counts what it shows (2.5 goes up to 3.5).
std::string SpinCellText(std::string_view text, int step);

// Sum of the numeric values of the cells; a sum beyond the range of reals is the largest real
// of its sign, so the total is always a number.
double PlanTotal(const std::string* cells, int count);

}  // namespace tallimo
