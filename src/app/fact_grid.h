// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's grid of one operation's facts, 0 to 12 each way: every cell coloured and marked by how
// far the pupil is with its fact, and named for the screen reader ("7 x 8: learning, 3 right,
// 2 wrong"). The arrow keys move from cell to cell; Tab leaves the grid.
#pragma once

#include <QTableWidget>

#include "practice/fact_progress.h"

namespace tallimo {

class FactGrid final : public QTableWidget {
    Q_OBJECT
  public:
    explicit FactGrid(QWidget* parent = nullptr);

    void setProgress(const OperationProgress& progress);

    // The row a grid row shows in the table (division has no row 0).
    static int FirstRow(std::uint8_t operation);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitCells();
};

}  // namespace tallimo
