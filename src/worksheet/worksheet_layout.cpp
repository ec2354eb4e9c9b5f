// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_layout.h"

#include <algorithm>
#include <cstddef>

namespace tallimo {

// Gutters lie only between columns: a frame of 1000 with a gutter of 20 in 3 columns gives (1000 -
// 40) / 3 = 320. Fewer than 1 column counts as 1, and a negative width becomes 0.
int ColumnWidth(int frameWidth, int gutter, int columns) {
    const int across = std::max(columns, 1);
    return std::max(0, (frameWidth - (across - 1) * gutter) / across);
}

int FittingColumns(int wanted, int frameWidth, int gutter, int widestCell) {
    // Counts down from wanted and stops at 2, so 1 is returned even when the widest cell does not
    // fit. Wanted 4, frame 1000, gutter 20, widest 400: 4 gives 235, 3 gives 320, 2 gives 490,
    // which fits, so 2.
    for (int columns = std::max(wanted, 1); columns > 1; --columns) {
        if (widestCell <= ColumnWidth(frameWidth, gutter, columns)) {
            return columns;
        }
    }
    return 1;
}

SheetLayout LayOutSheet(const SheetFrame& frame, int columns, const std::vector<CellSize>& cells) {
    SheetLayout layout;
    layout.columns = std::max(columns, 1);
    layout.cells.reserve(cells.size());
    const int width = ColumnWidth(frame.width, frame.gutter, layout.columns);
    int page = 0;
    int top = frame.firstPageTop;
    const std::size_t across = static_cast<std::size_t>(layout.columns);
    // Each pass places one row of up to `across` cells; the last row may be shorter.
    for (std::size_t first = 0; first < cells.size(); first += across) {
        const std::size_t end = std::min(cells.size(), first + across);
        int rowHeight = 0;
        for (std::size_t i = first; i < end; ++i) {
            rowHeight = std::max(rowHeight, cells[i].height);
        }
        // A row at the very top of a page stays there even when it is too high for any page:
        // moving it on would never end.
        if (top > 0 && top + rowHeight > frame.height) {
            ++page;
            top = 0;
        }
        for (std::size_t i = first; i < end; ++i) {
            const int column = static_cast<int>(i - first);
            // Column c starts at c * (width + gutter), which with 320 and 20 gives 0, 340 and 680.
            // Every cell gets the column's width, not its own.
            layout.cells.push_back(
                CellPlace{page, column * (width + frame.gutter), top, width, cells[i].height});
        }
        top += rowHeight;
    }
    // The count of pages comes from the last page's index, so no cells still gives 1 page.
    layout.pages = page + 1;
    return layout;
}

}  // namespace tallimo
