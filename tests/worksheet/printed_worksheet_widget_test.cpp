// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet, printed to PDF files and read back with pdftotext.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <string>

#include "pdf_printing.h"
#include "support/scripted_random.h"
#include "worksheet/composer.h"
#include "worksheet/form2.h"
#include "worksheet/printed_worksheet.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::PdfPrinterAt;
using testing::PrintedLines;
using testing::PrintedPages;

// Matches one problem line as pdftotext reads it back: the first number, a space, one of the four
// signs in group 2, the second number, and " = .....". For example, "56 * 8 = ....." matches with
// group 2 "*". Signs depends on that group number.
const QRegularExpression kProblemLine(QStringLiteral(R"(^(\d+) ([-+*/]) (\d+) = \.\.\.\.\.$)"));

// The lambda captures the array by value, so the PlanCellText it returns outlives the argument.
// Callers may ask only for indexes 0 to 11. Cell i holds the count for operation i mod 4: in the
// 200-problem plan, cells 0, 4 and 8 give 17 + 17 + 17 = 51 additions and cells 3, 7 and 11 give
// 48 divisions.
PlanCellText Cells(std::array<const char*, 12> texts) {
    return [texts](int index) { return std::string(texts[index]); };
}

// The operator signs of the printed problem lines, in order.
QString Signs(const QStringList& lines) {
    QString signs;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = kProblemLine.match(line);
        // A line that does not match fails here. Its captured(2) is then an empty string, so the
        // sign string also comes out short and the caller's comparison fails too.
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        signs += match.captured(2);
    }
    return signs;
}

// Counts the images in a PDF from the output of pdfimages -list. Two heading lines and n image
// lines hold n + 1 newlines once trimmed, so subtracting one gives n: a heading picture alone
// gives 3 lines, 2 newlines, and a result of 1. If pdfimages cannot run, the output is empty and
// the result is -1.
int ImagesIn(const QString& pdfPath) {
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath});
    pdfimages.waitForFinished(30000);
    // Two heading lines, then one line per image.
    return static_cast<int>(QString::fromUtf8(pdfimages.readAllStandardOutput())
                                .trimmed()
                                .count(QLatin1Char('\n'))) -
           1;
}

class PrintedWorksheet : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Every test starts from a fresh composer state, so no plan or random state from an
        // earlier test shapes its problems.
        TheComposerState() = ComposerState{};
    }
    // Prints the plan as the program does and returns the PDF's path.
    QString Print(const PlanCellText& cells, bool answerKey = false) {
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        // PdfPrinterAt returns a printer factory, and the trailing () builds the printer at once.
        // Every Print writes the same file name, so each call replaces the last PDF.
        const std::unique_ptr<QPrinter> printer = PdfPrinterAt(path, &jobs)();
        // The problems are generated only inside PrintWorksheet, through this callback and the
        // sink it is given, so each Print composes the plan afresh from the shared composer state.
        PrintWorksheet(
            printer.get(), form2.heading(),
            [&](WorksheetSink& sink) {
                return GeneratePrintable(TheComposerState(), cells, sink, yield);
            },
            answerKey);
        return path;
    }

    QTemporaryDir folder;
    Form2 form2;
    CountingYield yield;
    int jobs = 0;
};

TEST_F(PrintedWorksheet, TheDefaultPlanPrintsTheHeadingAnd24ProblemLines) {
    ASSERT_FALSE(form2.heading().isNull());
    EXPECT_EQ(form2.heading().size(), QSize(197, 52));
    // Every cell set to 2 gives 24 problems, six for each operation, in the order the signs below
    // show.
    const QString pdf = Print([](int) { return std::string("2"); });

    const QList<QStringList> pages = PrintedPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(Signs(pages[0]), "++++++------******//////");
    EXPECT_EQ(ImagesIn(pdf), 1);  // the heading is a picture, not text
}

