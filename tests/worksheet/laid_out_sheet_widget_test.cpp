// SPDX-License-Identifier: GPL-3.0-or-later
// The laid-out worksheet page measured in its real print on a PDF page, without painting: for
// every number of columns, size of print, room to write, sums in columns, title and name line,
// everything stands inside margins of at least 12 mm, no cell runs past its column or over
// another or over two pages, in reading order, and a sheet too wide for its columns takes fewer.
#include "worksheet/laid_out_sheet.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <cmath>
#include <string>
#include <vector>

#include "support/layout_check.h"
#include "support/scripted_random.h"
#include "text/number_text.h"
#include "worksheet/form2.h"

namespace tallimo {
namespace {

// The problems of a plan with `count` in every cell, drawn from a fixed seed.
std::vector<SheetEntry> ComposedEntries(const char* count) {
    testing::ScriptedRandom draws(11);
    ScopedRandomSource useDraws(draws);
    testing::FixedSeedClock clock;
    ScopedSeedClock useClock(clock);
    ComposerState state;
    testing::CountingYield yield;
    RecordingSink recorded;
    Compose(
        state, [count](int) { return std::string(count); }, recorded, yield);
    return recorded.entries();
}

std::vector<SheetEntry> EntriesOf(const std::vector<SheetProblem>& problems) {
    std::vector<SheetEntry> entries;
    for (const SheetProblem& problem : problems) {
        entries.push_back({problem, DecimalText(problem.first) + SignFor(problem.operation, true) +
                                        DecimalText(problem.second) + " = ....."});
    }
    return entries;
}

// A PDF page as the save dialog's PDF files have it: A4, 10 points of margin.
class PdfPage {
  public:
    PdfPage() : writer_(&buffer_) {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    }
    QPdfWriter& device() { return writer_; }

  private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

// Empty when the sheet keeps every rule on the device; otherwise the first rule broken.
std::string SheetFaults(QPagedPaintDevice& device, const LaidOutSheet& sheet) {
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRect printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const int twelveMillimetres = static_cast<int>(std::floor(12 / 25.4 * device.logicalDpiX()));
    // The frame in the paper's own coordinates.
    const QRect onPaper = sheet.frame.translated(printable.topLeft() - full.topLeft());
    if (onPaper.left() < twelveMillimetres || onPaper.top() < twelveMillimetres ||
        full.width() - 1 - onPaper.right() < twelveMillimetres ||
        full.height() - 1 - onPaper.bottom() < twelveMillimetres) {
        return "a margin is narrower than 12 mm";
    }
    if (!sheet.frame.contains(sheet.heading)) {
        return "the heading runs past the margins";
    }
    int top = sheet.heading.bottom() + 1;
    if (!sheet.nameLine.isNull()) {
        if (!sheet.frame.contains(sheet.nameLine) || sheet.nameLine.top() < top) {
            return "the name line runs past the margins or into the heading";
        }
        top = sheet.nameLine.bottom() + 1;
    }
    const SheetFrame frame{sheet.frame.width(), sheet.frame.height(), top - sheet.frame.top(), 0};
    const std::string problems = testing::LayoutFaults(frame, sheet.problemSizes, sheet.problems);
    if (!problems.empty()) {
        return "problems: " + problems;
    }
    if (sheet.answerSizes.empty()) {
        return {};
    }
    if (sheet.answers.columns != sheet.problems.columns) {
        return "the answers are not in the problems' columns";
    }
    const SheetFrame answerFrame{sheet.frame.width(), sheet.frame.height(),
                                 sheet.answersHeading.bottom() + 1 - sheet.frame.top(), 0};
    const std::string answers =
        testing::LayoutFaults(answerFrame, sheet.answerSizes, sheet.answers);
    return answers.empty() ? std::string() : "answers: " + answers;
}

TEST(LaidOutSheet, EveryPageSettingKeepsThePageInItsMarginsAndTheCellsApart) {
    const std::vector<SheetEntry> entries = ComposedEntries("10");
    ASSERT_EQ(entries.size(), 120u);
    Form2 form2;
    PdfPage pdf;
    struct Variant {
        const char* what;
        WorksheetPage page;
    };
    std::vector<Variant> variants;
    for (const int columns : {1, 2, 3, 4}) {
        for (const int points : WorksheetPage::kFontSizes) {
            WorksheetPage page;
            page.columns = columns;
            page.fontPoints = points;
            variants.push_back({"lines", page});
            page.room = 3;
            page.stacked = true;
            page.numbered = true;
            variants.push_back({"widest room, sums in columns, numbered", page});
            page.room = 2;
            page.stacked = false;
            page.nameLine = true;
            page.title = "Class 3B: the 6 times table, and what comes before it, and what after";
            variants.push_back({"title and name line", page});
            page.title = "Klasse 3B: Multiplikationsaufgabensammlung";
            variants.push_back({"a title of one long word", page});
        }
    }
    for (const Variant& v : variants) {
        SCOPED_TRACE(std::string(v.what) + ", " + std::to_string(v.page.columns) + " columns at " +
                     std::to_string(v.page.fontPoints) + " pt");
        const LaidOutSheet sheet =
            LayOutSheetOn(pdf.device(), v.page, form2.heading(), entries, true);
        EXPECT_EQ(SheetFaults(pdf.device(), sheet), "");
        EXPECT_LE(sheet.problems.columns, v.page.columns);
        // The standard levels' problems and answers, numbered, fit four columns at 12 pt.
        if (v.page.fontPoints == 12) {
            EXPECT_EQ(sheet.problems.columns, v.page.columns);
        }
    }
}

TEST(LaidOutSheet, FourDigitNumbersAtTheLargestPrintTakeFewerColumnsRatherThanClip) {
    const std::vector<SheetEntry> entries =
        EntriesOf({{1234, SheetOperation::kMultiplication, 5678},
                   {9876, SheetOperation::kAddition, 5432},
                   {8765, SheetOperation::kDivision, 5},
                   {7, SheetOperation::kSubtraction, 3}});
    Form2 form2;
    PdfPage pdf;
    WorksheetPage page;
    page.columns = 4;
    page.fontPoints = 24;
    page.numbered = true;
    const LaidOutSheet sheet = LayOutSheetOn(pdf.device(), page, form2.heading(), entries, true);
    EXPECT_LT(sheet.problems.columns, 4);
    EXPECT_GE(sheet.problems.columns, 1);
    EXPECT_EQ(SheetFaults(pdf.device(), sheet), "");
    // At the standard size the same problems keep their four columns; their answers, up to
    // eight digits long, take a column less, and the problems with them.
    page.fontPoints = 12;
    EXPECT_EQ(LayOutSheetOn(pdf.device(), page, form2.heading(), entries, false).problems.columns,
              4);
    EXPECT_EQ(LayOutSheetOn(pdf.device(), page, form2.heading(), entries, true).problems.columns,
              3);
}

TEST(LaidOutSheet, TheNameLineShrinksToFitAndCountsTheProblems) {
    const std::vector<SheetEntry> entries = ComposedEntries("2");
    PdfPage pdf;
    WorksheetPage page;
    page.nameLine = true;
    for (const int points : WorksheetPage::kFontSizes) {
        SCOPED_TRACE(points);
        page.fontPoints = points;
        const LaidOutSheet sheet = LayOutSheetOn(pdf.device(), page, QPixmap(), entries, false);
        EXPECT_FALSE(sheet.nameLine.isNull());
        EXPECT_TRUE(sheet.frame.contains(sheet.nameLine));
        EXPECT_TRUE(sheet.answerSizes.empty());
    }
}

}  // namespace
}  // namespace tallimo
