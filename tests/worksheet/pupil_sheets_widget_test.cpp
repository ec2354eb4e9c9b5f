// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet for each pupil through the real plan screen, with two pupils in a real SQLite record:
// the box only while there are pupils, one PDF file or printout with every pupil's sheet on new
// pages, their names and their answers after each, a text file for each pupil under a name that
// stays in the chosen folder, and every file or none.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/settings_command.h"
#include "generation/drill_state.h"
#include "pdf_printing.h"
#include "pdf_words.h"
#include "practice/pupil_schedule.h"
#include "record/sqlite_pupil_record.h"
#include "settings/settings_store.h"
#include "support/file_size_limit.h"
#include "support/temporary_home.h"
#include "window/control_names.h"
#include "window/message_box.h"
#include "worksheet/dialog.h"
#include "worksheet/generate_test.h"
#include "worksheet/preview_command.h"
#include "worksheet/worksheet_file_path.h"

namespace tallimo {
namespace {

using Messages = std::vector<std::string>;

// A fixed day number that FakeCalendar reports as today. Met measures back from it, so daysAgo 3
// stores lastAnsweredDay 20'797.
constexpr std::int32_t kToday = 20'800;

// Handed to Program through Seams, so the pupil schedule sees the same day on every run and the
// problems chosen from past answers do not drift.
class FakeCalendar final : public Calendar {
  public:
    std::int32_t Today() const override { return kToday; }
};

DrillProblem Product(std::int64_t a, std::int64_t b) {
    return {kMultiplication, a, b};
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same here.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Lines(const QString& path) {
    // The text files end their lines with CRLF. SkipEmptyParts drops the empty piece after the
    // final line end.
    return QString::fromUtf8(ReadBytes(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class PupilSheetsTest : public ::testing::Test {
  protected:
    // The window must be shown so that isVisible on its controls reports what the user would see.
    PupilSheetsTest() { program.show(); }

    // The program's printers all write to printedPdf and count in jobs, which the tests read as
    // the number of print jobs started.
    ProgramSeams Seams() {
        ProgramSeams seams;
        seams.calendar = &calendar;
        seams.printers = testing::PdfPrinterAt(printedPdf, &jobs);
        return seams;
    }

    std::string AddPupil(const char* name) {
        const Pupil pupil{
            QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), name, {}};
        EXPECT_TRUE(program.pupilRecord().create().AddPupil(pupil));
        return pupil.id;
    }

    // The problem answered daysAgo, left in the box.
    void Met(const std::string& pupilId, const DrillProblem& problem, int box, int daysAgo) {
        RecordedAnswer answer;
        answer.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        answer.pupilId = pupilId;
        answer.problem = problem;
        answer.given = "1";
        // Only boxes above 1 count as answered right. The FactState below mirrors the answer,
        // giving one right or one wrong, the answer's own time as the median, and no promotion
        // yet.
        answer.correct = box > 1;
        answer.milliseconds = 2500;
        answer.answeredAt = "2026-12-01T09:00:00Z";
        answer.level = "easy";
        answer.answerStyle = "choices";
        FactState after;
        after.problem = problem;
        after.box = box;
        after.lastAnsweredDay = kToday - daysAgo;
        after.lastPromotedDay = kNeverMovedUp;
        after.right = answer.correct ? 1 : 0;
        after.wrong = answer.correct ? 0 : 1;
        after.medianMilliseconds = answer.milliseconds;
        after.lastAnsweredAt = answer.answeredAt;
        // Recording goes through create(), the same record the program itself reads, so the plan
        // screen sees these pupils.
        ASSERT_TRUE(program.pupilRecord().create().RecordAnswer(answer, after));
    }

    // Ana missed 7 x 8 three days ago and is learning 6 x 7; Ben missed 9 x 9 and then 3 x 4.
    // A plan of two easy products takes exactly these: no problem is drawn at random.
    void AnaAndBen(const char* ana = "Ana", const char* ben = "Ben") {
        // The names are parameters so that the file-name test can reuse the same history under
        // names with path characters in them.
        const std::string anaId = AddPupil(ana);
        Met(anaId, Product(7, 8), 1, 3);
        Met(anaId, Product(6, 7), 2, 0);
        const std::string benId = AddPupil(ben);
        Met(benId, Product(9, 9), 1, 5);
        Met(benId, Product(3, 4), 1, 2);
    }

    void CreateATest() { form.control<QPushButton>(kCreateTestButton)->click(); }
    QCheckBox* Box(const QString& name) { return form.control<QCheckBox>(name); }
    void TwoEasyProducts() {
        for (int i = 0; i < 12; ++i) {
            // Only cell 2, a multiplication cell, holds 2. Every other cell is 0, so each sheet
            // asks for exactly two products.
            form.control<QLineEdit>(PlanCellName(i))->setText(i == 2 ? "2" : "0");
        }
    }
    // "Generate test" with the options given, and the save dialog's OK on the name given.
    void Generate(bool save, bool print, bool answerKey, const QString& name = {}) {
        Box(kSaveTextFileBox)->setChecked(save);
        Box(kPrintTestBox)->setChecked(print);
        Box(kAnswerKeyBox)->setChecked(answerKey);
        form.control<QPushButton>(kGenerateTestButton)->click();
        // Only saving opens the name dialog; printing alone writes straight to the printer.
        if (save) {
            Dialog* dialog = program.generateTest().dialog();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(name);
            dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        }
    }
    QString Home(const QString& name) const { return QDir(home.path()).filePath(name); }
    QStringList HomeEntries() const {
        QStringList entries =
            QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }

    testing::TemporaryHome home;
    QTemporaryDir printed;
    QString printedPdf = printed.filePath("printed.pdf");
    int jobs = 0;
    FakeCalendar calendar;
    Messages messages;
    // Collects every message box text instead of showing it, so tests can compare messages
    // exactly.
    ScopedMessageHandler recordMessages{
        [this](const QString& text) { messages.push_back(text.toStdString()); }};
    // Declared after calendar, printedPdf, jobs and the message handler because Seams() reads
    // them, and members are initialized in declaration order.
    Program program{Seams()};
    Form1& form = program.form1();
};

TEST_F(PupilSheetsTest, WithoutPupilsThePlanIsAsBeforeAndNoRecordIsMade) {
    CreateATest();
    EXPECT_TRUE(form.control<QPushButton>(kGenerateTestButton)->isVisible());
    EXPECT_FALSE(Box(kSheetForEachPupilBox)->isVisible());
    EXPECT_FALSE(QFileInfo::exists(SqlitePupilRecord::DefaultPath()));
    // A box remembered checked changes nothing either: one worksheet, printed as ever.
    Box(kSheetForEachPupilBox)->setChecked(true);
    // Save off, print on, no key: the default plan's 24 lines go out as a single job.
    Generate(false, true, false);
    EXPECT_EQ(jobs, 1);
    EXPECT_EQ(testing::PrintedLines(printedPdf).size(), 24);
}

TEST_F(PupilSheetsTest, TheBoxShowsWithPupilsAndIsRememberedOnlyWhileChecked) {
    AnaAndBen();
    CreateATest();
    QCheckBox* box = Box(kSheetForEachPupilBox);
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), "A sheet for each pupil");
    const QString key = QStringLiteral("Plan/SheetForEachPupil");
    box->setChecked(true);
    EXPECT_TRUE(TheSettingsStore().readBool(key, false));
    box->setChecked(false);
    // Unchecking removes the setting rather than writing false, so the read falls back to the
    // default "unset".
    EXPECT_EQ(TheSettingsStore().readString(key, "unset"), "unset");
    // Every pupil removed in the Settings dialog: the box goes when the dialog closes.
    PupilRecord& record = program.pupilRecord().create();
    for (const Pupil& pupil : record.Pupils()) {
        ASSERT_TRUE(record.RemovePupil(pupil.id));
    }
    // The signal is emitted directly; the pupils were already removed through the record, so no
    // dialog needs to open.
    emit program.settingsCommand().dialogClosed();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(form.control<QPushButton>(kGenerateTestButton)->isVisible());
}

TEST_F(PupilSheetsTest, OnePdfHoldsEverySheetWithItsNameAndItsAnswersAfterIt) {
    AnaAndBen();
    // The name line is there whatever the page: the page as it starts, and one laid out.
    for (const bool laidOut : {false, true}) {
        SCOPED_TRACE(laidOut ? "a laid-out page" : "the standard page");
        // The Numbered page setting decides whether the problem lines carry numbers.
        TheSettingsStore().write(QStringLiteral("WorksheetPage/Numbered"), laidOut);
        CreateATest();
        TwoEasyProducts();
        Box(kSheetForEachPupilBox)->setChecked(true);
        messages.clear();
        Generate(true, false, true, QStringLiteral("sheets.pdf"));
        EXPECT_EQ(messages, Messages{"File Created!"});
        const QList<QStringList> pages = testing::PrintedPages(Home("sheets.pdf"));
        ASSERT_EQ(pages.size(), 4);
        // When numbered, each problem line starts with a digit, a point and a space; on the
        // standard page the pattern adds nothing.
        const QString number = laidOut ? QStringLiteral("\\d\\.\\s+") : QString();
        const auto onPage = [&](int page, const QString& pattern) {
            // Lines are joined with newlines, and MultilineOption makes ^ and $ match at each
            // line, so a pattern can span consecutive lines.
            return pages[page].join('\n').contains(
                QRegularExpression(pattern, QRegularExpression::MultilineOption));
        };
        // "/ 2" is the sheet's own problem count, the two products of the plan.
        EXPECT_TRUE(onPage(0, "^Name: Ana\\s+Date: _+\\s+Score: _+ / 2$"))
            << pages[0].join('|').toStdString();
        EXPECT_TRUE(onPage(0, "^" + number + "7 \\* 8 = \\.{5}\\n" + number + "6 \\* 7 = \\.{5}"))
            << pages[0].join('|').toStdString();
        EXPECT_TRUE(onPage(1, "^Answers$")) << pages[1].join('|').toStdString();
        // The number prefix is optional on the answer page, which may or may not repeat it.
        EXPECT_TRUE(onPage(1, "7 \\* 8 = 56\\n(" + number + ")?6 \\* 7 = 42"))
            << pages[1].join('|').toStdString();
        EXPECT_TRUE(onPage(2, "^Name: Ben\\s+Date: _+\\s+Score: _+ / 2$"))
            << pages[2].join('|').toStdString();
        EXPECT_TRUE(onPage(2, "9 \\* 9 = \\.{5}\\n" + number + "3 \\* 4 = \\.{5}"))
            << pages[2].join('|').toStdString();
        EXPECT_TRUE(onPage(3, "9 \\* 9 = 81\\n(" + number + ")?3 \\* 4 = 12"))
            << pages[3].join('|').toStdString();
        // Each sheet carries only its own pupil's name.
        EXPECT_FALSE(onPage(0, "Ben") || onPage(2, "Ana"));
    }
}

TEST_F(PupilSheetsTest, APrintoutHoldsEverySheetOnNewPages) {
    AnaAndBen();
    CreateATest();
    TwoEasyProducts();
    Box(kSheetForEachPupilBox)->setChecked(true);
    // No answer key is asked for, so two pupils give exactly two pages.
    Generate(false, true, false);
    EXPECT_EQ(jobs, 1);
    QList<QStringList> pages = testing::PrintedPages(printedPdf);
    for (QStringList& page : pages) {
        for (QString& line : page) {
            line = line.simplified();  // pdftotext spaces words as it measures them
        }
    }
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], (QStringList{"Name: Ana Date: __________ Score: ____ / 2", "7 * 8 = .....",
                                     "6 * 7 = ....."}));
    EXPECT_EQ(pages[1], (QStringList{"Name: Ben Date: __________ Score: ____ / 2", "9 * 9 = .....",
                                     "3 * 4 = ....."}));
    // Inside the page's margins of at least 12 mm (34 pt), where no printer cuts a word off,
    // though the worksheet page is the standard one.
    const QList<testing::PdfWord> words = testing::PdfWords(printedPdf);
    ASSERT_FALSE(words.isEmpty());
    for (const testing::PdfWord& word : words) {
        EXPECT_GE(word.box.left(), 34.0) << word.text.toStdString();
        EXPECT_GE(word.box.top(), 34.0) << word.text.toStdString();
    }
}

// A record that cannot be read keeps the box in sight, out of use and clear, and says why; the
// plan makes the one worksheet for anyone, and the box remembered comes back with the record.
TEST_F(PupilSheetsTest, ADamagedRecordKeepsTheBoxOutOfUseAndSaysWhy) {
    AnaAndBen();
    CreateATest();
    Box(kSheetForEachPupilBox)->setChecked(true);
    const QString path = SqlitePupilRecord::DefaultPath();
    // The write-ahead and shared-memory side files are removed too, so the damaged file is the
    // only thing opened.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(path + suffix);
    }
    const QByteArray damaged(8192, 'x');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    {
        // A second program in its own scope opens the damaged record at start, the way a later
        // launch would.
        Program later{Seams()};
        later.show();
        later.form1().control<QPushButton>(kCreateTestButton)->click();
        auto* box = later.form1().control<QCheckBox>(kSheetForEachPupilBox);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        const QString why =
            "No sheet for each pupil can be made now. The pupils' record cannot be read, so "
            "nothing is recorded. The file " +
            path +
            " is damaged. Keep it for a technician: once it is moved elsewhere, Tallimo "
            "starts a new record there.";
        EXPECT_EQ(box->toolTip(), why);
        EXPECT_EQ(box->accessibleDescription(), why);
        // The box stays remembered as checked in the settings even though it shows clear.
        EXPECT_TRUE(TheSettingsStore().readBool(QStringLiteral("Plan/SheetForEachPupil"), false));
        for (int i = 0; i < 12; ++i) {
            later.form1().control<QLineEdit>(PlanCellName(i))->setText(i == 2 ? "2" : "0");
        }
        later.form1().control<QCheckBox>(kSaveTextFileBox)->setChecked(false);
        later.form1().control<QCheckBox>(kPrintTestBox)->setChecked(true);
        later.form1().control<QPushButton>(kGenerateTestButton)->click();
        EXPECT_EQ(jobs, 1);
        const QStringList lines = testing::PrintedLines(printedPdf);
        // One worksheet with the plan's two products and no name line, so exactly two lines.
        EXPECT_EQ(lines.size(), 2) << lines.join('|').toStdString();
        EXPECT_FALSE(lines.join('|').contains("Name:"));
    }
    // The damaged file is left byte for byte as it was.
    EXPECT_EQ(ReadBytes(path), damaged);
}

