// SPDX-License-Identifier: GPL-3.0-or-later
// Where each problem of a laid-out worksheet stands: on which page, in which cell. Plain geometry
// on the sizes the page painter measured, so a layout can be checked without painting anything.
#pragma once

#include <vector>

namespace tallimo {

struct CellSize {
    int width = 0;
    int height = 0;  // the problem and the room under it
};

// The area inside the margins of each page, in device pixels from its top left corner.
struct SheetFrame {
    int width = 0;
    int height = 0;
    int firstPageTop = 0;  // where the cells begin on the first page, below its heading
    int gutter = 0;        // between two columns
};

struct CellPlace {
    int page = 0;  // from 0
    int x = 0;
    int y = 0;
    int width = 0;  // of the column
    int height = 0;
};

struct SheetLayout {
    int columns = 1;
    int pages = 1;
    std::vector<CellPlace> cells;  // in the order of the cells given
};

// The width of each of `columns` columns side by side in the frame.
int ColumnWidth(int frameWidth, int gutter, int columns);

// The most columns, up to `wanted`, that the widest cell fits in; 1 when it fits in none.
int FittingColumns(int wanted, int frameWidth, int gutter, int widestCell);

// Places the cells in `columns` columns in reading order: along a row left to right, then the
// next row, each row as high as its highest cell. A row that would run past the bottom starts
// the next page at its top, so no cell is ever split over two pages.
SheetLayout LayOutSheet(const SheetFrame& frame, int columns, const std::vector<CellSize>& cells);

}  // namespace tallimo
