// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog's file type and what OK writes with it: a text file, a PDF file of the printed
// pages, and either with its answer key.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "pdf_printing.h"
#include "support/temporary_home.h"
#include "window/message_box.h"
#include "window/program_end.h"
#include "worksheet/composer.h"
#include "worksheet/dialog.h"
#include "worksheet/form2.h"
#include "worksheet/worksheet_context.h"

namespace tallimo {
namespace {

using Messages = std::vector<std::string>;

// Every cell reads "2", so a save holds 24 problem lines. The answer-key lambda reads the member
// each time it is called, so a test can change answerKey after SetUp and before saving. The main
// window starts disabled, and tests check whether OK enables it again.
class DialogFileType : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The composer state is global, so it is reset here; otherwise one test's last dividend
        // could affect the next test's draws.
        TheComposerState() = ComposerState{};
        ResetProgramEnd();
        context.mainWindow = &mainWindow;
        context.cells = [](int) { return std::string("2"); };
        context.answerKey = [this] { return answerKey; };
        context.printedHeading = [this] { return form2.heading(); };
        context.yield = &yield;
        mainWindow.show();
        mainWindow.setEnabled(false);  // as Generate test leaves it while the dialog is open
        dialog = std::make_unique<Dialog>(context);
        dialog->show();
    }
    // Finds a child by object name and returns nullptr when there is none.
    template <class T>
    T* Control(const char* name) {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    QComboBox* FileType() { return Control<QComboBox>("Combo1"); }
    QLineEdit* Name() { return Control<QLineEdit>("Text1"); }
    // Types the name and then clicks OK, so any name-driven change of file type happens before the
    // save.
    void Save(const char* name) {
        Name()->setText(QLatin1String(name));
        Control<QPushButton>("OKButton")->click();
    }
    QString PathOf(const char* name) const { return home.filePath(QLatin1String(name)); }
    // Reads the file as Latin-1 and splits it on CRLF, dropping empty pieces. A file that cannot
    // be opened gives an empty list, so a missing file shows up as size 0.
    QStringList Lines(const char* name) const {
        QFile file(PathOf(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // Every entry, hidden ones included, joined by spaces, so one string comparison checks the
    // whole folder.
    QString HomeEntries() const {
        return QDir(home.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .join(' ');
    }

    testing::TemporaryHome home;
    QWidget mainWindow;
    Form2 form2;
    NoYield yield;
    bool answerKey = false;
    WorksheetContext context;
    Messages messages;
    ScopedMessageHandler recordMessages{
        [this](const QString& text) { messages.push_back(text.toStdString()); }};
    // The dialog is declared last, so it is destroyed before the context, form and window declared
    // above it.
    std::unique_ptr<Dialog> dialog;
};

// The default type is text, matching the default name. The combo box must lie inside the dialog
// and overlap no other direct child, and tabbing must go from the name to the type and then to OK.
TEST_F(DialogFileType, StartsAsATextFileInFreeSpaceAfterTheName) {
    ASSERT_NE(FileType(), nullptr);
    EXPECT_EQ(FileType()->accessibleName(), "File type");
    ASSERT_EQ(FileType()->count(), 2);
    EXPECT_EQ(FileType()->itemText(0), "Text file (*.txt)");
    EXPECT_EQ(FileType()->itemText(1), "PDF file (*.pdf)");
    EXPECT_EQ(Name()->text(), "mathtest.txt");
    EXPECT_EQ(FileType()->currentIndex(), 0);
    EXPECT_FALSE(FileType()->isEditable());
    EXPECT_TRUE(dialog->rect().contains(FileType()->geometry()));
    for (QWidget* other : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != FileType()) {
            EXPECT_FALSE(other->geometry().intersects(FileType()->geometry()))
                << other->objectName().toStdString();
        }
    }
    EXPECT_EQ(Name()->nextInFocusChain(), FileType());
    EXPECT_EQ(FileType()->nextInFocusChain(), Control<QPushButton>("OKButton"));
}

// The cases show that the type follows the name's last extension, ignoring case and surrounding
// blanks. "sheet.pdf.txt" is therefore text, and a bare "pdf" with no dot is text. Typing never
// rewrites the name.
TEST_F(DialogFileType, ATypedNameShowsItsFileType) {
    const struct {
        const char* name;
        int type;
    } cases[] = {{"sheet.pdf", 1}, {"SHEET.PDF", 1},     {" sums.Pdf ", 1}, {"sheet.txt", 0},
                 {"sheet", 0},     {"sheet.pdf.txt", 0}, {"pdf", 0},        {"x.TXT", 0}};
    for (const auto& c : cases) {
        Name()->setText(QLatin1String(c.name));
        EXPECT_EQ(FileType()->currentIndex(), c.type) << c.name;
        EXPECT_EQ(Name()->text(), QLatin1String(c.name)) << "the name stays as typed";
    }
}

// The question follows the type, whether it is changed with the arrow keys or by typing a name.
TEST_F(DialogFileType, TheQuestionNamesTheFileTypeChosen) {
    auto* question = Control<QLabel>("Label1");
    const QString text = QStringLiteral("Where do you wish to save the text file?");
    const QString pdf = QStringLiteral("Where do you wish to save the PDF file?");
    EXPECT_EQ(question->text(), text);
    FileType()->setFocus();
    QTest::keyClick(FileType(), Qt::Key_Down);
    EXPECT_EQ(question->text(), pdf);
    QTest::keyClick(FileType(), Qt::Key_Up);
    EXPECT_EQ(question->text(), text);
    Name()->setText(QStringLiteral("sums.pdf"));
    EXPECT_EQ(question->text(), pdf);
    Name()->setText(QStringLiteral("sums.txt"));
    EXPECT_EQ(question->text(), text);
}

// A chosen type replaces the last extension ("notes.doc" becomes "notes.pdf") or adds one if there
// is none. It also trims surrounding blanks, and writes the new extension in lower case. An empty
// name becomes ".pdf", and ".txt" counts as an extension.
TEST_F(DialogFileType, AFileTypeChosenGivesTheNameItsExtension) {
    const struct {
        const char* name;
        Qt::Key key;  // Down chooses the PDF file, Up the text file
        const char* becomes;
    } cases[] = {
        {"mathtest.txt", Qt::Key_Down, "mathtest.pdf"},
        {"mathtest.pdf", Qt::Key_Up, "mathtest.txt"},
        {"sheet", Qt::Key_Down, "sheet.pdf"},
        {" sums.PDF ", Qt::Key_Up, "sums.txt"},
        {"notes.doc", Qt::Key_Down, "notes.pdf"},
        {"", Qt::Key_Down, ".pdf"},
        {".txt", Qt::Key_Down, ".pdf"},
        {"x.", Qt::Key_Down, "x.pdf"},
        {"sheet.pdf\xa0", Qt::Key_Down, "sheet.pdf"},  // a no-break space is part of the name
    };
    for (const auto& c : cases) {
        Name()->setText(QLatin1String(c.name));
        FileType()->setFocus();
        QTest::keyClick(FileType(), c.key);
        EXPECT_EQ(Name()->text(), QLatin1String(c.becomes)) << c.name;
        EXPECT_EQ(FileType()->currentIndex(), c.key == Qt::Key_Down ? 1 : 0) << c.name;
    }
}

// A new dialog is built on each pass because a successful OK unloads the old one. The name keeps
// its case but loses its blanks. Only the PDF is written. With the key, AnswerKeyFaults must
// report no fault for 24 problems; without it, there is one page of 24 unanswered lines.
TEST_F(DialogFileType, APdfNameWritesThePrintedPagesWithTheirAnswersWhenWanted) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "with the key" : "without");
        answerKey = key;
        messages.clear();
        dialog = std::make_unique<Dialog>(context);
        dialog->show();
        Save(" Sheet.PDF ");
        EXPECT_EQ(messages, Messages{"File Created!"});
        EXPECT_EQ(HomeEntries(), "Sheet.PDF");  // no answers file beside a PDF
        const QList<QStringList> pages = testing::PrintedPages(PathOf("Sheet.PDF"));
        if (key) {
            EXPECT_EQ(testing::AnswerKeyFaults(pages, 24), "");
        } else {
            ASSERT_EQ(pages.size(), 1);
            EXPECT_EQ(pages[0].size(), 24);
            EXPECT_TRUE(pages[0].first().endsWith(" = ....."));
        }
        EXPECT_TRUE(mainWindow.isEnabled());
        // OK enabled the main window, so it is disabled again to set up the next pass as SetUp
        // did.
        mainWindow.setEnabled(false);
    }
}

// The page settings reach only the PDF. It gets the title line and lines numbered "1." to "24.",
// 25 lines in all, while the text file keeps its "Math Test" heading and plain " =" lines.
TEST_F(DialogFileType, APdfFileIsLaidOutAsTheWorksheetPageSaysAndATextFileIsNot) {
    context.page = [] {
        WorksheetPage page;
        page.numbered = true;
        page.title = "Class 3B";
        return page;
    };
    Save("sheet.pdf");
    // The PDF save unloaded the first dialog, so a second one makes the text save.
    dialog = std::make_unique<Dialog>(context);
    dialog->show();
    Save("sheet.txt");
    EXPECT_EQ(messages, (Messages{"File Created!", "File Created!"}));
    const QList<QStringList> pages = testing::PrintedPages(PathOf("sheet.pdf"));
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].size(), 25);
    EXPECT_EQ(pages[0][0], QStringLiteral("Class 3B"));
    EXPECT_TRUE(pages[0][1].startsWith(QStringLiteral("1. "))) << pages[0][1].toStdString();
    EXPECT_TRUE(pages[0][24].startsWith(QStringLiteral("24. "))) << pages[0][24].toStdString();
    const QStringList lines = Lines("sheet.txt");
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("Math Test"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" =")));
}

