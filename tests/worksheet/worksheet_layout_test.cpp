// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cells of a laid-out worksheet stand: inside the frame, none over another, none split
// over two pages, in reading order, and in fewer columns when a cell is too wide.
#include "worksheet/worksheet_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/layout_check.h"

namespace tallimo {
namespace {

using testing::LayoutFaults;

std::vector<CellSize> Cells(int count, CellSize size) {
    return std::vector<CellSize>(static_cast<std::size_t>(count), size);
}

TEST(WorksheetLayout, KeepsEveryCellInsideApartWholeAndInReadingOrder) {
    const SheetFrame frame{1000, 1400, 200, 40};
    const struct {
        const char* what;
        int columns;
        std::vector<CellSize> cells;
        int pages;
    } cases[] = {
        {"one column of lines", 1, Cells(24, {300, 60}), 2},
        {"two columns", 2, Cells(24, {300, 60}), 1},
        {"three columns, room to write", 3, Cells(40, {300, 180}), 3},
        {"four columns at the widest that fits", 4, Cells(30, {220, 60}), 1},
        {"sums in columns beside divisions on one line", 3,
         [] {
             std::vector<CellSize> mixed = Cells(9, {150, 210});
             mixed.insert(mixed.end(), 5, CellSize{300, 60});
             return mixed;
         }(),
         1},
        {"a row exactly as high as what is left", 1, Cells(4, {100, 300}), 1},
        {"no problems", 3, {}, 1},
        {"many problems", 4, Cells(12000, {200, 60}), 131},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SheetLayout layout = LayOutSheet(frame, c.columns, c.cells);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(LayoutFaults(frame, c.cells, layout), "");
        EXPECT_EQ(layout.pages, c.pages);
    }
}

TEST(WorksheetLayout, ReadsAlongEachRowThenTheNext) {
    const SheetLayout layout = LayOutSheet({1000, 1400, 0, 40}, 3, Cells(5, {100, 50}));
    ASSERT_EQ(layout.cells.size(), 5u);
    const int width = ColumnWidth(1000, 40, 3);
    EXPECT_EQ(width, 306);
    const int xs[] = {0, width + 40, 2 * (width + 40), 0, width + 40};
    const int ys[] = {0, 0, 0, 50, 50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.cells[i].x, xs[i]) << i;
        EXPECT_EQ(layout.cells[i].y, ys[i]) << i;
    }
}

TEST(WorksheetLayout, ARowThatDoesNotFitStartsTheNextPageWhole) {
    // The first page has room under its heading for two rows of 500; the third row moves on.
    const SheetFrame frame{1000, 1400, 300, 40};
    const SheetLayout layout = LayOutSheet(frame, 2, Cells(6, {300, 500}));
    const int pages[] = {0, 0, 0, 0, 1, 1};
    const int ys[] = {300, 300, 800, 800, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(layout.cells[i].page, pages[i]) << i;
        EXPECT_EQ(layout.cells[i].y, ys[i]) << i;
    }
    // A heading that leaves no room for even one row sends the first row to the next page.
    const SheetLayout crowded = LayOutSheet({1000, 1400, 1000, 40}, 1, Cells(1, {300, 500}));
    EXPECT_EQ(crowded.cells[0].page, 1);
    EXPECT_EQ(crowded.cells[0].y, 0);
    // A cell higher than a page stays at the top of its own page instead of moving on for ever.
    const SheetLayout tall = LayOutSheet({1000, 1400, 0, 40}, 1, Cells(2, {300, 2000}));
    EXPECT_EQ(tall.pages, 2);
    EXPECT_EQ(tall.cells[1].page, 1);
}

TEST(WorksheetLayout, UsesFewerColumnsWhenTheWidestCellDoesNotFit) {
    const struct {
        int wanted;
        int widest;
        int columns;
    } cases[] = {
        {4, 200, 4}, {4, 220, 4}, {4, 221, 3}, {4, 400, 2},  {3, 306, 3},
        {3, 307, 2}, {2, 480, 2}, {2, 481, 1}, {4, 1500, 1}, {1, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted) + " wanted, widest " + std::to_string(c.widest));
        // Column widths in a frame 1000 wide with a gutter of 40: 1000, 480, 306, 220.
        EXPECT_EQ(FittingColumns(c.wanted, 1000, 40, c.widest), c.columns);
    }
}

}  // namespace
}  // namespace tallimo
