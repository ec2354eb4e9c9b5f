// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_table.h"

#include <QCoreApplication>
#include "app/progress_texts.h"
#include "app/read_only_table.h"
#include "language/school_notation.h"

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
    return {row.name, SchoolNumber(row.known), SchoolNumber(row.learning),
            SchoolNumber(row.answersThisWeek), DayText(row.lastDay)};
}

ClassTable::ClassTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("ClassTable"));
    //: The accessible name of the Progress window's table of every pupil.
    setAccessibleName(QCoreApplication::translate("ProgressWindow", "Whole class"));
    SetUpReadOnlyTable(*this, ClassColumns());
}

void ClassTable::setRows(const std::vector<ClassRow>& rows) {
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    for (const ClassRow& row : rows) {
        cells.push_back(ClassCells(row));
    }
    // The counts line up at the right; the day is read as text.
    FillReadOnlyTable(*this, cells, [](int column) {
        return column < 4 ? (Qt::AlignRight | Qt::AlignVCenter)
                          : (Qt::AlignLeft | Qt::AlignVCenter);
    });
}

}  // namespace tallimo
