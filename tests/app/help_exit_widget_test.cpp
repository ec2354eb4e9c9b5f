// SPDX-License-Identifier: GPL-3.0-or-later
// Help starts the viewer with the page in the language in use as one argument, or the English
// page, or says it cannot; Exit and the close box end the event loop at once, also in the middle
// of a build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>

#include "app/help_command.h"
#include "app/program.h"
#include "drill/drill_mode.h"
#include "language/ui_catalogs.h"
#include "language/ui_language.h"
#include "support/scoped_ui_language.h"
#include "window/message_box.h"
#include "window/program_end.h"

namespace tallimo {
namespace {

const QString kHelpMessage =
    "Their has been an error opening the help file, make sure you have the latest windows "
    "updates installed(hh.exe is needed)";

// HTML white space, no-break spaces included, reads as one space.
QString Readable(QString text) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00a0}]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

// The text of a help page as a reader meets it; empty when there is no page to read.
QString ReadablePage(const QString& path) {
    QFile page(path);
    if (path.isEmpty() || !page.open(QIODevice::ReadOnly)) {
        return {};
    }
    return Readable(QString::fromUtf8(page.readAll()));
}

// Every finished translation a catalog source file gives, by its English text, whatever its
// context; texts with plural forms are left out.
QMultiHash<QString, QString> CatalogTranslations(const QString& path) {
    QMultiHash<QString, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return translations;
    }
    QXmlStreamReader xml(&file);
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("message")) {
            source.clear();
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !plural && !source.isEmpty() && !text.isEmpty()) {
                translations.insert(source, text);
            }
        }
    }
    return translations;
}

class RecordingViewer final : public HelpViewerStarter {
  public:
    explicit RecordingViewer(bool starts) : starts_(starts) {}
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        programs << program;
        argumentLists << arguments;
        return starts_;
    }
    QStringList programs;
    QList<QStringList> argumentLists;

  private:
    bool starts_;
};

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folders_.isValid());
        QDir(folders_.path()).mkpath("empty");
        QDir(folders_.path()).mkpath("help pages");
        QFile page(pagePath());
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    QString pagePath() const { return folders_.path() + "/help pages/tallimo.html"; }
    QStringList searchFolders() const {
        return {folders_.path() + "/empty", folders_.path() + "/help pages"};
    }
    void clickHelp(HelpViewerStarter& viewer, const QStringList& folders) {
        ProgramSeams seams;
        seams.helpViewer = &viewer;
        seams.helpFolders = folders;
        Program program(seams);
        program.form1().control<QPushButton>("Command4")->click();
    }

    QTemporaryDir folders_;
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
};

TEST_F(HelpTest, StartsTheViewerWithThePagePathAsOneArgument) {
    RecordingViewer viewer(true);
    clickHelp(viewer, searchFolders());
    EXPECT_EQ(viewer.programs, (QStringList{"xdg-open"}));
    ASSERT_EQ(viewer.argumentLists.size(), 1);
    EXPECT_EQ(viewer.argumentLists[0], (QStringList{QFileInfo(pagePath()).absoluteFilePath()}));
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(HelpTest, AViewerThatCannotStartGivesTheHelpMessage) {
    RecordingViewer viewer(false);
    clickHelp(viewer, searchFolders());
    EXPECT_EQ(viewer.programs.size(), 1);
    EXPECT_EQ(messages_, (QStringList{kHelpMessage}));
}

TEST_F(HelpTest, NoPageGivesTheHelpMessageWithoutStartingAnything) {
    RecordingViewer viewer(true);
    clickHelp(viewer, {folders_.path() + "/empty", folders_.path() + "/missing"});
    EXPECT_TRUE(viewer.programs.isEmpty());
    EXPECT_EQ(messages_, (QStringList{kHelpMessage}));
}

TEST_F(HelpTest, LooksInTheProgramsFolderFirstThenTheDataFolder) {
    const QStringList folders = DefaultHelpFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders[1].endsWith("/share/tallimo")) << folders[1].toStdString();
    EXPECT_EQ(FindHelpPage(searchFolders(), "en"), QFileInfo(pagePath()).absoluteFilePath());
}