TEST_F(PrintedWorksheet, TheLinesAreThePrinterSinksLines) {
    testing::ScriptedRandom script;
    testing::FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    // The cells below ask for one multiplication (cell 6) and one division (cell 3). The scripted
    // draws are consumed in this order, and both printed lines come out on 56 and 8.
    script.Then(56, 99).Then(8, 9).Then(63, 80).Then(9, 50);  // 56 / 8 left over comes out even
    const QString pdf = Print(Cells({"0", "0", "0", "1", "0", "0", "1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(PrintedLines(pdf), (QStringList{"56 * 8 = .....", "56 / 8 = ....."}));
}

TEST_F(PrintedWorksheet, LinesPastThePageBottomContinueOnTheNextPageNoneLost) {
    // 200 problems: 51 additions, 51 subtractions, 50 multiplications, 48 divisions.
    const PlanCellText cells =
        Cells({"17", "17", "17", "16", "17", "17", "17", "16", "17", "17", "16", "16"});
    const QList<QStringList> pages = PrintedPages(Print(cells));
    ASSERT_GE(pages.size(), 3);
    QStringList all;
    for (const QStringList& page : pages) {
        // Each page must carry more than 20 lines, so no page is left nearly empty after a break.
        EXPECT_GT(page.size(), 20);
        all << page;
    }
    ASSERT_EQ(all.size(), 200) << all.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Signs(all),
              QString(51, '+') + QString(51, '-') + QString(50, '*') + QString(48, '/'));
}

TEST_F(PrintedWorksheet, WithTheKeyTheAnswersFollowOnNewPagesEachRightForItsProblem) {
    const struct {
        const char* plan;
        PlanCellText cells;
        qsizetype problems;
    } cases[] = {
        {"default", Cells({"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"}), 24},
        {"200 problems",
         Cells({"17", "17", "17", "16", "17", "17", "17", "16", "17", "17", "16", "16"}), 200},
        {"none", Cells({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        const QList<QStringList> pages = PrintedPages(Print(c.cells, true));
        // AnswerKeyFaults reports nothing, an empty string, when every answer fits its problem.
        EXPECT_EQ(testing::AnswerKeyFaults(pages, c.problems), "");
        if (c.problems == 0) {
            EXPECT_EQ(pages, (QList<QStringList>{{"Answers"}}));  // the picture is no text
            continue;
        }
        // The answer pages break where the problem pages do, "Answers" standing for the picture.
        const qsizetype problemPages = pages.size() / 2;
        ASSERT_EQ(pages.size(), 2 * problemPages);
        for (qsizetype i = 0; i < problemPages; ++i) {
            EXPECT_EQ(pages[problemPages + i].size(), pages[i].size() + (i == 0 ? 1 : 0)) << i;
        }
    }
}

TEST_F(PrintedWorksheet, TheAnswerHeadingIsInTheSameFontInBold) {
    const QString pdf = Print([](int) { return std::string("1"); }, true);
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(pdffonts.waitForFinished(30000));
    const QString fonts = QString::fromUtf8(pdffonts.readAllStandardOutput());
    // Arial is Liberation Sans on this system; the problems in its regular face, "Answers" bold.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("LiberationSans\\s"))))
        << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
}

TEST_F(PrintedWorksheet, NoPrinterOrOneThatCannotStartPrintsNothingAndGoesOn) {
    int compositions = 0;
    bool composed = true;
    const auto compose = [&](WorksheetSink& sink) {
        ++compositions;
        composed = GeneratePrintable(
            TheComposerState(), [](int) { return std::string("2"); }, sink, yield);
        return composed;
    };
    // With no printer, compose still runs exactly once, and its first WriteProblem already reports
    // failure.
    PrintWorksheet(nullptr, form2.heading(), compose);
    EXPECT_EQ(compositions, 1);
    EXPECT_FALSE(composed);  // the first line found no printer and the rest was dropped

    // The subfolder does not exist, so the PDF file cannot be opened and no print job can start.
    const QString unreachable = folder.filePath(QStringLiteral("missing/printed.pdf"));
    const std::unique_ptr<QPrinter> printer = PdfPrinterAt(unreachable, &jobs)();
    PrintWorksheet(printer.get(), form2.heading(), compose);
    EXPECT_EQ(compositions, 2);
    EXPECT_FALSE(composed);
    EXPECT_FALSE(QFileInfo::exists(unreachable));
}

}  // namespace
}  // namespace tallimo
