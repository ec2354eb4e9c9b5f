// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/larger_problems_table.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "app/progress_texts.h"

namespace tallimo {

QStringList LargerProblemColumns() {
    return {//: Column of the list of a pupil's problems with numbers above 12: the problem.
            QCoreApplication::translate("ProgressWindow", "Problem"),
            //: Column of that list: the problem's box in the pupil's schedule, 1 to 5.
            QCoreApplication::translate("ProgressWindow", "Box"),
            //: Column of that list: answers given right.
            QCoreApplication::translate("ProgressWindow", "Right"),
            //: Column of that list: answers given wrong.
            QCoreApplication::translate("ProgressWindow", "Wrong"),
            //: Column of that list: the median time the pupil took to answer.
            QCoreApplication::translate("ProgressWindow", "Median time")};
}

QStringList LargerProblemCells(const FactState& fact) {
    return {FactProblemText(fact.problem), QString::number(fact.box), QString::number(fact.right),
            QString::number(fact.wrong), SecondsText(fact.medianMilliseconds)};
}

LargerProblemsTable::LargerProblemsTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("LargerProblems"));
    //: Heading and accessible name of the list of a pupil's problems with numbers above 12.
    setAccessibleName(
        QCoreApplication::translate("ProgressWindow", "Problems with larger numbers"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    const QStringList columns = LargerProblemColumns();
    setColumnCount(static_cast<int>(columns.size()));
    setHorizontalHeaderLabels(columns);
}

void LargerProblemsTable::setProblems(const std::vector<FactState>& problems) {
    setRowCount(static_cast<int>(problems.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const QStringList cells = LargerProblemCells(problems[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            setItem(row, column, item);
        }
    }
    resizeColumnsToContents();
    resizeRowsToContents();
}

}  // namespace tallimo