// The program's folder has the English page and a German one; the data folder the English page
// and French and Brazilian Portuguese ones.
class TranslatedHelpTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        for (const QString& page : QStringList{
                 "program/tallimo.html", "program/help/de/tallimo.html", "data/tallimo.html",
                 "data/help/fr/tallimo.html", "data/help/pt_BR/tallimo.html"}) {
            ASSERT_TRUE(QDir(folders_.path()).mkpath(QFileInfo(page).path()));
            QFile file(folders_.filePath(page));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QStringList programAndData() const {
        return {folders_.filePath("program"), folders_.filePath("data")};
    }
    QString absolute(const QString& page) const {
        return QFileInfo(folders_.filePath(page)).absoluteFilePath();
    }
};

TEST_F(TranslatedHelpTest, ThePageOfTheLanguageComesFirstThenTheEnglishOne) {
    const struct {
        QString language;
        QString page;
    } cases[] = {
        {"en", "program/tallimo.html"},
        {"de", "program/help/de/tallimo.html"},
        // A page in the language in the data folder beats the English one beside the program.
        {"fr", "data/help/fr/tallimo.html"},
        {"pt_BR", "data/help/pt_BR/tallimo.html"},
        {"sv", "program/tallimo.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        EXPECT_EQ(FindHelpPage(programAndData(), c.language), absolute(c.page));
    }
    EXPECT_EQ(FindHelpPage({folders_.filePath("data")}, "de"), absolute("data/tallimo.html"));
}

TEST_F(TranslatedHelpTest, TheHelpButtonOpensThePageOfTheLanguageInUse) {
    testing::ScopedUiLanguage german("de");
    RecordingViewer viewer(true);
    clickHelp(viewer, programAndData());
    ASSERT_EQ(viewer.argumentLists.size(), 1);
    EXPECT_EQ(viewer.argumentLists[0], (QStringList{absolute("program/help/de/tallimo.html")}));
    EXPECT_TRUE(messages_.isEmpty());
}

// Every language with a catalog has a help page beside the built program, with the sections of
// the English page; where the language writes a decimal comma, it says the plan cells read a
// point.
TEST(ShippedHelpPages, EveryLanguageHasACompletePageBesideTheProgram) {
    const QString programFolder = QStringLiteral(TALLIMO_PROGRAM_DIR);
    QFile english(programFolder + "/tallimo.html");
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QString englishText = QString::fromUtf8(english.readAll());
    QStringList sections;
    static const QRegularExpression id(R"re(\bid="([^"]+)")re");
    for (auto match = id.globalMatch(englishText); match.hasNext();) {
        sections << match.next().captured(1);
    }
    ASSERT_FALSE(sections.isEmpty());
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QString path = FindHelpPage({programFolder}, language);
        ASSERT_TRUE(path.endsWith("/help/" + language + "/tallimo.html")) << path.toStdString();
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        const QString bcp47 = QString(language).replace('_', '-');
        // A right-to-left language's page reads right to left from its first line.
        const QString direction =
            QLocale(language).textDirection() == Qt::RightToLeft ? " dir=\"rtl\"" : "";
        EXPECT_TRUE(text.contains("<html lang=\"" + bcp47 + "\"" + direction + ">"));
        for (const QString& section : sections) {
            EXPECT_TRUE(text.contains("id=\"" + section + "\"")) << section.toStdString();
        }
        if (QLocale(language).decimalPoint() != ".") {
            EXPECT_TRUE(text.contains("<code>2.5</code>"));
        }
    }
}

// A child reads the page and looks for the button: every caption, list item, message and file
// line the pages name reads there as the program shows it in that language (HTML white space,
// no-break spaces included, reads as one space).
TEST(ShippedHelpPages, NameTheControlsInTheProgramsWords) {
    const struct {
        const char* context;
        const char* source;
        const char* example[2] = {};  // values of %1 and %2, where the page quotes an example
    } named[] = {
        {"Form1", "Exercise"},
        {"Form1", "Create a test"},
        {"Form1", "Help"},
        {"Form1", "Exit"},
        {"Form1", "Start"},
        {"Form1", "Multiplechoice? :"},
        {"Form1", "Yes"},
        {"Form1", "No"},
        {"Form1", "Addition"},
        {"Form1", "Substraction"},
        {"Form1", "Multiplication"},
        {"Form1", "Division"},
        {"Form1", "Easy"},
        {"Form1", "Medium"},
        {"Form1", "Difficult"},
        {"Form1", "Save test in a text file"},
        {"Form1", "Print the test"},
        {"Form1", "Generate test"},
        {"Form1", "Answer key"},
        {"Dialog", "Save File"},
        {"Dialog", "Filename:"},
        {"Dialog", "Cancel"},
        {"Dialog", "File Created!"},
        {"Dialog", "Text file (*.txt)"},
        {"Dialog", "PDF file (*.pdf)"},
        {"Worksheet", "Math Test"},
        {"Worksheet", "Answers"},
        {"Form1", "Settings"},
        {"Form1", "Preview"},
        {"Form1", "Your own levels"},
        {"SettingsDialog", "Settings"},
        {"PreviewCommand", "Preview"},
        {"LevelsPage", "Levels"},
        {"LevelsPage", "First numbers"},
        {"LevelsPage", "Second numbers"},
        {"LevelsPage", "Numbers to divide"},
        {"LevelsPage", "Divisors"},
        {"LevelsPage", "No carrying"},
        {"LevelsPage", "No answers below zero"},
        {"LevelsPage", "No borrowing"},
        {"LevelsPage", "Problem form"},
        {"LevelsPage", "Find the answer"},
        {"LevelsPage", "Find a missing number"},
        {"LevelsPage", "Mixed"},
        {"LevelsPage", "Standard levels"},
        {"WorksheetPageTab", "Worksheet page"},
        {"WorksheetPageTab", "Title"},
        {"WorksheetPageTab", "Name and date line"},
        {"WorksheetPageTab", "Number the problems"},
        {"WorksheetPageTab", "Columns"},
        {"WorksheetPageTab", "Font size"},
        {"WorksheetPageTab", "Room to write"},
        {"WorksheetPageTab", "Standard"},
        {"WorksheetPageTab", "Wide"},
        {"WorksheetPageTab", "Widest"},
        {"WorksheetPageTab", "Sums in columns"},
        {"WorksheetPageTab", "Paper"},
        {"DrillSettingsPage", "Drill"},
        {"DrillSettingsPage", "Count my answers"},
        {"DrillSettingsPage", "Bring back missed problems"},
        {"DrillSettingsPage", "Read the problems aloud"},
        // The tally as the page's example shows it.
        {"DrillMode", "Right: %1 of %2", {"4", "11"}},
    };
    const QString programFolder = QStringLiteral(TALLIMO_PROGRAM_DIR);
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        testing::ScopedUiLanguage inUse(language);
        const UiCatalogs catalogs;
        ASSERT_TRUE(catalogs.translated());
        const QString text = ReadablePage(FindHelpPage({programFolder}, language));
        ASSERT_FALSE(text.isEmpty());
        for (const auto& control : named) {
            QString words = QCoreApplication::translate(control.context, control.source);
            for (const char* value : control.example) {
                if (value != nullptr) {
                    words = words.arg(QLatin1String(value));
                }
            }
            words = Readable(words);
            EXPECT_TRUE(text.contains(words)) << control.source << " -> " << words.toStdString();
        }
    }
}

// The pupils, their record and the progress window are described on every page. Each text the
// pages quote must read there as the program shows it: always on the English page, and on a
// translated page as soon as that language's catalog has the text (in whichever context; "Ana",
// or a name written in the page's own script, stands for the pupil's name).
TEST(ShippedHelpPages, NameThePupilsControlsInTheProgramsWords) {
    static const char* const kQuoted[] = {
        "Pupils",
        "Add...",
        "Rename...",
        "Remove",
        "Import class list...",
        "Progress...",
        "Remove %1 and everything recorded for %1?",
        "Who is practising?",
        "Someone else",
        "Practising: %1",
        "The pupils' record cannot be read, so nothing is recorded.",
        "Some answers could not be recorded.",
        "Practise what each pupil needs",
        "Quick enough",
        "3 seconds",
        "6 seconds",
        "Any time",
        "My progress",
        "Progress",
        "Whole class",
        "Not yet",
        "Learning",
        "Known",
        "Pupil",
        "Answers this week",
        "Last practised",
        "Save as PDF...",
        "Export CSV...",
        "A sheet for each pupil",
    };
    const auto withName = [](QString text, const QString& language = QStringLiteral("en")) {
        static const QHash<QString, QString> kPupilNames{
            {QStringLiteral("ar"), QStringLiteral("سارة")},
            {QStringLiteral("fa"), QStringLiteral("سارا")},
            {QStringLiteral("he"), QStringLiteral("נועה")}};
        return Readable(
            text.replace(QLatin1String("%1"), kPupilNames.value(language, QStringLiteral("Ana"))));
    };
    const QString programFolder = QStringLiteral(TALLIMO_PROGRAM_DIR);
    const QString english = ReadablePage(FindHelpPage({programFolder}, "en"));
    ASSERT_FALSE(english.isEmpty());
    for (const char* source : kQuoted) {
        EXPECT_TRUE(english.contains(withName(QString::fromUtf8(source)))) << source;
    }
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QMultiHash<QString, QString> catalog = CatalogTranslations(
            QStringLiteral(TALLIMO_TEST_SOURCE_DIR "/../translations/tallimo_%1.ts").arg(language));
        ASSERT_FALSE(catalog.isEmpty());
        const QString text = ReadablePage(FindHelpPage({programFolder}, language));
        ASSERT_FALSE(text.isEmpty());
        for (const char* source : kQuoted) {
            const QStringList translations = catalog.values(QString::fromUtf8(source));
            if (translations.isEmpty()) {
                continue;  // not in this catalog yet
            }
            QStringList quoted;
            for (const QString& translation : translations) {
                quoted << withName(translation, language);
            }
            const bool found =
                std::any_of(quoted.cbegin(), quoted.cend(),
                            [&](const QString& words) { return text.contains(words); });
            EXPECT_TRUE(found) << source << " -> " << quoted.join(" | ").toStdString();
        }
    }
}