// The answers file takes "-answers" before the extension. Its line i must begin with problem line
// i followed by a space, so both files keep the same order, heading lines included.
TEST_F(DialogFileType, WithTheKeyATextWorksheetGetsItsAnswersFileBeside) {
    answerKey = true;
    Save("mathtest.txt");
    EXPECT_EQ(messages, Messages{"File Created!"});
    EXPECT_EQ(HomeEntries(), "mathtest-answers.txt mathtest.txt");
    const QStringList problems = Lines("mathtest.txt");
    const QStringList answers = Lines("mathtest-answers.txt");
    ASSERT_EQ(problems.size(), 25);
    ASSERT_EQ(answers.size(), 25);
    EXPECT_EQ(problems.first(), "Math Test");
    EXPECT_EQ(answers.first(), "Answers");
    for (qsizetype i = 1; i < problems.size(); ++i) {
        EXPECT_TRUE(answers[i].startsWith(problems[i] + " ")) << answers[i].toStdString();
    }
}

// The same name reading decides the selected type, the file written and the answers name.
// "-answers" goes before the last extension, as in "x.pdf.txt" to "x.pdf-answers.txt" and ".txt"
// to "-answers.txt". A trailing tab or newline leaves the type as text and makes the save fail,
// writing nothing. A trailing no-break space keeps a text type, so that name gets an answers file
// too.
TEST_F(DialogFileType, OneRuleForTheListThePathTheFormatAndTheAnswersName) {
    answerKey = true;  // a text worksheet brings its answers file, named by the same rule
    const struct {
        const char* name;
        int type;
        const char* message;
        QStringList written;  // what the save leaves in the folder, the worksheet last
    } cases[] = {
        {"x.PDF", 1, "File Created!", {"x.PDF"}},
        {"x.pdf.txt", 0, "File Created!", {"x.pdf-answers.txt", "x.pdf.txt"}},
        {"x.", 0, "File Created!", {"x-answers.", "x."}},
        {".pdf", 1, "File Created!", {".pdf"}},
        {".txt", 0, "File Created!", {"-answers.txt", ".txt"}},
        {"", 0, "Could not create the file.", {}},
        {"sheet.pdf\t", 0, "Could not create the file.", {}},
        {"sheet.pdf\n", 0, "Could not create the file.", {}},
        {"sheet.pdf\xa0",
         0,
         "File Created!",
         {QString::fromUtf8("sheet-answers.pdf\u00a0"), QString::fromUtf8("sheet.pdf\u00a0")}},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // Percent-encoding makes tabs, newlines and the no-break space readable in a failure
        // trace.
        SCOPED_TRACE(name.toUtf8().toPercentEncoding().toStdString());
        messages.clear();
        dialog = std::make_unique<Dialog>(context);
        dialog->show();
        Save(c.name);
        EXPECT_EQ(FileType()->currentIndex(), c.type);
        EXPECT_EQ(messages, Messages{c.message});
        QStringList entries =
            QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        EXPECT_EQ(entries, c.written);
        if (!c.written.isEmpty()) {
            QFile worksheet(home.filePath(c.written.last()));
            ASSERT_TRUE(worksheet.open(QIODevice::ReadOnly));
            // The first bytes show which format was written, whatever the extension says.
            EXPECT_TRUE(worksheet.readAll().startsWith(c.type == 1 ? "%PDF-" : "Math Test\r\n"));
        }
        // Clearing the folder lets the next case's entry list show only what that case wrote.
        for (const QString& entry : entries) {
            QFile::remove(home.filePath(entry));
        }
        mainWindow.setEnabled(false);
    }
}

