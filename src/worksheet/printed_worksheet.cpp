// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/printed_worksheet.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "generation/build_yield.h"
#include "generation/problem_notation.h"
#include "language/school_notation.h"
#include "worksheet/answer_key.h"
#include "worksheet/laid_out_sheet.h"
#include "worksheet/printer_line_sink.h"
#include "worksheet/recorded_worksheet.h"
#include "worksheet/worksheet_page_painter.h"

namespace tallimo {

namespace {

constexpr int kEmptyLinesBelowHeading = 5;

// Prints what draw puts on the begun pages; a composition cancelled because the program is ending
// throws the job away.
void PrintPages(QPrinter* printer, const QPixmap& heading, const WorksheetPage& page,
                const std::function<bool(WorksheetPagePainter&)>& draw) {
    if (printer != nullptr) {
        if (const auto paper = ChosenPaper(page)) {
            printer->setPageSize(QPageSize(*paper));
        }
    }
    WorksheetPagePainter pages(printer, page);
    pages.begin(heading);
    try {
        draw(pages);
    } catch (const BuildCancelled&) {
        if (pages.isActive()) {
            printer->abort();
            pages.end();
        }
        throw;
    }
    pages.end();
}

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

bool DrawWorksheetPages(WorksheetPagePainter& pages, const PrintableComposer& composeLines,
                        bool answerKey) {
    if (!pages.page().isStandard()) {
        // How many columns fit, and how many problems the name line counts, is known only once
        // every problem is drawn.
        if (!pages.isActive()) {
            return false;
        }
        RecordingSink recorded;
        const bool composed = composeLines(recorded);
        return pages.drawLaidOut(recorded.entries(), answerKey) && composed;
    }
    PrinterLineSink sink(pages);
    PrintableComposer compose = composeLines;
    if (pages.pupilName().isEmpty()) {
        for (int i = 0; i < kEmptyLinesBelowHeading; ++i) {
            sink.WriteLine({});
        }
    } else {
        // The name line counts the problems, so a pupil's sheet is composed before it is drawn.
        // The line takes the last empty line's place, clear of the heading picture.
        auto recorded = std::make_shared<RecordingSink>();
        const bool composed = composeLines(*recorded);
        for (int i = 0; i + 1 < kEmptyLinesBelowHeading; ++i) {
            sink.WriteLine({});
        }
        const auto& entries = recorded->entries();
        const auto problems = std::count_if(entries.begin(), entries.end(),
                                            [](const SheetEntry& entry) { return entry.problem; });
        const QString nameLine = PupilNameLineText(pages.pupilName(), static_cast<int>(problems));
        if (!sink.WriteLine(nameLine.toStdString())) {
            return false;
        }
        compose = [recorded, composed](WorksheetSink& target) {
            return Replay(recorded->entries(), target) && composed;
        };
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
    const ProblemNotation notation = SchoolNotation();
    for (const std::string& line : answers.lines()) {
        if (!sink.WriteLine(WrittenLine(line, notation))) {
            return false;
        }
    }
    return true;
}

bool DrawPupilWorksheets(WorksheetPagePainter& pages, const std::vector<NamedComposer>& sheets,
                         bool answerKey) {
    bool first = true;
    for (const NamedComposer& sheet : sheets) {
        if (!first && !pages.beginNextSheet()) {
            return false;
        }
        first = false;
        pages.setPupilName(sheet.pupilName);
        if (!DrawWorksheetPages(pages, sheet.compose, answerKey)) {
            return false;
        }
    }
    return true;
}

void PrintWorksheet(QPrinter* printer, const QPixmap& heading, const PrintableComposer& compose,
                    bool answerKey, const WorksheetPage& page) {
    PrintPages(printer, heading, page, [&](WorksheetPagePainter& pages) {
        return DrawWorksheetPages(pages, compose, answerKey);
    });
}

void PrintPupilWorksheets(QPrinter* printer, const QPixmap& heading,
                          const std::vector<NamedComposer>& sheets, bool answerKey,
                          const WorksheetPage& page) {
    PrintPages(printer, heading, PupilSheetsPage(page), [&](WorksheetPagePainter& pages) {
        return DrawPupilWorksheets(pages, sheets, answerKey);
    });
}

}  // namespace tallimo
