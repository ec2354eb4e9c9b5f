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

namespace {

// Draws the pages draw puts on a PDF writer onto the device; false as WritePdfWorksheet.
bool WritePdf(QIODevice& device, const QPixmap& heading, const WorksheetPage& page,
              const std::function<bool(WorksheetPagePainter&)>& draw) {
    // checked stands between the writer and the device and notes any write the device does not
    // take whole; that note is read only at the end, once all drawing is over.
    WriteCheckedDevice checked(device);
    bool drawn = false;
    {
        // The writer and the page painter live in this inner scope, so they are gone before the
        // device's writes are judged below.
        QPdfWriter writer(&checked);
        // Paper the page description chooses comes first; without one, the locale decides, as in
        // PdfPageSizeFor; 10 points of margin on every side.
        writer.setPageLayout(QPageLayout(
            QPageSize(ChosenPaper(page).value_or(PdfPageSizeFor(QLocale()))), QPageLayout::Portrait,
            QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
            QPageLayout::Point));
        // A worksheet with a title of its own is named by it in a PDF reader's window and list.
        writer.setTitle(page.title.empty() ? QCoreApplication::translate("Worksheet", "Math Test")
                                           : QString::fromStdString(page.title));
        writer.setCreator(QStringLiteral("Tallimo"));
        WorksheetPagePainter pages(&writer, page);
        // When the page painter cannot begin, nothing is drawn and the result is false whatever
        // the device did.
        if (!pages.begin(heading)) {
            return false;
        }
        // draw's own verdict is kept, and end is still called after a false one so the document is
        // closed either way.
        drawn = draw(pages);
        pages.end();  // writes what is left of the document
    }
    // Both must hold: the drawing ran to its end and the device took every byte it was given.
    return drawn && !checked.failed();
}

}  // namespace

bool WritePdfWorksheet(QIODevice& device, const QPixmap& heading, const PrintableComposer& compose,
                       bool answerKey, const WorksheetPage& page) {
    return WritePdf(device, heading, page, [&](WorksheetPagePainter& pages) {
        return DrawWorksheetPages(pages, compose, answerKey);
    });
}

bool WritePupilPdfWorksheets(QIODevice& device, const QPixmap& heading,
                             const std::vector<NamedComposer>& sheets, bool answerKey,
                             const WorksheetPage& page) {
    // The pupils' sheets are drawn with the page description PupilSheetsPage makes from page, not
    // with page as given.
    return WritePdf(device, heading, PupilSheetsPage(page), [&](WorksheetPagePainter& pages) {
        return DrawPupilWorksheets(pages, sheets, answerKey);
    });
}

SaveResult SavePdfWorksheetFile(const QString& filePath, const QPixmap& heading,
                                const PlanCellText& cells, BuildYield& yield, bool answerKey,
                                const WorksheetPage& page) {
    // cells and yield are captured by reference; compose runs only inside SaveFile, while they
    // still live.
    const auto compose = [&](WorksheetSink& sink) {
        return Compose(TheComposerState(), cells, sink, yield);
    };
    return SaveFile(filePath, [&](QIODevice& device) {
        return WritePdfWorksheet(device, heading, compose, answerKey, page);
    });
}

SaveResult SavePupilPdfWorksheets(const QString& filePath, const QPixmap& heading,
                                  const std::vector<PupilSheet>& sheets, const PlanCellText& cells,
                                  BuildYield& yield, bool answerKey, const WorksheetPage& page) {
    std::vector<NamedComposer> composers;
    composers.reserve(sheets.size());
    for (const PupilSheet& sheet : sheets) {
        composers.push_back(
            {QString::fromStdString(sheet.name), [&cells, &yield, &sheet](WorksheetSink& sink) {
                 // The shared composer state is fetched on each call, so each pupil's composition
                 // uses its levels as they stand when that sheet is drawn.
                 ComposerState& state = TheComposerState();
                 return Compose(state, cells, sink, yield,
                                PupilSectionChoice(sheet.facts, sheet.today, state.levels));
             }});
    }
    return SaveFile(filePath, [&](QIODevice& device) {
        return WritePupilPdfWorksheets(device, heading, composers, answerKey, page);
    });
}

}  // namespace tallimo
