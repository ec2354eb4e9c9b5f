// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/larger_problems_table.h"

#include <QCoreApplication>
#include "app/progress_texts.h"
#include "app/read_only_table.h"
#include "language/school_notation.h"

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
    return {FactProblemText(fact.problem), SchoolNumber(fact.box), SchoolNumber(fact.right),
            SchoolNumber(fact.wrong), SecondsText(fact.medianMilliseconds)};
}

LargerProblemsTable::LargerProblemsTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("LargerProblems"));
    //: Heading and accessible name of the list of a pupil's problems with numbers above 12.
    setAccessibleName(
        QCoreApplication::translate("ProgressWindow", "Problems with larger numbers"));
    SetUpReadOnlyTable(*this, LargerProblemColumns());
}

void LargerProblemsTable::setProblems(const std::vector<FactState>& problems) {
    std::vector<QStringList> cells;
    cells.reserve(problems.size());
    for (const FactState& problem : problems) {
        cells.push_back(LargerProblemCells(problem));
    }
    FillReadOnlyTable(*this, cells, [](int) { return Qt::AlignRight | Qt::AlignVCenter; });
}

}  // namespace tallimo