TEST_F(PupilSheetsTest, ThePreviewShowsEverySheetAsItWouldPrint) {
    AnaAndBen();
    CreateATest();
    TwoEasyProducts();
    Box(kSheetForEachPupilBox)->setChecked(true);
    Box(kAnswerKeyBox)->setChecked(true);
    form.control<QPushButton>(kPreviewButton)->click();
    QPrintPreviewDialog* preview = program.previewCommand().dialog();
    ASSERT_NE(preview, nullptr);
    auto* shown = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(shown, nullptr);
    // Waits until the preview has laid out at least one page before counting pages.
    EXPECT_TRUE(QTest::qWaitFor([shown] { return shown->pageCount() > 0; }));
    EXPECT_EQ(shown->pageCount(), 4);  // each pupil's sheet and answers
    const QString fromPreview = printed.filePath("preview.pdf");
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    preview->printer()->setOutputFileName(fromPreview);
    shown->print();
    preview->reject();
    const QList<QStringList> pages = testing::PrintedPages(fromPreview);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].join('\n').contains(QStringLiteral("Name: Ana")));
    EXPECT_TRUE(pages[0].join('\n').contains(QStringLiteral("7 * 8 = .....")));
    EXPECT_TRUE(pages[1].join('\n').contains(QStringLiteral("7 * 8 = 56")));
    EXPECT_TRUE(pages[2].join('\n').contains(QStringLiteral("Name: Ben")));
    EXPECT_TRUE(pages[2].join('\n').contains(QStringLiteral("9 * 9 = .....")));
    // Printing from the preview uses the dialog's own printer, not the program's printers, so the
    // count stays at 0.
    EXPECT_EQ(jobs, 0);  // a preview prints nothing by itself
}

