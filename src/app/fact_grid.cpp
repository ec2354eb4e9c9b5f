// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fact_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "app/fact_mark.h"
#include "app/progress_texts.h"
#include "generation/drill_state.h"
#include "language/school_notation.h"

namespace tallimo {

namespace {

// Shows one operation's facts as a table of square cells. setProgress rebuilds every item, storing
// each fact's standing under a private data role. StandingDelegate reads that role back and paints
// a colour and mark in place of text. fitCells sizes the cells and the whole widget from the font,
// and runs again whenever the font changes.
constexpr int kStandingRole = Qt::UserRole + 1;

// Paints the cell's colour and mark in place of a text, and the focus where the keyboard is.
class StandingDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // An item without this role yields an invalid QVariant, whose toInt() is 0.
        const auto standing = static_cast<FactStanding>(index.data(kStandingRole).toInt());
        // The grid lines are off, so the 1-pixel inset is what leaves a gap between neighbouring
        // cells.
        PaintStanding(*painter, QRectF(option.rect).adjusted(1, 1, -1, -1), standing);
        if (option.state & (QStyle::State_HasFocus | QStyle::State_Selected)) {
            // Saving and restoring keeps the highlight pen from carrying over to the next cell
            // this painter draws.
            painter->save();
            painter->setPen(QPen(option.palette.highlight(), 2));
            painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
            painter->restore();
        }
    }
};

}  // namespace

FactGrid::FactGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("FactGrid"));
    setItemDelegate(new StandingDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation off, Tab leaves the grid while the arrow keys still move between cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    // No scroll bars are needed, since fitCells sizes the widget to hold every cell.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int FactGrid::FirstRow(std::uint8_t operation) {
    // For division, grid row r goes in table row r - 1, and the table has one row fewer.
    return operation == kDivision ? 1 : 0;
}

void FactGrid::setProgress(const OperationProgress& progress) {
    const int firstRow = FirstRow(progress.operation);
    // clear() drops the old items and headers, so calling this again replaces the grid rather than
    // adding to it.
    clear();
    setRowCount(kGridSize - firstRow);
    setColumnCount(kGridSize);
    QStringList columns;
    for (int column = 0; column < kGridSize; ++column) {
        columns << SchoolNumber(column);
    }
    QStringList rows;
    for (int row = firstRow; row < kGridSize; ++row) {
        rows << SchoolNumber(row);
    }
    setHorizontalHeaderLabels(columns);
    setVerticalHeaderLabels(rows);
    for (int row = firstRow; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            const FactCell& cell = progress.grid[row][column];
            const QString name = CellName(CellProblem(progress.operation, row, column), cell);
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(kStandingRole, static_cast<int>(cell.standing));
            item->setData(Qt::AccessibleTextRole, name);
            item->setToolTip(name);
            setItem(row - firstRow, column, item);
        }
    }
    setAccessibleName(OperationName(progress.operation));
    setCornerButtonEnabled(false);
    // This must run after the row and column counts are set, because the widget's size depends on
    // them.
    fitCells();
}

void FactGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitCells();
    }
}

// Square cells as tall as two lines of the window's font, so the grid grows with the window.
void FactGrid::fitCells() {
    // For example, a font 16 px high gives 32 px cells; 13 columns plus the header column then
    // make 14 × 32 = 448 px, plus both frame edges.
    const int side = fontMetrics().height() * 2;
    horizontalHeader()->setDefaultSectionSize(side);
    verticalHeader()->setDefaultSectionSize(side);
    horizontalHeader()->setMinimumSectionSize(side);
    verticalHeader()->setMinimumSectionSize(side);
    verticalHeader()->setFixedWidth(side);
    horizontalHeader()->setFixedHeight(side);
    const int frame = 2 * frameWidth();
    setFixedSize(side * (columnCount() + 1) + frame, side * (rowCount() + 1) + frame);
}

}  // namespace tallimo
