// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/layout_check.h"

#include <cstddef>

namespace tallimo::testing {

// Returns the first fault found as text, or an empty text when the layout is sound.
std::string LayoutFaults(const SheetFrame& frame, const std::vector<CellSize>& cells,
                         const SheetLayout& layout) {
    if (layout.cells.size() != cells.size()) {
        return "not every cell placed";
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellPlace& a = layout.cells[i];
        const std::string which = "cell " + std::to_string(i);
        if (a.x < 0 || a.x + cells[i].width > frame.width) {
            return which + " runs past a side";
        }
        if (cells[i].width > a.width) {
            return which + " runs into the next column";
        }
        // Only the first page reserves space above firstPageTop; later pages may use their full
        // height from 0.
        const int top = a.page == 0 ? frame.firstPageTop : 0;
        if (a.y < top || a.y + a.height > frame.height) {
            return which + " runs past the top or the bottom";
        }
        if (a.page >= layout.pages) {
            return which + " on a page beyond the last";
        }
        if (i > 0) {
            const CellPlace& before = layout.cells[i - 1];
            // Reading order is strict: page first, then row, then column. Two cells at the same
            // spot fail.
            const bool readOn = a.page > before.page || (a.page == before.page && a.y > before.y) ||
                                (a.page == before.page && a.y == before.y && a.x > before.x);
            if (!readOn) {
                return which + " is not after the one before in reading order";
            }
        }
        // Every earlier cell is tested against this one. Rectangles that only share an edge count
        // as apart.
        for (std::size_t j = 0; j < i; ++j) {
            const CellPlace& b = layout.cells[j];
            const bool apart = a.page != b.page || a.x >= b.x + b.width || b.x >= a.x + a.width ||
                               a.y >= b.y + b.height || b.y >= a.y + a.height;
            if (!apart) {
                return which + " lies over cell " + std::to_string(j);
            }
        }
    }
    return {};
}

}  // namespace tallimo::testing
