// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred worksheets through the real main window: plans typed, spun and left at their
// defaults, each saved through the save dialog and printed to a PDF file, every other one with its
// answer key, every written and printed line and answer checked, and the process's memory watched
// for growth after the warm-up.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <array>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "soak/process_memory.h"
#include "soak/soak_limits.h"
#include "support/temporary_home.h"
#include "support/worksheet_lines_check.h"
#include "text/number_text.h"
#include "window/message_box.h"
#include "window/up_down_control.h"
#include "worksheet/dialog.h"
#include "worksheet/folder_list.h"
#include "worksheet/generate_test.h"
#include "worksheet/pdf_printing.h"
#include "worksheet/plan_cell_rules.h"
#include "worksheet/worksheet_file_path.h"

namespace tallimo {
namespace {

using testing::ProcessMemory;
using testing::ReadProcessMemory;

// The plan is the worksheet index modulo the five plans, so each plan is met 20 times over the
// run.
constexpr int kWorksheets = 100;
// Memory is sampled once this many worksheets are done. Caches filled during the first ten
// worksheets therefore do not count against kAllowedGrowthKiB.
constexpr int kWarmUpWorksheets = 10;
// The number of plan cells on the form; cell() and spin() take indexes 0 to 11.
constexpr int kCells = 12;

// Checks the answers file's lines against the worksheet's problem lines (file signs): the same
// problem, then its answer. Empty when they are right, otherwise what is wrong.
std::string CheckAnswerLines(const QStringList& problems, const QStringList& answers) {
    // Two unsigned operands around one of + - x :, then " = " and a result that may be negative.
    // The expression is static, so it is compiled on the first call only.
    static const QRegularExpression shape(QStringLiteral("^(\\d+) ([-+x:]) (\\d+) = (-?\\d+)$"));
    if (answers.size() != problems.size()) {
        return std::to_string(answers.size()) + " answers for " + std::to_string(problems.size()) +
               " problems";
    }
    // Pairs are checked by index: answer i must begin with problem i followed by a blank, so any
    // shift between the two files is reported at the first misplaced line.
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QRegularExpressionMatch match = shape.match(answers[i]);
        if (!match.hasMatch() || !answers[i].startsWith(problems[i] + " ")) {
            return "\"" + answers[i].toStdString() + "\" does not answer \"" +
                   problems[i].toStdString() + "\"";
        }
        const long long first = match.captured(1).toLongLong();
        const long long second = match.captured(3).toLongLong();
        const long long given = match.captured(4).toLongLong();
        const char sign = match.captured(2).at(0).toLatin1();
        // Division is checked by multiplying back, so a truncated quotient is caught. For "13 : 4
        // = 3", 3 * 4 is 12, not 13, so the answer is reported as wrong.
        const bool right = sign == '+'   ? given == first + second
                           : sign == '-' ? given == first - second
                           : sign == 'x' ? given == first * second
                                         : given * second == first;
        if (!right) {
            return "\"" + answers[i].toStdString() + "\" is wrong";
        }
    }
    return {};
}

// Plans the soak goes through, in turn.
enum class Plan { Defaults, Spun, Typed, Long, DivisionsOnly, kCount };

// Twelve texts, one per cell: blanks, decimals, letters, signs and an empty text. Plan::Typed
// picks entry (worksheet + i) % 12, so each worksheet shifts which text lands in which cell.
const char* const kTypedCells[] = {" 3 ", "2.5", "3.5", "abc", "-1", "1 apples",
                                   ".5",  "",    "0",   "4",   "5 ", "-0"};

// What a cell shows once the text was typed into it key by key: the cell rules run after each
// key, so a blank typed at the end goes at once ("1 apples" shows as "1apples").
std::string ShownAfterTyping(const std::string& text) {
    std::string shown;
    // The rules are applied to each growing prefix, as they would be on each key, rather than once
    // to the whole text.
    for (const char key : text) {
        shown = ApplyCellRules(shown + key);
    }
    return shown;
}

class WorksheetSoak : public ::testing::Test {
  protected:
    // The sheets folder must exist before the save dialog is pointed at it. Showing the program
    // lets clicks and key events reach real, visible widgets.
    WorksheetSoak() {
        QDir(home_.path()).mkdir(QStringLiteral("sheets"));
        program_.show();
    }

