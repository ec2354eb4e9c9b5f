// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window's tables: rows to read, never to edit, reached by the keyboard as one
// control (Tab leaves the table), each filled anew with the texts of its cells.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace tallimo {

// Makes the table read-only, a row selected at a time, with these column headings and no row
// headings.
void SetUpReadOnlyTable(QTableWidget& table, const QStringList& columns);

// Puts the rows' cells into the table, each column sized to its texts; the first column keeps its
// texts at the left, the others where alignment puts them.
void FillReadOnlyTable(QTableWidget& table, const std::vector<QStringList>& rows,
                       const std::function<Qt::Alignment(int column)>& alignment);

}  // namespace tallimo
