// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_table.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "app/progress_texts.h"

namespace tallimo {

QStringList ClassColumns() {
    return {//: Column of the Progress window's class table: the pupil's name.
            QCoreApplication::translate("ProgressWindow", "Pupil"),
            //: Column of the class table: how many facts the pupil knows.
            QCoreApplication::translate("ProgressWindow", "Known"),
            //: Column of the class table: how many facts the pupil is learning.
            QCoreApplication::translate("ProgressWindow", "Learning"),
            //: Column of the class table: answers given since the week began.
            QCoreApplication::translate("ProgressWindow", "Answers this week"),
            //: Column of the class table: the day the pupil last practised.
            QCoreApplication::translate("ProgressWindow", "Last practised")};
}

QStringList ClassCells(const ClassRow& row) {
    return {row.name, QString::number(row.known), QString::number(row.learning),
            QString::number(row.answersThisWeek), DayText(row.lastDay)};
}

ClassTable::ClassTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("ClassTable"));
    //: The accessible name of the Progress window's table of every pupil.
    setAccessibleName(QCoreApplication::translate("ProgressWindow", "Whole class"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    const QStringList columns = ClassColumns();
    setColumnCount(static_cast<int>(columns.size()));
    setHorizontalHeaderLabels(columns);
}

void ClassTable::setRows(const std::vector<ClassRow>& rows) {
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const QStringList cells = ClassCells(rows[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column > 0) {
                item->setTextAlignment(column < 4 ? (Qt::AlignRight | Qt::AlignVCenter)
                                                  : (Qt::AlignLeft | Qt::AlignVCenter));
            }
            setItem(row, column, item);
        }
    }
    resizeColumnsToContents();
    resizeRowsToContents();
}

}  // namespace tallimo
