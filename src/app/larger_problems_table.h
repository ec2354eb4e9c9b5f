// SPDX-License-Identifier: GPL-3.0-or-later
// The problems a pupil met whose numbers lie beyond the grid (15 + 7, 144 / 12), one row for each
// form asked, with its box, answers right and wrong and median time.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <vector>

#include "practice/pupil_record.h"

namespace tallimo {

// "Problem", "Box", "Right", "Wrong", "Median time".
QStringList LargerProblemColumns();
QStringList LargerProblemCells(const FactState& fact);

class LargerProblemsTable final : public QTableWidget {
    Q_OBJECT
  public:
    explicit LargerProblemsTable(QWidget* parent = nullptr);
    void setProblems(const std::vector<FactState>& problems);
};

}  // namespace tallimo
