// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/plan_cell_rules.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "text/number_text.h"

namespace tallimo {

std::string ApplyCellRules(std::string_view text) {
    std::string trimmed = TrimBlanks(text);
    if (NumericValue(trimmed) < 0) {
        return "0";
    }
    return trimmed;
}

std::string SpinCellText(std::string_view text, int step) {
    return DecimalText(NumericValue(text) + step, '.');
}

double PlanTotal(const std::string* cells, int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) {
        total += NumericValue(cells[i]);
    }
    if (std::isfinite(total)) {
        return total;
    }
    // Cells of hundreds of digits each read as the largest real, and two of them overflow. Added
    // again at a scale where no sum of `count` reals can overflow, the sum keeps its true sign
    // whatever the order; beyond the range of reals it stops at the largest one, as such a cell
    // reads.
    const int shrink = std::bit_width(static_cast<unsigned>(count));  // 2^shrink > count
    double scaled = 0;
    for (int i = 0; i < count; ++i) {
        scaled += std::ldexp(NumericValue(cells[i]), -shrink);
    }
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::clamp(std::ldexp(scaled, shrink), -kLargest, kLargest);
}

}  // namespace tallimo
