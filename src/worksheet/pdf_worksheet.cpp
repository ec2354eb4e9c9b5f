// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/pdf_worksheet.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>

#include "worksheet/file_save.h"
#include "worksheet/worksheet_page_painter.h"
#include "worksheet/write_checked_device.h"

namespace tallimo {

namespace {

// The margins the printing facility gives a PDF printer, so a PDF file's page is the printed one.
constexpr double kMarginPoints = 10;

}  // namespace

QPageSize::PageSizeId PdfPageSizeFor(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

bool WritePdfWorksheet(QIODevice& device, const QPixmap& heading, const PrintableComposer& compose,
                       bool answerKey, const WorksheetPage& page) {
    WriteCheckedDevice checked(device);
    bool drawn = false;
    {
        QPdfWriter writer(&checked);
        writer.setPageLayout(QPageLayout(
            QPageSize(ChosenPaper(page).value_or(PdfPageSizeFor(QLocale()))), QPageLayout::Portrait,
            QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
            QPageLayout::Point));
        // A worksheet with a title of its own is named by it in a PDF reader's window and list.
        writer.setTitle(page.title.empty() ? QCoreApplication::translate("Worksheet", "Math Test")
                                           : QString::fromStdString(page.title));
        writer.setCreator(QStringLiteral("Tallimo"));
        WorksheetPagePainter pages(&writer, page);
        if (!pages.begin(heading)) {
            return false;
        }
        drawn = DrawWorksheetPages(pages, compose, answerKey);
        pages.end();  // writes what is left of the document
    }
    return drawn && !checked.failed();
}

SaveResult SavePdfWorksheetFile(const QString& filePath, const QPixmap& heading,
                                const PlanCellText& cells, BuildYield& yield, bool answerKey,
                                const WorksheetPage& page) {
    const auto compose = [&](WorksheetSink& sink) {
        return Compose(TheComposerState(), cells, sink, yield);
    };
    return SaveFile(filePath, [&](QIODevice& device) {
        return WritePdfWorksheet(device, heading, compose, answerKey, page);
    });
}

}  // namespace tallimo
