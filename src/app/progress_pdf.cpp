// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_pdf.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>

#include "app/fact_grid.h"
#include "app/fact_mark.h"
#include "app/larger_problems_table.h"
#include "app/progress_texts.h"
#include "language/school_notation.h"
#include "worksheet/pdf_worksheet.h"
#include "worksheet/print_font.h"
#include "worksheet/write_checked_device.h"

namespace tallimo {

namespace {

// 36 points is half an inch on each side, since a point is 1/72 inch.
constexpr double kMarginPoints = 36;
// The largest side a grid cell may have. The tables also use it as the least room left on a page
// before they start a new page.
constexpr double kLargestCell = 32;
constexpr double kLegendSwatch = 12;
constexpr double kTableText = 10;
constexpr double kColumnGap = 14;

// A PDF document measured in points, written from the top of each page down; a line that would
// run past the bottom of a page begins the next.
class PdfPages {
  public:
    // The writer writes through checked_, which wraps the caller's device so end() can tell
    // whether a write fell short. Members are built in declaration order, so checked_ exists
    // before writer_ takes its address.
    explicit PdfPages(QIODevice& device) : checked_(device), writer_(&checked_) {
        // At 72 dots per inch one device unit is one point, so the layout's margins, the widths
        // and the font sizes all share that unit.
        writer_.setResolution(72);
        writer_.setPageLayout(
            QPageLayout(QPageSize(PdfPageSizeFor(QLocale())), QPageLayout::Portrait,
                        QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                        QPageLayout::Point));
        //: The title kept in a PDF file of the Progress window.
        writer_.setTitle(QCoreApplication::translate("ProgressWindow", "Progress"));
        writer_.setCreator(QStringLiteral("Tallimo"));
    }

    // Must succeed before anything is drawn. It returns false when the painter cannot start on the
    // writer.
    bool begin() {
        if (!painter_.begin(&writer_)) {
            return false;
        }
        // A PDF writer's painter does not take the window's direction: a right-to-left language's
        // sentences are set from the right as on screen.
        if (QGuiApplication::isRightToLeft()) {
            painter_.setLayoutDirection(Qt::RightToLeft);
        }
        return true;
    }
    // Ending the painter finishes the document. Only then is it known whether every byte reached
    // the device.
    bool end() {
        painter_.end();
        return !checked_.failed();
    }

    double width() const { return writer_.width(); }
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &writer_); }
    // Points left below the cursor. y_ counts from the top of the printable area, because the page
    // layout already takes off the margins.
    double room() const { return writer_.height() - y_; }
    QPainter& painter() { return painter_; }
    // A reference, so the grid and the legend, which draw straight through the painter, can move
    // the cursor past what they drew.
    double& y() { return y_; }

    void newPage() {
        writer_.newPage();
        y_ = 0;
    }
    // Makes room for a block of the height, on a new page when it does not fit on this one.
    void need(double height) {
        // At the top of a page (y_ 0) no new page is begun. A block taller than a page is then
        // drawn there and runs off the bottom, rather than starting blank page after blank page.
        if (y_ > 0 && height > room()) {
            newPage();
        }
    }
    void line(const QString& text, const QFont& font) {
        const QFontMetricsF metrics = this->metrics(font);
        need(metrics.height());
        painter_.setFont(font);
        painter_.drawText(QRectF(0, y_, width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        // The text box is one font height tall, but the cursor moves by the line spacing, which
        // includes the leading between lines.
        y_ += metrics.lineSpacing();
    }
    void space(double height) { y_ += height; }

    // Cells in columns of the widths given; bold for a heading row. Numbers stand right.
    void row(const QStringList& cells, const std::vector<double>& widths, bool heading) {
        const QFont font = PrintFont(kTableText, heading);
        const QFontMetricsF metrics = this->metrics(font);
        // The row is 1.4 times the font height, which leaves space around the text above the grey
        // rule.
        const double height = metrics.height() * 1.4;
        need(height);
        painter_.setFont(font);
        double x = 0;
        // The loop stops at whichever is shorter, cells or widths. Extra cells are dropped, and
        // missing cells leave their columns blank.
        for (int column = 0; column < cells.size() && column < int(widths.size()); ++column) {
            const Qt::Alignment align = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
            // 8 points are kept back from each column so its text does not touch the next one.
            // Text too long for that width ends in an ellipsis.
            painter_.drawText(
                QRectF(x, y_, widths[column] - 8, height), align | Qt::AlignVCenter,
                metrics.elidedText(cells[column], Qt::ElideRight, widths[column] - 8));
            x += widths[column];
        }
        // The grey pen is saved and restored so it does not carry over into the text of later
        // rows.
        painter_.save();
        painter_.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0.5));
        // The rule ends at x, the right edge of the last column drawn.
        painter_.drawLine(QPointF(0, y_ + height), QPointF(x, y_ + height));
        painter_.restore();
        y_ += height;
    }