    template <class T = QWidget>
    T* control(const QString& name) const {
        return form_.template control<T>(name);
    }
    QLineEdit* cell(int index) const {
        return control<QLineEdit>(QStringLiteral("Text2(%1)").arg(index));
    }
    UpDownControl* spin(int index) const {
        return control<UpDownControl>(QStringLiteral("UpDown1(%1)").arg(index));
    }
    // Ctrl+A and Backspace clear the cell through key events; the text is then sent one key at a
    // time. This is why expected values come from ShownAfterTyping and not from the raw text.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // Fills the plan the way the worksheet asks; returns what each cell should show after it.
    std::array<std::string, kCells> fillPlan(Plan plan, int worksheet) {
        std::array<std::string, kCells> shown;
        shown.fill("2");
        // "Create a test" shows the plan as the last worksheet left it; each starts from 2.
        for (int i = 0; i < kCells; ++i) {
            cell(i)->setText(QStringLiteral("2"));
        }
        for (int i = 0; i < kCells; ++i) {
            switch (plan) {
                case Plan::Defaults:
                    break;
                case Plan::Spun: {
                    // For worksheet 5 and cell 2: ups = 7 % 4 = 3 and downs = 2 % 3 = 2, so the
                    // cell is expected to show 2 + 3 - 2 = 3. The expected value is clamped at 0.
                    const int ups = (worksheet + i) % 4;
                    const int downs = i % 3;
                    for (int k = 0; k < ups; ++k) {
                        spin(i)->upArrow()->click();
                    }
                    for (int k = 0; k < downs; ++k) {
                        spin(i)->downArrow()->click();
                    }
                    shown[i] = std::to_string(std::max(0, 2 + ups - downs));
                    break;
                }
                case Plan::Typed: {
                    const char* text = kTypedCells[(worksheet + i) % std::size(kTypedCells)];
                    type(cell(i), QString::fromLatin1(text));
                    shown[i] = ShownAfterTyping(text);
                    break;
                }
                case Plan::Long:
                    type(cell(i), QStringLiteral("40"));
                    shown[i] = "40";
                    break;
                case Plan::DivisionsOnly:
                    // Cells 3, 7 and 11 are set to 6; every other cell is set to 0.
                    shown[i] = i % 4 == 3 ? "6" : "0";
                    type(cell(i), QString::fromStdString(shown[i]));
                    break;
                // kCount only bounds the cycle; the plan is taken modulo it, so this case is never
                // chosen.
                case Plan::kCount:
                    break;
            }
        }
        return shown;
    }

    QStringList linesOf(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        // The file must end in CR LF, and its LF count must equal its CR LF count, so a bare LF
        // anywhere fails. The single marker line makes the later comparisons fail with a readable
        // message. A file that cannot be opened gives an empty list.
        if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n")) {
            return {QStringLiteral("(lines not ended by CR LF)")};
        }
        // Dropping the final CR LF keeps split from producing a trailing empty line. Latin-1 maps
        // each byte to one character.
        return QString::fromLatin1(bytes.chopped(2)).split(QStringLiteral("\r\n"));
    }
    static std::string bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    static std::vector<std::string> printedLines(const QString& pdf) {
        std::vector<std::string> lines;
        for (const QString& line : testing::PrintedLines(pdf)) {
            lines.push_back(line.toStdString());
        }
        return lines;
    }

    testing::TemporaryHome home_;
    // Members are initialised in declaration order. home_ comes first; sheets_ and pdf_ are
    // derived from it; program_'s printer seam then writes to pdf_ and counts into printJobs_. All
    // of these must stay declared above program_.
    QString sheets_ = home_.filePath(QStringLiteral("sheets"));
    QString pdf_ = home_.filePath(QStringLiteral("printed.pdf"));
    int printJobs_ = 0;
    QStringList messages_;
    // Declared before program_, so the handler is in place before the program is built and is
    // removed only after the program is destroyed.
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    Program program_{[this] {
        ProgramSeams seams;
        seams.printers = testing::PdfPrinterAt(pdf_, &printJobs_);
        return seams;
    }()};
    Form1& form_ = program_.form1();
};

