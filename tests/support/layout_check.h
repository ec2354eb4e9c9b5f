// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every laid-out worksheet keeps: each cell inside the frame and wholly on one page,
// none over another, all in reading order.
#pragma once

#include <string>
#include <vector>

#include "worksheet/worksheet_layout.h"

namespace tallimo::testing {

// Empty when the layout of the cells (their measured sizes) keeps every rule; otherwise the
// first rule broken.
std::string LayoutFaults(const SheetFrame& frame, const std::vector<CellSize>& cells,
                         const SheetLayout& layout);

}  // namespace tallimo::testing