// The three cases are a PDF path taken by a folder, a PDF in a folder that does not exist, and an
// answers path taken by a folder. Each must give the failure message, keep the dialog open and
// leave the main window disabled. The final checks show that no worksheet is left behind and that
// both folders stay empty.
TEST_F(DialogFileType, AFileThatCannotBeWrittenSaysSoAndTheDialogStaysOpen) {
    ASSERT_TRUE(QDir(home.path()).mkdir("folder.pdf"));
    ASSERT_TRUE(QDir(home.path()).mkdir("sheet-answers.txt"));
    const struct {
        const char* what;
        bool key;
        const char* name;
    } cases[] = {
        {"a PDF named as a folder", false, "folder.pdf"},
        {"a PDF in a missing folder", true, "missing/sheet.pdf"},
        {"answers named as a folder", true, "sheet.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answerKey = c.key;
        messages.clear();
        Save(c.name);
        EXPECT_EQ(messages, Messages{"Could not create the file."});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(mainWindow.isEnabled());
    }
    EXPECT_EQ(HomeEntries(), "folder.pdf sheet-answers.txt");
    EXPECT_TRUE(QDir(PathOf("folder.pdf")).isEmpty());
    EXPECT_TRUE(QDir(PathOf("sheet-answers.txt")).isEmpty());
}

}  // namespace
}  // namespace tallimo