TEST(Exit, EndsTheEventLoopAndClosesTheWindow) {
    Program program;
    program.show();
    QTimer::singleShot(0, program.form1().control<QPushButton>("Command11"), &QPushButton::click);
    QTimer failsafe;
    bool timedOut = false;
    QObject::connect(&failsafe, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    failsafe.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(program.form1().isVisible());
    EXPECT_TRUE(IsProgramEnding());
}

TEST(Exit, TheCloseBoxEndsTheProgramToo) {
    Program program;
    program.show();
    QTimer::singleShot(0, &program.form1(), &QWidget::close);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(IsProgramEnding());
}

TEST(Exit, InTheMiddleOfABuildEndsAtOnceWithoutAMessage) {
    QStringList messages;
    ScopedMessageHandler recordMessages([&](const QString& text) { messages << text; });
    Program program;
    program.show();
    Form1& form = program.form1();
    form.control<QPushButton>("Command1")->click();
    form.control<QComboBox>("Combo1")->setCurrentText("Division");
    QTimer::singleShot(0, &form, [&] {
        // Exit is waiting in the queue when the build yields for the first time.
        QMetaObject::invokeMethod(form.control<QPushButton>("Command11"), "click",
                                  Qt::QueuedConnection);
        form.control<QPushButton>("startbutton")->click();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(program.drillMode().isBuilding());
    EXPECT_FALSE(form.buildGuard().IsRunning());
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace tallimo
