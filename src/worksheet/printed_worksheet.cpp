// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/printed_worksheet.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPrinter>

#include "generation/build_yield.h"
#include "worksheet/answer_key.h"
#include "worksheet/printer_line_sink.h"
#include "worksheet/worksheet_page_painter.h"

namespace tallimo {

namespace {

constexpr int kEmptyLinesBelowHeading = 5;

}  // namespace

bool DrawWorksheetPages(WorksheetPagePainter& pages, const PrintableComposer& compose,
                        bool answerKey) {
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
                    bool answerKey) {
    WorksheetPagePainter pages(printer);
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
