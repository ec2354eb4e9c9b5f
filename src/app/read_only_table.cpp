// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/read_only_table.h"

#include <QHeaderView>

namespace tallimo {

void SetUpReadOnlyTable(QTableWidget& table, const QStringList& columns) {
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab key navigation off, Tab moves the focus out of the table instead of from cell to
    // cell, so the whole table is one stop in the Tab order.
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(true);
    table.setColumnCount(static_cast<int>(columns.size()));
    table.setHorizontalHeaderLabels(columns);
}

void FillReadOnlyTable(QTableWidget& table, const std::vector<QStringList>& rows,
                       const std::function<Qt::Alignment(int column)>& alignment) {
    // The row count is set to the new rows first, so a refill with fewer rows drops the old extra
    // rows. Each cell is then given a new item in place of the old one.
    table.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringList& cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Without Qt::ItemIsEditable a cell can be selected but never edited.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Column 0 keeps Qt's default alignment. For a row of three cells, alignment is called
            // only with 1 and 2.
            if (column > 0) {
                item->setTextAlignment(alignment(column));
            }
            table.setItem(row, column, item);
        }
    }
    // Sizing comes after filling, so each width fits the texts just put in.
    table.resizeColumnsToContents();
    table.resizeRowsToContents();
}

}  // namespace tallimo
