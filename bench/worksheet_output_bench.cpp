// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the worksheet outputs through the program's own code: the worksheet text file written
// to disk, the printed worksheet rendered by a PDF printer, and the worksheet saved as a PDF file
// (the save dialog's), each without and with its answer key, for the default plan (2 in every
// cell, 24 problems) and for 1000 in every cell (12,000 problems); the 12,000 problems also laid
// out in four columns as sums in columns; and the preview of the default plan opened from the
// real main window. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "app/program.h"
#include "generation/build_yield.h"
#include "run_benchmarks.h"
#include "worksheet/composer.h"
#include "worksheet/pdf_worksheet.h"
#include "worksheet/preview_command.h"
#include "worksheet/printed_worksheet.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_file_path.h"

namespace {

using namespace tallimo;

PlanCellText EveryCell(const char* count) {
    return [count](int) { return std::string(count); };
}

// Pages of a PDF as pdfinfo counts them, or 0 without pdfinfo.
int PdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0) {
        return 0;
    }
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The worksheet file, and with the key its answers file beside it (bytes of both together).
void SaveFile(benchmark::State& state, const char* count, bool answerKey) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worksheet.txt"));
    const PlanCellText cells = EveryCell(count);
    NoYield yield;
    for (auto _ : state) {
        const bool saved = answerKey ? SaveWorksheetWithAnswers(path, cells, yield).saved()
                                     : SaveWorksheetFile(path, cells, yield).saved();
        if (!saved) {
            state.SkipWithError("the worksheet file could not be written");
            break;
        }
    }
    state.counters["problems"] = 12 * std::stoi(count);
    state.counters["bytes"] = static_cast<double>(
        QFileInfo(path).size() + (answerKey ? QFileInfo(AnswersFilePath(path)).size() : 0));
}

void PrintToPdf(benchmark::State& state, const char* count, bool answerKey) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worksheet.pdf"));
    const PlanCellText cells = EveryCell(count);
    const QPixmap heading(QStringLiteral(":/heading.png"));
    ComposerState composer;
    NoYield yield;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrintWorksheet(
            &printer, heading,
            [&](WorksheetSink& sink) { return GeneratePrintable(composer, cells, sink, yield); },
            answerKey);
    }
    state.counters["problems"] = 12 * std::stoi(count);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["pages"] = PdfPages(path);
}

void SavePdfFile(benchmark::State& state, const char* count, bool answerKey,
                 const WorksheetPage& page = {}) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worksheet.pdf"));
    const PlanCellText cells = EveryCell(count);
    const QPixmap heading(QStringLiteral(":/heading.png"));
    NoYield yield;
    for (auto _ : state) {
        if (!SavePdfWorksheetFile(path, heading, cells, yield, answerKey, page)) {
            state.SkipWithError("the PDF file could not be written");
            break;
        }
    }
    state.counters["problems"] = 12 * std::stoi(count);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    state.counters["pages"] = PdfPages(path);
}

// Four columns of sums in columns, the page most work goes into.
WorksheetPage FourColumnsOfSums() {
    WorksheetPage page;
    page.columns = 4;
    page.stacked = true;
    page.numbered = true;
    page.nameLine = true;
    return page;
}

// From a click on "Preview" to its pages drawn, and closing it again.
void OpenPreview(benchmark::State& state) {
    Program program;
    program.show();
    Form1& form = program.form1();
    form.control<QPushButton>(QStringLiteral("Command2"))->click();
    auto* preview = form.control<QPushButton>(QStringLiteral("Command14"));
    int pages = 0;
    for (auto _ : state) {
        preview->click();
        QPrintPreviewDialog* dialog = program.previewCommand().dialog();
        if (dialog == nullptr) {
            state.SkipWithError("the preview did not open");
            break;
        }
        QCoreApplication::processEvents();
        pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        state.PauseTiming();
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

BENCHMARK_CAPTURE(SaveFile, DefaultWorksheet, "2", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFile, TwelveThousandProblems, "1000", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFile, DefaultWorksheetWithKey, "2", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFile, TwelveThousandProblemsWithKey, "1000", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, DefaultWorksheet, "2", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, TwelveThousandProblems, "1000", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, DefaultWorksheetWithKey, "2", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, TwelveThousandProblemsWithKey, "1000", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SavePdfFile, DefaultWorksheet, "2", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SavePdfFile, TwelveThousandProblems, "1000", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SavePdfFile, DefaultWorksheetWithKey, "2", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SavePdfFile, TwelveThousandSumsInFourColumnsWithKey, "1000", true,
                  FourColumnsOfSums())
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPreview)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SavePdfFile, TwelveThousandProblemsWithKey, "1000", true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tallimo::bench::DrawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    return tallimo::bench::RunBenchmarks(argc, argv);
}
