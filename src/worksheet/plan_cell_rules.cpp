// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/plan_cell_rules.h"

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
    return total;
}

}  // namespace tallimo