  private:
    WriteCheckedDevice checked_;
    QPdfWriter writer_;
    QPainter painter_;
    double y_ = 0;
};

// Each column as wide as its widest cell (the heading in bold), the first column narrowed to what
// the others leave where the page is too narrow for all.
std::vector<double> ColumnWidths(const PdfPages& pages, const QStringList& columns,
                                 const std::vector<QStringList>& rows) {
    // Headings are measured in bold because row() draws a heading row in bold.
    const QFontMetricsF heading = pages.metrics(PrintFont(kTableText, true));
    const QFontMetricsF body = pages.metrics(PrintFont(kTableText));
    std::vector<double> widths;
    for (int column = 0; column < columns.size(); ++column) {
        double widest = heading.horizontalAdvance(columns[column]);
        for (const QStringList& row : rows) {
            if (column < row.size()) {
                widest = std::max(widest, body.horizontalAdvance(row[column]));
            }
        }
        // The gap covers the 8 points row() keeps back from each column, so the widest cell still
        // fits.
        widths.push_back(widest + kColumnGap);
    }
    double others = 0;
    for (std::size_t column = 1; column < widths.size(); ++column) {
        others += widths[column];
    }
    // Only the first column is narrowed, never below a fifth of the page. For example, with a page
    // 523 wide, other columns of 400 and a first column of 200, the total 600 is too wide, so the
    // first becomes max(104.6, 123) = 123. Because of that floor, very wide other columns can
    // still overflow the page.
    if (!widths.empty() && widths[0] + others > pages.width()) {
        widths[0] = std::max(pages.width() * 0.2, pages.width() - others);
    }
    return widths;
}

void DrawGrid(PdfPages& pages, const OperationProgress& progress) {
    const int firstRow = FactGrid::FirstRow(progress.operation);
    // The width is divided by one more than the grid size to leave room for the column of row
    // numbers. Cells are never larger than kLargestCell.
    const double side = std::min(kLargestCell, pages.width() / (kGridSize + 1));
    // Rows before firstRow are not printed. Row firstRow is drawn directly under the heading row.
    const int rows = kGridSize - firstRow;
    // The whole grid plus its heading row is asked for at once, so a grid is never split across
    // two pages.
    pages.need(side * (rows + 1));
    QPainter& painter = pages.painter();
    const double top = pages.y();
    painter.setFont(PrintFont(9, true));
    painter.drawText(QRectF(0, top, side, side), Qt::AlignCenter, SchoolSign(progress.operation));
    for (int column = 0; column < kGridSize; ++column) {
        painter.drawText(QRectF(side * (column + 1), top, side, side), Qt::AlignCenter,
                         SchoolNumber(column));
    }
    for (int row = firstRow; row < kGridSize; ++row) {
        const double y = top + side * (row - firstRow + 1);
        painter.setFont(PrintFont(9, true));
        painter.drawText(QRectF(0, y, side, side), Qt::AlignCenter, SchoolNumber(row));
        for (int column = 0; column < kGridSize; ++column) {
            const QRectF cell(side * (column + 1), y, side, side);
            // Insetting each cell by 0.75 on every side leaves a 1.5-point gap between
            // neighbouring cells.
            PaintStanding(painter, cell.adjusted(0.75, 0.75, -0.75, -0.75),
                          progress.grid[row][column].standing);
        }
    }
    pages.y() = top + side * (rows + 1);
}

