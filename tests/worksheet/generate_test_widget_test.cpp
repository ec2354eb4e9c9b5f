// SPDX-License-Identifier: GPL-3.0-or-later
// "Generate test" in the real main window: the options, the save dialog, printing to a PDF file,
// and clicks that arrive while a worksheet is still being composed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "pdf_printing.h"
#include "support/temporary_home.h"
#include "window/message_box.h"
#include "worksheet/composer.h"
#include "worksheet/dialog.h"
#include "worksheet/form2.h"
#include "worksheet/generate_test.h"

namespace tallimo {
namespace {

using Messages = std::vector<std::string>;

// Builds program seams whose printers hook comes from testing::PdfPrinterAt with this PDF path and
// job counter; the tests read the count back as `jobs` and the printed text through PrintedLines.
ProgramSeams PrintingTo(const QString& pdf, int* jobs) {
    ProgramSeams seams;
    seams.printers = testing::PdfPrinterAt(pdf, jobs);
    return seams;
}

// Each test starts from the shown main window after a click on Command2, and records every message
// box text instead of showing it.
class GenerateTestTest : public ::testing::Test {
  protected:
    GenerateTestTest() {
        program.show();
        form.control<QPushButton>("Command2")->click();
    }

    // Check1 asks for a saved file and Check2 for a printout; the tests set both explicitly
    // wherever the starting options would not do.
    void Options(bool save, bool print) {
        form.control<QCheckBox>("Check1")->setChecked(save);
        form.control<QCheckBox>("Check2")->setChecked(print);
    }
    QPushButton* Command10() { return form.control<QPushButton>("Command10"); }
    Dialog* SaveDialog() { return program.generateTest().dialog(); }
    // Dereferences SaveDialog() unchecked, so callers assert that the dialog exists first.
    QPushButton* DialogButton(const char* name) {
        return SaveDialog()->findChild<QPushButton*>(QLatin1String(name));
    }
    QStringList Printed() { return testing::PrintedLines(pdf); }
    // Reads mathtest.txt from the temporary home as Latin-1 and splits it on CRLF, dropping empty
    // pieces; a missing file gives an empty list. A full sheet gives 25 lines: the "Math Test"
    // heading and 24 problems.
    QStringList SavedLines() {
        QFile file(QDir(home.path()).filePath("mathtest.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }

    // Members initialise in declaration order: pdf needs printed, and program needs pdf, jobs and
    // the message handler, so they must stay above it.
    testing::TemporaryHome home;
    QTemporaryDir printed;
    QString pdf = printed.filePath("printed.pdf");
    int jobs = 0;
    Messages messages;
    ScopedMessageHandler recordMessages{
        [this](const QString& text) { messages.push_back(text.toStdString()); }};
    Program program{PrintingTo(pdf, &jobs)};
    Form1& form = program.form1();
};

// Only the warning appears: no dialog, no print job, the window stays enabled and the home folder
// stays empty.
TEST_F(GenerateTestTest, NeitherOptionOnlySaysSo) {
    Options(false, false);
    Command10()->click();
    EXPECT_EQ(messages, Messages{"You must atleast select one option"});
    EXPECT_EQ(SaveDialog(), nullptr);
    EXPECT_EQ(jobs, 0);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST_F(GenerateTestTest, PrintTheTestAlonePrintsAtOnceAndOpensNoDialog) {
    Command10()->click();  // the options as the program starts: print only
    EXPECT_EQ(jobs, 1);
    const QStringList lines = Printed();
    ASSERT_EQ(lines.size(), 24);
    // The printed sheet runs from addition problems on its first line to division problems on its
    // last.
    EXPECT_TRUE(lines.first().contains(" + "));
    EXPECT_TRUE(lines.last().contains(" / "));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(form.isEnabled());
    // Printing loads the dialog without showing it, and the heading's holder Form2.
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_FALSE(SaveDialog()->isVisible());
    ASSERT_NE(program.generateTest().form2(), nullptr);
    EXPECT_FALSE(program.generateTest().form2()->isVisible());
}

TEST_F(GenerateTestTest, SaveAloneOpensTheDialogAndDisablesTheMainWindow) {
    Options(true, false);
    // Setting 42 beforehand lets the check after the click show that loading the dialog put it
    // back to 0.
    TheComposerState().sheetLastDividend = 42;
    Command10()->click();
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_TRUE(SaveDialog()->isVisible());
    EXPECT_EQ(TheComposerState().sheetLastDividend, 0);  // loading the dialog resets it
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(jobs, 0);
    EXPECT_TRUE(messages.empty());

    DialogButton("CancelButton")->click();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(SaveDialog(), nullptr);
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

// The print happens on the first click, while the file is written only when OK confirms the
// dialog.
TEST_F(GenerateTestTest, BothPrintAtOnceAndSaveOtherProblemsOnOK) {
    Options(true, true);
    Command10()->click();
    EXPECT_EQ(jobs, 1);
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_TRUE(SaveDialog()->isVisible());
    EXPECT_FALSE(form.isEnabled());
    const QStringList printedLines = Printed();
    ASSERT_EQ(printedLines.size(), 24);

    DialogButton("OKButton")->click();
    EXPECT_EQ(messages, Messages{"File Created!"});
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(SaveDialog(), nullptr);
    const QStringList savedLines = SavedLines();
    ASSERT_EQ(savedLines.size(), 25);
    EXPECT_EQ(savedLines.first(), "Math Test");
    QStringList savedAsPrinted;
    // The file writes " x " and " : " where the print has " * " and " / ", and the print adds "
    // .....". Rewriting the saved lines into printed form means any remaining difference lies in
    // the problems themselves.
    for (QString line : savedLines.mid(1)) {
        savedAsPrinted << line.replace(" x ", " * ").replace(" : ", " / ") + " .....";
    }
    EXPECT_NE(savedAsPrinted, printedLines);  // composed afresh when the dialog confirmed
}

// Check3 adds the answer key; AnswerKeyFaults checks it against 24 printed problems, and the save
// writes a second file, mathtest-answers.txt.
TEST_F(GenerateTestTest, WithTheKeyThePrintoutAndTheFileEachAnswerTheirOwnProblems) {
    Options(true, true);
    form.control<QCheckBox>("Check3")->setChecked(true);
    Command10()->click();
    EXPECT_EQ(jobs, 1);
    const QList<QStringList> printed = testing::PrintedPages(pdf);
    EXPECT_EQ(testing::AnswerKeyFaults(printed, 24), "");

    DialogButton("OKButton")->click();
    EXPECT_EQ(messages, Messages{"File Created!"});
    const QStringList problems = SavedLines();
    QFile file(QDir(home.path()).filePath("mathtest-answers.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList answers =
        QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(problems.size(), 25);
    ASSERT_EQ(answers.size(), 25);
    QStringList answersAsPrinted;
    // Starts at 1 to skip the "Math Test" heading; each answer line must begin with its problem's
    // text and a space.
    for (qsizetype i = 1; i < problems.size(); ++i) {
        EXPECT_TRUE(answers[i].startsWith(problems[i] + " ")) << answers[i].toStdString();
        answersAsPrinted << QString(answers[i]).replace(" x ", " * ").replace(" : ", " / ");
    }
    EXPECT_NE(answersAsPrinted, printed.last().mid(1));  // the file's own problems, drawn afresh
}

// Without Check3 only mathtest.txt is written, and the print is one page of 24 lines.
TEST_F(GenerateTestTest, WithTheKeyClearedEveryOutputIsAsBefore) {
    Options(true, true);
    Command10()->click();
    DialogButton("OKButton")->click();
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"mathtest.txt"});
    const QList<QStringList> printed = testing::PrintedPages(pdf);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].size(), 24);
}

TEST_F(GenerateTestTest, AClickWhileAWorksheetIsComposedIsIgnored) {
    // The timer fires inside the composer's first yield, in the middle of the printed worksheet.
    bool clickedWhileComposing = false;
    // A zero-delay single shot runs only once the event loop turns, which happens during
    // composing. The nested click must be dropped, so the job count stays at 1.
    QTimer::singleShot(0, &form, [&] {
        clickedWhileComposing = true;
        Command10()->click();
    });
    Command10()->click();
    EXPECT_TRUE(clickedWhileComposing);
    EXPECT_EQ(jobs, 1);
    EXPECT_EQ(Printed().size(), 24);

    Command10()->click();  // once done, the next click prints again
    EXPECT_EQ(jobs, 2);
}

// An OK delivered while the print is composed leaves no message, no file and the dialog still
// open; the later OK saves normally.
TEST_F(GenerateTestTest, TheDialogsOKWhilePrintingIsIgnoredUntilThePrintIsDone) {
    Options(true, true);
    bool clickedWhilePrinting = false;
    QTimer::singleShot(0, &form, [&] {
        clickedWhilePrinting = true;
        DialogButton("OKButton")->click();
    });
    Command10()->click();
    EXPECT_TRUE(clickedWhilePrinting);
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(SaveDialog(), nullptr);
    EXPECT_TRUE(SaveDialog()->isVisible());
    EXPECT_TRUE(QDir(home.path()).isEmpty());

    DialogButton("OKButton")->click();
    EXPECT_EQ(messages, Messages{"File Created!"});
    EXPECT_EQ(SavedLines().size(), 25);
}

TEST_F(GenerateTestTest, WithoutAPrinterItSaysSoComposesNothingAndASaveGoesOn) {
    ProgramSeams seams;
    int lookups = 0;
    // The factory returns an empty pointer to stand for a machine with no printer, and counts how
    // often it is asked.
    seams.printers = [&lookups] {
        ++lookups;
        return std::unique_ptr<QPrinter>();
    };
    Program noPrinter(seams);
    noPrinter.show();
    Form1& window = noPrinter.form1();
    window.control<QPushButton>("Command2")->click();
    const Messages noPrinterSet{
        "No printer is set up, so the test was not printed. You can save it as a PDF file "
        "instead."};
    // Because nothing is composed, the 42 survives, unlike the reset seen when the dialog loads.
    TheComposerState().sheetLastDividend = 42;
    window.control<QPushButton>("Command10")->click();
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(messages, noPrinterSet);
    EXPECT_TRUE(window.isEnabled());
    // Nothing was composed: the hidden dialog a print loads was never loaded, Form2 never made.
    EXPECT_EQ(noPrinter.generateTest().dialog(), nullptr);
    EXPECT_EQ(noPrinter.generateTest().form2(), nullptr);
    EXPECT_EQ(TheComposerState().sheetLastDividend, 42);

    // Saving as well: the message, and the save dialog stays open for the save asked for.
    messages.clear();
    window.control<QCheckBox>("Check1")->setChecked(true);
    window.control<QPushButton>("Command10")->click();
    EXPECT_EQ(messages, noPrinterSet);
    Dialog* dialog = noPrinter.generateTest().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(window.isEnabled());
    dialog->findChild<QPushButton*>("OKButton")->click();
    // Messages accumulate: the no-printer notice comes first, then the save's confirmation.
    EXPECT_EQ(messages, (Messages{noPrinterSet[0], "File Created!"}));
    EXPECT_EQ(SavedLines().size(), 25);
    EXPECT_TRUE(window.isEnabled());
}

// The hidden save dialog that printing loads may say "Could not access drive."; by then the
// printed page is already begun, so the message never comes before the job.
TEST(PrintingOrder, TheHiddenDialogLoadsOnlyOnceThePageIsBegun) {
    testing::TemporaryHome home;
    // HOME points at a folder that does not exist, so the hidden dialog that printing loads fails
    // with "Could not access drive.".
    qputenv("HOME", QFile::encodeName(home.filePath("no such folder")));
    QTemporaryDir printed;
    const QString pdf = printed.filePath("printed.pdf");
    QPrinter* job = nullptr;
    ProgramSeams seams;
    // The factory keeps a raw pointer to the printer it hands over, so the message handler can ask
    // whether the job's page has been begun.
    seams.printers = [&job, pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        job = printer.get();
        return printer;
    };
    std::vector<std::pair<std::string, bool>> messages;  // and whether the page was begun
    // Each message is stored with a flag that is true when the printer is Active at that moment,
    // meaning its page has been begun.
    ScopedMessageHandler record{[&](const QString& text) {
        messages.emplace_back(text.toStdString(),
                              job != nullptr && job->printerState() == QPrinter::Active);
    }};
    Program program(seams);
    program.show();
    program.form1().control<QPushButton>("Command2")->click();
    // Save off and print on, so the only dialog involved is the hidden one that printing loads.
    program.form1().control<QCheckBox>("Check1")->setChecked(false);
    program.form1().control<QCheckBox>("Check2")->setChecked(true);
    program.form1().control<QPushButton>("Command10")->click();

    using Said = std::vector<std::pair<std::string, bool>>;
    // Exactly one message, and it arrived while the job was active; the print still completes with
    // 24 lines.
    EXPECT_EQ(messages, (Said{{"Could not access drive.", true}}));
    EXPECT_EQ(testing::PrintedLines(pdf).size(), 24);
}

}  // namespace
}  // namespace tallimo