TEST_F(WorksheetSoak, HundredWorksheetsSavedAndPrintedStaySoundAndMemoryFlat) {
    const auto began = std::chrono::steady_clock::now();
    // The total label is expected in the current locale's decimal separator.
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    ProcessMemory warmedUp;
    long problems = 0;
    for (int worksheet = 0; worksheet < kWorksheets; ++worksheet) {
        const Plan plan = static_cast<Plan>(worksheet % static_cast<int>(Plan::kCount));
        SCOPED_TRACE("worksheet " + std::to_string(worksheet));
        // On worksheets 9, 19, 29 and so on, the drill is visited before the worksheet form is
        // opened again.
        if (worksheet % 10 == 9) {
            control<QPushButton>(QStringLiteral("Command1"))->click();  // a visit to the drill
        }
        control<QPushButton>(QStringLiteral("Command2"))->click();
        const std::array<std::string, kCells> shown = fillPlan(plan, worksheet);
        std::array<int, kCells> counts{};
        double total = 0;
        for (int i = 0; i < kCells; ++i) {
            ASSERT_EQ(cell(i)->text().toStdString(), shown[i]) << "cell " << i;
            // A negative count from the shown text is treated as zero problems; problems sums
            // every count for the final report.
            counts[i] = std::max<int>(0, CountFromText(shown[i]));
            total += NumericValue(shown[i]);
            problems += counts[i];
        }
        ASSERT_EQ(control<QLabel>(QStringLiteral("Label9"))->text().toStdString(),
                  DecimalText(total, separator));

        control<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
        control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
        // Every other worksheet with its answer key; the five plans meet both.
        const bool answerKey = worksheet % 2 == 1;
        control<QCheckBox>(QStringLiteral("Check3"))->setChecked(answerKey);
        messages_.clear();
        // Each click must add exactly one print job. The form stays disabled while the save dialog
        // is open.
        control<QPushButton>(QStringLiteral("Command10"))->click();
        ASSERT_EQ(printJobs_, worksheet + 1);
        ASSERT_FALSE(form_.isEnabled());
        Dialog* dialog = program_.generateTest().dialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());

        ASSERT_TRUE(dialog->findChild<FolderList*>(QStringLiteral("Dir1"))->open(sheets_));
        const QString name = QStringLiteral("sheet%1.txt").arg(worksheet);
        // The name is padded with blanks, and the file is later looked for under the bare name, so
        // the dialog is expected to trim them.
        dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))
            ->setText(QStringLiteral("  ") + name + QStringLiteral(" "));
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        ASSERT_EQ(messages_, QStringList{QStringLiteral("File Created!")});
        ASSERT_TRUE(form_.isEnabled());
        // The dialog is deleted through a deferred delete; flushing these events lets dialog() be
        // checked for null right away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(program_.generateTest().dialog(), nullptr);

        const QString saved = QDir(sheets_).filePath(name);
        ASSERT_EQ(testing::CheckWorksheetFile(bytesOf(saved), counts), "");
        QStringList written = linesOf(saved);
        // The first line is dropped so that written holds only problem lines, matched one-to-one
        // against the answers.
        written.removeFirst();
        const QString answers = AnswersFilePath(saved);
        if (answerKey) {
            QStringList answered = linesOf(answers);
            ASSERT_FALSE(answered.isEmpty());
            ASSERT_EQ(answered.takeFirst(), QStringLiteral("Answers"));
            ASSERT_EQ(CheckAnswerLines(written, answered), "");
            // The answers file is removed each round, so the next worksheet, which has no key, can
            // check that none was written.
            ASSERT_TRUE(QFile::remove(answers));
            const QList<QStringList> pages = testing::PrintedPages(pdf_);
            ASSERT_EQ(testing::AnswerKeyFaults(pages, written.size()), "");
            std::vector<std::string> printed;
            for (const QStringList& page : pages) {
                // The pages before the "Answers" page hold the problems; the key pages are checked
                // separately by AnswerKeyFaults.
                if (page.first() == QStringLiteral("Answers")) {
                    break;
                }
                for (const QString& line : page) {
                    printed.push_back(line.toStdString());
                }
            }
            ASSERT_EQ(testing::CheckProblemLines(printed, counts, true), "");
        } else {
            ASSERT_FALSE(QFile::exists(answers));
            ASSERT_EQ(testing::CheckProblemLines(printedLines(pdf_), counts, true), "");
        }
        // Both files are removed each round, so every worksheet starts with an empty folder and a
        // fresh PDF.
        ASSERT_TRUE(QFile::remove(saved));
        ASSERT_TRUE(QFile::remove(pdf_));

        if (worksheet + 1 == kWarmUpWorksheets) {
            warmedUp = ReadProcessMemory();
        }
        if ((worksheet + 1) % 10 == 0) {
            std::cout << "after " << worksheet + 1
                      << " worksheets: " << Describe(ReadProcessMemory()) << std::endl;
        }
    }
    const ProcessMemory finished = ReadProcessMemory();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << kWorksheets << " worksheets (" << problems
              << " problems, each saved and printed, every other one with its answer key) in "
              << seconds << " s; warmed up: " << Describe(warmedUp)
              << "; at the end: " << Describe(finished) << std::endl;
    // Only resident memory is compared; the peak is only printed.
    EXPECT_LE(finished.residentKiB - warmedUp.residentKiB, testing::kAllowedGrowthKiB)
        << "memory kept growing after the warm-up";
}

}  // namespace
}  // namespace tallimo