TEST_F(PupilSheetsTest, ATextFileForEachPupilUnderANameThatStaysInTheFolder) {
    // Two names with path characters, plus a second Ana with no answers, whose problems are drawn
    // at random.
    AnaAndBen("../x", "/");
    AddPupil("Ana");  // nothing met yet: every problem drawn afresh
    CreateATest();
    TwoEasyProducts();
    Box(kSheetForEachPupilBox)->setChecked(true);
    Generate(true, false, true, QStringLiteral("mathtest.txt"));
    EXPECT_EQ(messages, Messages{"File Created!"});
    // "/" becomes "_", and "../x" becomes ".._x", so no name holds a separator and every file
    // stays directly in the chosen folder.
    EXPECT_EQ(HomeEntries(), (QStringList{"mathtest-.._x-answers.txt", "mathtest-.._x.txt",
                                          "mathtest-Ana-answers.txt", "mathtest-Ana.txt",
                                          "mathtest-_-answers.txt", "mathtest-_.txt"}));
    for (const QString& name : HomeEntries()) {
        EXPECT_TRUE(QFileInfo(Home(name)).isFile()) << name.toStdString();  // no folder made
    }
    EXPECT_EQ(Lines(Home("mathtest-.._x.txt")), (QStringList{"Math Test", "7 x 8 =", "6 x 7 ="}));
    EXPECT_EQ(Lines(Home("mathtest-.._x-answers.txt")),
              (QStringList{"Answers", "7 x 8 = 56", "6 x 7 = 42"}));
    EXPECT_EQ(Lines(Home("mathtest-_.txt")), (QStringList{"Math Test", "9 x 9 =", "3 x 4 ="}));
    // The heading plus two drawn problems; their text is not fixed, so only the count is checked.
    EXPECT_EQ(Lines(Home("mathtest-Ana.txt")).size(), 3);
}