void DrawLegend(PdfPages& pages) {
    const QFont font = PrintFont(10);
    const QFontMetricsF metrics = pages.metrics(font);
    pages.need(kLegendSwatch * 2);
    QPainter& painter = pages.painter();
    painter.setFont(font);
    double x = 0;
    // The swatch starts half a swatch below the cursor. Each text box runs from one swatch above
    // it to two below, so the text's centre lines up with the swatch's centre.
    const double y = pages.y() + kLegendSwatch / 2;
    for (const FactStanding standing :
         {FactStanding::kNotYet, FactStanding::kLearning, FactStanding::kKnown}) {
        PaintStanding(painter, QRectF(x, y, kLegendSwatch, kLegendSwatch), standing);
        x += kLegendSwatch * 1.5;
        const QString text = StandingLegend(standing);
        painter.drawText(QRectF(x, y - kLegendSwatch, pages.width() - x, kLegendSwatch * 3),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        // The legend items go on one line without wrapping, two swatch widths apart after each
        // text.
        x += metrics.horizontalAdvance(text) + kLegendSwatch * 2;
    }
    pages.y() += kLegendSwatch * 2;
}

void DrawPupilPart(PdfPages& pages, const PupilProgressSheet& sheet,
                   const PupilProgressSheet::Part& part) {
    // The name and date line are repeated on each part, because DrawPupilSheet starts every part
    // after the first on a new page.
    pages.line(sheet.name, PrintFont(16, true));
    pages.line(sheet.dateLine, PrintFont(10));
    pages.line(OperationName(part.progress.operation), PrintFont(13, true));
    pages.line(part.summary, PrintFont(10));
    pages.space(6);
    DrawGrid(pages, part.progress);
    pages.space(6);
    DrawLegend(pages);
    if (part.progress.beyond.empty()) {
        return;
    }
    pages.space(6);
    pages.line(QCoreApplication::translate("ProgressWindow", "Problems with larger numbers"),
               PrintFont(11, true));
    const QStringList columns = LargerProblemColumns();
    std::vector<QStringList> rows;
    for (const FactState& fact : part.progress.beyond) {
        rows.push_back(LargerProblemCells(fact));
    }
    const std::vector<double> widths = ColumnWidths(pages, columns, rows);
    pages.row(columns, widths, true);
    for (const QStringList& row : rows) {
        // This check comes before row() so that, after the break, the heading row is repeated on
        // the new page. Left to itself, row()'s own break through need() would not repeat the
        // heading.
        if (pages.room() < kLargestCell) {
            pages.newPage();
            pages.row(columns, widths, true);
        }
        pages.row(row, widths, false);
    }
}

// Nothing is drawn unless the painter started. The result comes from end(), so a short write
// anywhere fails the whole document.
bool Write(QIODevice& device, const std::function<void(PdfPages&)>& draw) {
    PdfPages pages(device);
    if (!pages.begin()) {
        return false;
    }
    draw(pages);
    return pages.end();
}

SaveResult Save(const QString& filePath, const std::function<void(PdfPages&)>& draw) {
    return SaveFile(filePath, [&draw](QIODevice& device) { return Write(device, draw); });
}

void DrawPupilSheet(PdfPages& pages, const PupilProgressSheet& sheet) {
    // Every part after the first starts a new page, so each operation's grid begins at the top of
    // a page.
    for (std::size_t part = 0; part < sheet.parts.size(); ++part) {
        if (part > 0) {
            pages.newPage();
        }
        DrawPupilPart(pages, sheet, sheet.parts[part]);
    }
}

void DrawClassSheet(PdfPages& pages, const ClassSheet& sheet) {
    pages.line(sheet.title, PrintFont(16, true));
    pages.line(sheet.dateLine, PrintFont(10));
    pages.space(6);
    const std::vector<double> widths = ColumnWidths(pages, sheet.columns, sheet.rows);
    pages.row(sheet.columns, widths, true);
    for (const QStringList& row : sheet.rows) {
        // This uses the same page break as the larger-problems table: below kLargestCell of room,
        // start a new page and repeat the heading row.
        if (pages.room() < kLargestCell) {
            pages.newPage();
            pages.row(sheet.columns, widths, true);
        }
        pages.row(row, widths, false);
    }
}

}  // namespace

bool WritePupilProgressPdf(QIODevice& device, const PupilProgressSheet& sheet) {
    return Write(device, [&sheet](PdfPages& pages) { DrawPupilSheet(pages, sheet); });
}

bool WriteClassSheetPdf(QIODevice& device, const ClassSheet& sheet) {
    return Write(device, [&sheet](PdfPages& pages) { DrawClassSheet(pages, sheet); });
}

// The Save functions hand the same drawing to SaveFile, which gets Write's result through the
// device callback.
SaveResult SavePupilProgressPdf(const QString& filePath, const PupilProgressSheet& sheet) {
    return Save(filePath, [&sheet](PdfPages& pages) { DrawPupilSheet(pages, sheet); });
}

SaveResult SaveClassSheetPdf(const QString& filePath, const ClassSheet& sheet) {
    return Save(filePath, [&sheet](PdfPages& pages) { DrawClassSheet(pages, sheet); });
}

}  // namespace tallimo
