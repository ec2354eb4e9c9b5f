// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/printed_worksheet.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPrinter>

#include "generation/build_yield.h"
#include "worksheet/answer_key.h"
#include "worksheet/printer_line_sink.h"
#include "worksheet/recorded_worksheet.h"
#include "worksheet/worksheet_page_painter.h"

namespace tallimo {

namespace {

constexpr int kEmptyLinesBelowHeading = 5;

}  // namespace

std::optional<QPageSize::PageSizeId> ChosenPaper(const WorksheetPage& page) {
    switch (page.paper) {
        case PaperChoice::kA4:
            return QPageSize::A4;
        case PaperChoice::kLetter:
            return QPageSize::Letter;
        case PaperChoice::kLocale:
            break;
    }
    return std::nullopt;
}

bool DrawWorksheetPages(WorksheetPagePainter& pages, const PrintableComposer& compose,
                        bool answerKey) {
    if (!pages.page().isStandard()) {
        // How many columns fit, and how many problems the name line counts, is known only once
        // every problem is drawn.
        if (!pages.isActive()) {
            return false;
        }
        RecordingSink recorded;
        const bool composed = compose(recorded);
        return pages.drawLaidOut(recorded.entries(), answerKey) && composed;
    }
    PrinterLineSink sink(pages);
    for (int i = 0; i < kEmptyLinesBelowHeading; ++i) {
        sink.WriteLine({});
    }
    if (!answerKey) {
        return compose(sink);
    }
    LineListSink answers(sink.PrintIt());
    AnswerKeySink keyed(sink, answers);
    //: Heading of the answer page of a printed worksheet or PDF file
    const QString heading = QCoreApplication::translate("Worksheet", "Answers");
    if (!compose(keyed) || !pages.beginHeadedPage(heading)) {
        return false;
    }
    // The answer page is laid out as the first one: its lines start below the heading.
    for (int i = 0; i < kEmptyLinesBelowHeading; ++i) {
        sink.WriteLine({});
    }
    for (const std::string& line : answers.lines()) {
        if (!sink.WriteLine(line)) {
            return false;
        }
    }
    return true;
}

void PrintWorksheet(QPrinter* printer, const QPixmap& heading, const PrintableComposer& compose,
                    bool answerKey, const WorksheetPage& page) {
    if (printer != nullptr) {
        if (const auto paper = ChosenPaper(page)) {
            printer->setPageSize(QPageSize(*paper));
        }
    }
    WorksheetPagePainter pages(printer, page);
    pages.begin(heading);
    try {
        DrawWorksheetPages(pages, compose, answerKey);
    } catch (const BuildCancelled&) {
        if (pages.isActive()) {
            printer->abort();
            pages.end();
        }
        throw;
    }
    pages.end();
}

}  // namespace tallimo