TEST_F(PupilSheetsTest, AFailureLeavesNoNewFileAndEveryEarlierOneAsItWas) {
    AnaAndBen();
    CreateATest();
    TwoEasyProducts();
    Box(kSheetForEachPupilBox)->setChecked(true);
    // The whole set once, to learn its sizes; then earlier files in its place.
    Generate(true, false, true, QStringLiteral("mathtest.txt"));
    ASSERT_EQ(messages, Messages{"File Created!"});
    const QStringList names = HomeEntries();
    // Two pupils, each with a sheet and an answer file.
    ASSERT_EQ(names.size(), 4);
    qint64 largest = 0;
    for (const QString& name : names) {
        // Remembers the largest file of the set, then clears the set so the later runs meet only
        // the two earlier files.
        largest = std::max(largest, QFileInfo(Home(name)).size());
        QFile::remove(Home(name));
    }
    const QByteArray earlier = "an earlier file\r\n";
    for (const char* name : {"mathtest-Ana.txt", "mathtest-Ben-answers.txt"}) {
        QFile file(Home(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    const QStringList before = HomeEntries();

    struct Case {
        const char* what;
        bool lastByteFails;   // the largest file cannot take its last byte: a disk full just then
        bool folderInTheWay;  // one of the names is a folder
    };
    for (const Case& c : {Case{"the last byte", true, false}, Case{"a folder", false, true}}) {
        SCOPED_TRACE(c.what);
        messages.clear();
        if (c.folderInTheWay) {
            // A folder under Ben's worksheet name makes that one file impossible to create.
            ASSERT_TRUE(QDir(home.path()).mkdir("mathtest-Ben.txt"));
        }
        {
            std::optional<testing::FileSizeLimit> limit;
            if (c.lastByteFails) {
                // Capped one byte below the largest file's size, so writing that file fails at its
                // last byte. The cap lifts when the scope ends.
                limit.emplace(static_cast<rlim_t>(largest - 1));
            }
            Generate(true, false, true, QStringLiteral("mathtest.txt"));
        }
        if (c.folderInTheWay) {
            ASSERT_TRUE(QDir(home.path()).rmdir("mathtest-Ben.txt"));
        }
        EXPECT_EQ(messages,
                  Messages{"Could not create the pupils' files. None of them was written."});
        // The same entries as before: no partial file and no temporary left behind.
        EXPECT_EQ(HomeEntries(), before);
        EXPECT_EQ(ReadBytes(Home("mathtest-Ana.txt")), earlier);
        EXPECT_EQ(ReadBytes(Home("mathtest-Ben-answers.txt")), earlier);
        // The dialog stays open for another try.
        ASSERT_NE(program.generateTest().dialog(), nullptr);
        EXPECT_TRUE(program.generateTest().dialog()->isVisible());
        // Cancel closes the dialog so the next case starts from the button again.
        program.generateTest().dialog()->findChild<QPushButton*>("CancelButton")->click();
    }
}

// PupilFilePaths puts each pupil's name after a hyphen before the extension and replaces
// separators, characters barred from file names, and control characters each with "_": tab, DEL
// and newline turn "tab\there" into "tab_here__". A name that clashes with an earlier one,
// ignoring case, or with an earlier pupil's answer file takes "-2".
TEST(PupilFileNames, NoNameLeadsOutOfTheFolderOrOntoAnotherFile) {
    struct Case {
        QStringList names;
        QStringList paths;
    };
    const Case cases[] = {
        {{"Ana"}, {"/home/t/mathtest-Ana.txt"}},
        {{"../x", "/", "a\\b"},
         {"/home/t/mathtest-.._x.txt", "/home/t/mathtest-_.txt", "/home/t/mathtest-a_b.txt"}},
        {{"a:b*c?d\"e<f>g|h", QString("tab\there") + QChar(0x7f) + "\n"},
         {"/home/t/mathtest-a_b_c_d_e_f_g_h.txt", "/home/t/mathtest-tab_here__.txt"}},
        // Letters of any script and the blanks inside a name stay as they are.
        {{"Zoë Ödön", "李"}, {"/home/t/mathtest-Zoë Ödön.txt", "/home/t/mathtest-李.txt"}},
        // Names that come out alike, or onto another's answer key, are told apart.
        {{"a/b", "A:b", "Ana-answers", "Ana"},
         {"/home/t/mathtest-a_b.txt", "/home/t/mathtest-A_b-2.txt",
          "/home/t/mathtest-Ana-answers.txt", "/home/t/mathtest-Ana-2.txt"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PupilFilePaths(QStringLiteral("/home/t/mathtest.txt"), c.names), c.paths)
            << c.names.join('|').toStdString();
    }
    // A name without an extension takes the pupil's at its end.
    EXPECT_EQ(PupilFilePaths(QStringLiteral("/home/t.d/sheet"), {"Ana"}),
              QStringList{"/home/t.d/sheet-Ana"});
}

}  // namespace
}  // namespace tallimo
