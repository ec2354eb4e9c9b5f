// SPDX-License-Identifier: GPL-3.0-or-later
// The Levels tab through the real window: OK keeps a teacher's level, Cancel and Escape drop it,
// "Standard levels" puts everything back, a bad box or a level no problem fits keeps the dialog
// open on that box; the drill and a saved worksheet draw from the level set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "app/program.h"
#include "app/settings_command.h"
#include "app/settings_dialog.h"
#include "drill/drill_options.h"
#include "generation/build_yield.h"
#include "settings/level_settings.h"
#include "settings/settings_store.h"
#include "support/scripted_random.h"
#include "window/message_box.h"
#include "worksheet/plan_screen.h"
#include "worksheet/worksheet_file.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Each test gets its own user settings folder and a random source seeded with 17, and it keeps
// every message box text in messages_. Members are built in the order declared, so the
// environment, random source and clock are in place before the constructor creates the Program.
class LevelsSettings : public ::testing::Test {
  protected:
    LevelsSettings() {
        // The variable is set before ResetSettingsStore, so the store the new Program reads is
        // built from this empty temporary folder and not from the real user's settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        ResetSettingsStore();
        program_ = std::make_unique<Program>();
        program_->show();
    }
    // The Program goes first, while the store still points at the temporary folder; the variable
    // and the store are then put back for the next test.
    ~LevelsSettings() override {
        program_.reset();
        qputenv("XDG_CONFIG_HOME", savedConfig_);
        ResetSettingsStore();
    }

    // Opens the dialog with the set-up screen's "Settings" and runs `inside` while it is open;
    // true when the dialog closed with OK.
    bool WithDialog(const std::function<void(SettingsDialog&)>& inside) {
        // Command1 brings up the set-up screen, which holds Command12, the Settings button.
        form().control<QPushButton>("Command1")->click();
        bool ran = false;
        // Clicking Command12 does not return until the modal dialog closes. This zero-time timer
        // runs the test's body inside the dialog's own event loop, where activeModalWidget is that
        // dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            ran = dialog != nullptr;
            if (dialog == nullptr) {
                return;
            }
            inside(*dialog);
            // Rejecting whatever is still open lets the blocking click below return instead of
            // waiting for a user.
            if (dialog->isVisible()) {
                dialog->reject();  // what the test left open
            }
        });
        // The spy exists only for this one click, so it counts only what this opening emitted; one
        // emission is taken to mean OK.
        QSignalSpy changed(&program_->settingsCommand(), &SettingsCommand::settingsChanged);
        form().control<QPushButton>("Command12")->click();
        EXPECT_TRUE(ran);
        return changed.count() == 1;
    }
    // Boxes are matched by accessible name, such as "Easy multiplication, first numbers". If no
    // box matches, the test is marked failed and null is returned.
    static QLineEdit* Box(SettingsDialog& dialog, const QString& name) {
        for (auto* box : dialog.findChildren<QLineEdit*>()) {
            if (box->accessibleName() == name) {
                return box;
            }
        }
        ADD_FAILURE() << "no box " << name.toStdString();
        return nullptr;
    }
    // Check boxes are matched by their shown text, such as "No carrying".
    static QCheckBox* Check(SettingsDialog& dialog, const QString& text) {
        for (auto* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == text) {
                return box;
            }
        }
        ADD_FAILURE() << "no check box " << text.toStdString();
        return nullptr;
    }
    // Unlike Box and Check, a missing list does not fail the test here; callers that need it
    // assert that it is not null first.
    static QComboBox* Form(SettingsDialog& dialog) {
        for (auto* list : dialog.findChildren<QComboBox*>()) {
            if (list->accessibleName() == QLatin1String("Problem form")) {
                return list;
            }
        }
        return nullptr;
    }
    // Easy multiplication becomes the six table: first numbers only 6, second numbers 1 to 10. The
    // spaces around the text are deliberate; the stored value comes back as "1 - 10", trimmed at
    // the ends.
    static void SetSixTable(SettingsDialog& dialog) {
        Box(dialog, "Easy multiplication, first numbers")->setText("6");
        Box(dialog, "Easy multiplication, second numbers")->setText(" 1 - 10 ");
    }
    // The key goes to the focused widget when there is one, as a user's keypress would. Return
    // then acts as OK and Escape as Cancel.
    static void PressKey(SettingsDialog& dialog, Qt::Key key) {
        QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, key);
    }
    // Reads the user's file directly, bypassing the store. An invalid value means OK wrote nothing
    // under that key.
    QVariant Stored(const QString& key) const {
        return QSettings(config_.filePath("Tallimo/Tallimo.conf"), QSettings::IniFormat).value(key);
    }
    // Starts the program afresh, as a user does the next day: the store reads both files again.
    void Restart() {
        program_.reset();
        ResetSettingsStore();
        program_ = std::make_unique<Program>();
        program_->show();
    }
    // Clearing first makes the file hold only the given keys. sync puts them on disk before a
    // program reads them.
    static void WriteFile(const QString& path, const QMap<QString, QVariant>& values) {
        QSettings file(path, QSettings::IniFormat);
        file.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            file.setValue(it.key(), it.value());
        }
        file.sync();
    }
    // Replaces the school's file; the program sees it at its next start.
    static void SetSchoolDefaults(const QMap<QString, QVariant>& values) {
        // The school's folder is whatever XDG_CONFIG_DIRS already holds; this fixture does not set
        // that variable.
        const QString folder = qEnvironmentVariable("XDG_CONFIG_DIRS");
        ASSERT_TRUE(QDir(folder).mkpath("Tallimo"));
        WriteFile(folder + "/Tallimo/Tallimo.conf", values);
    }
    QString UserFile() const { return config_.filePath("Tallimo/Tallimo.conf"); }
    QStringList StoredKeys() const { return QSettings(UserFile(), QSettings::IniFormat).allKeys(); }
    Form1& form() { return program_->form1(); }
    // Label11 on the set-up screen and Label12 on the plan screen are notes checked only by
    // visibility.
    bool NoteShown(const char* name) { return form().control<QLabel>(name)->isVisible(); }

    QTemporaryDir config_;
    QByteArray savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    // A fixed seed and clock give the same drill questions on every run.
    ScriptedRandom random_{17};
    FixedSeedClock clock_;
    ScopedRandomSource useRandom_{random_};
    ScopedSeedClock useClock_{clock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    std::unique_ptr<Program> program_;
};

// With no settings files, the dialog shows every box at its standard level, every rule unticked
// and the first of the three problem forms.
TEST_F(LevelsSettings, TheTabShowsTheStandardLevelsUnderTheirNames) {
    WithDialog([](SettingsDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Settings");
        EXPECT_EQ(dialog.tabs()->tabText(0), "Levels");
        const char* const operations[] = {"addition", "subtraction", "multiplication", "division"};
        const char* const levels[] = {"Easy", "Medium", "Difficult"};
        // The table is indexed by operation, then level, then first or second numbers; for
        // example, Medium division reads "20-150" and "2-50".
        const char* const standard[4][3][2] = {
            {{"1-9", "1-9"}, {"10-99", "1-9"}, {"10-99", "10-99"}},
            {{"1-9", "1-9"}, {"10-99", "1-9"}, {"10-99", "10-99"}},
            {{"1-9", "1-9"}, {"10-99", "1-9"}, {"10-99", "10-99"}},
            {{"20-80", "2-50"}, {"20-150", "2-50"}, {"20-150", "2-50"}}};
        for (int op = 0; op < 4; ++op) {
            for (int level = 0; level < 3; ++level) {
                // Gives names such as "Easy addition", the start of each box's accessible name.
                const QString name = QStringLiteral("%1 %2").arg(levels[level], operations[op]);
                EXPECT_EQ(Box(dialog, name + ", first numbers")->text(), standard[op][level][0]);
                EXPECT_EQ(Box(dialog, name + ", second numbers")->text(), standard[op][level][1]);
            }
        }
        for (const char* rule : {"No carrying", "No answers below zero", "No borrowing"}) {
            EXPECT_FALSE(Check(dialog, rule)->isChecked()) << rule;
        }
        ASSERT_NE(Form(dialog), nullptr);
        EXPECT_EQ(Form(dialog)->currentText(), "Find the answer");
        EXPECT_EQ(Form(dialog)->count(), 3);
    });
    // Every level is standard, so the set-up screen shows no note.
    EXPECT_FALSE(NoteShown("Label11"));
}

// OK stores the six table and the form, and the note appears. The drill then asks only six-table
// facts in the missing-number form.
TEST_F(LevelsSettings, OkKeepsTheLevelAndTheDrillDrawsFromIt) {
    EXPECT_TRUE(WithDialog([](SettingsDialog& dialog) {
        SetSixTable(dialog);
        // Index 1 is "Find a missing number"; 937 shows it is stored as an identifier, not as the
        // shown caption.
        Form(dialog)->setCurrentIndex(1);  // Find a missing number
        PressKey(dialog, Qt::Key_Return);
    }));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
    EXPECT_EQ(Stored("Levels/Multiplication/Easy/First").toString(), "6");
    EXPECT_EQ(Stored("Levels/Multiplication/Easy/Second").toString(), "1 - 10");
    EXPECT_EQ(Stored("Levels/ProblemForm").toString(), "FindAMissingNumber");
    EXPECT_TRUE(NoteShown("Label11"));

    form().control<QComboBox>("Combo1")->setCurrentText("Multiplication");
    form().control<QComboBox>("Combo2")->setCurrentText("Easy");
    // Combo3 set to No means answers are typed into Text1 rather than picked from choices.
    form().control<QComboBox>("Combo3")->setCurrentText("No");
    form().control<QPushButton>("startbutton")->click();
    EXPECT_FALSE(NoteShown("Label11"));  // the set-up screen is gone
    auto* answer = form().control<QLineEdit>("Text1");
    for (int i = 0; i < 40; ++i) {
        const QString question = form().control<QLabel>("Label6")->text();
        // "6 x ? = 42" or "? x 7 = 42" with 6 on one side; the answer is the missing number.
        const QStringList parts = question.split(' ');
        ASSERT_EQ(parts.size(), 5) << question.toStdString();
        ASSERT_EQ(parts[1], "x");
        ASSERT_EQ(parts[3], "=");
        const int product = parts[4].toInt();
        const QString known = parts[0] == "?" ? parts[2] : parts[0];
        const int missing = product / known.toInt();
        // With "?" on the left, 6 may be the shown right factor or the missing left one. Otherwise
        // the shown left factor must be 6.
        ASSERT_TRUE(parts[0] == "?" ? known == "6" || missing == 6 : known == "6")
            << question.toStdString();
        // The second numbers run 1 to 10, so products run from 6 x 1 = 6 to 6 x 10 = 60.
        ASSERT_GE(product, 6);
        ASSERT_LE(product, 60);
        // Only the first answer is off by one, so exactly one wrong-answer message is expected
        // over the 40 questions.
        answer->setText(QString::number(i == 0 ? missing + 1 : missing));
        QTest::keyClick(answer, Qt::Key_Return);
        if (i == 0) {
            // The wrong-answer message gives the missing number.
            ASSERT_EQ(messages_,
                      QStringList{QStringLiteral("Wrong, the correct awnser is %1.").arg(missing)});
        }
    }
    EXPECT_EQ(messages_.size(), 1);
}

// Both factors of Difficult multiplication lie between 9990 and 9999.
TEST_F(LevelsSettings, LargeNumbersShrinkToFitTheQuestionAndTheChoices) {
    EXPECT_TRUE(WithDialog([](SettingsDialog& dialog) {
        Box(dialog, "Difficult multiplication, first numbers")->setText("9990-9999");
        Box(dialog, "Difficult multiplication, second numbers")->setText("9990-9999");
        dialog.accept();
    }));
    form().control<QComboBox>("Combo1")->setCurrentText("Multiplication");
    form().control<QComboBox>("Combo2")->setCurrentText("Difficult");
    form().control<QPushButton>("startbutton")->click();
    auto* question = form().control<QLabel>("Label6");
    // The text has the length of "9999 x 9999 :", 13 characters: two four-digit factors.
    EXPECT_EQ(question->text().size(), QString("9999 x 9999 :").size());
    EXPECT_LE(question->fontMetrics().horizontalAdvance(question->text()), question->width());
    for (const char* name : {"Command5", "Command6", "Command7", "Command8"}) {
        auto* button = form().control<QPushButton>(name);
        // Each choice is a product between 9990 x 9990 = 99800100 and 9999 x 9999 = 99980001, so
        // every one has eight digits.
        EXPECT_EQ(button->text().size(), 8) << button->text().toStdString();
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    }
}

// The six table has exactly ten facts, 6 x 1 to 6 x 10, so a sheet of ten problems can hold each
// of them once.
TEST_F(LevelsSettings, ASavedWorksheetHoldsEachFactOfTheLevelOnce) {
    EXPECT_TRUE(WithDialog([](SettingsDialog& dialog) {
        SetSixTable(dialog);
        dialog.accept();
    }));
    form().control<QPushButton>("Command2")->click();
    EXPECT_TRUE(NoteShown("Label12"));
    for (int i = 0; i < 12; ++i) {
        // Only cell 2 asks for problems, ten of them. Every line that follows starts with "6 x ",
        // so that cell draws from Easy multiplication.
        form().control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i))->setText(i == 2 ? "10" : "0");
    }
    const QString path = config_.filePath("sheet.txt");
    CountingYield yield;
    ASSERT_TRUE(SaveWorksheetFile(path, program_->planScreen().cells(), yield));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is split on CRLF with empty lines dropped, so only the title and the problems are
    // counted: 1 + 10 = 11.
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Math Test");
    std::set<QString> facts;
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(lines[i].startsWith("6 x ")) << lines[i].toStdString();
        facts.insert(lines[i]);
    }
    // Ten distinct lines out of a level with ten facts means no fact repeats.
    EXPECT_EQ(facts.size(), 10u);
}

// Cancel and Escape store nothing. OK with changed levels stores them, and "Standard levels"
// followed by OK drops them again.
TEST_F(LevelsSettings, CancelEscapeAndStandardLevels) {
    EXPECT_FALSE(WithDialog([](SettingsDialog& dialog) {
        SetSixTable(dialog);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }));
    // Reopening after Cancel shows "1-9" again, so nothing from the cancelled dialog was kept.
    EXPECT_FALSE(WithDialog([](SettingsDialog& dialog) {
        EXPECT_EQ(Box(dialog, "Easy multiplication, first numbers")->text(), "1-9");
        SetSixTable(dialog);
        Check(dialog, "No carrying")->setChecked(true);
        PressKey(dialog, Qt::Key_Escape);
    }));
    // Neither Cancel nor Escape wrote the key to the user's file.
    EXPECT_FALSE(Stored("Levels/Multiplication/Easy/First").isValid());
    EXPECT_FALSE(NoteShown("Label11"));

    EXPECT_TRUE(WithDialog([](SettingsDialog& dialog) {
        SetSixTable(dialog);
        Check(dialog, "No borrowing")->setChecked(true);
        dialog.accept();
    }));
    EXPECT_TRUE(NoteShown("Label11"));
    EXPECT_TRUE(WithDialog([](SettingsDialog& dialog) {
        EXPECT_EQ(Box(dialog, "Easy multiplication, first numbers")->text(), "6");
        EXPECT_TRUE(Check(dialog, "No borrowing")->isChecked());
        Box(dialog, "Difficult division, second numbers")->setText("97");
        Form(dialog)->setCurrentIndex(2);
        // The button resets the boxes, the rules and the form without closing the dialog; 1042 to
        // 1046 check each of these.
        dialog.findChild<QPushButton*>("StandardLevels")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Box(dialog, "Easy multiplication, first numbers")->text(), "1-9");
        EXPECT_EQ(Box(dialog, "Difficult division, second numbers")->text(), "2-50");
        EXPECT_FALSE(Check(dialog, "No borrowing")->isChecked());
        EXPECT_EQ(Form(dialog)->currentIndex(), 0);
        dialog.accept();
    }));
    // Back to standard, the user's own value is gone: the level follows the school's again.
    EXPECT_FALSE(Stored("Levels/Multiplication/Easy/First").isValid());
    // Index 6 is Easy multiplication. The operations run addition, subtraction, multiplication,
    // division with three levels each, so 2 x 3 + 0 = 6; likewise 3 is Easy subtraction and 9 Easy
    // division.
    EXPECT_EQ(ReadLevelTexts(TheSettingsStore()).first[6], "1-9");
    EXPECT_FALSE(NoteShown("Label11"));
}

// OK keeps only what the user made differ from what is in force without the user's file (the
// school's default, else the standard) and forgets a value set back to it, so a school's later
// change reaches everything the user left as it was.
TEST_F(LevelsSettings, ASchoolsLaterChangeReachesAUserWhoPressedOk) {
    // The school sets the six table, No carrying, the Mixed form and counted answers.
    SetSchoolDefaults({{"Levels/Multiplication/Easy/First", "6"},
                       {"Levels/Multiplication/Easy/Second", "1-10"},
                       {"Levels/Addition/NoCarrying", true},
                       {"Levels/ProblemForm", "Mixed"},
                       {"Drill/CountAnswers", true}});
    // An earlier OK kept a division level as standard; the user also has levels of their own.
    WriteFile(UserFile(), {{"Levels/Division/Easy/Second", "2-50"},
                           {"Levels/Subtraction/Easy/First", "5"},
                           {"Drill/BringBackMissed", true}});
    // Restart makes the new Program read both files, which were written behind the running one.
    Restart();
    EXPECT_TRUE(WithDialog([](SettingsDialog& dialog) {
        EXPECT_EQ(Box(dialog, "Easy multiplication, first numbers")->text(), "6");
        EXPECT_TRUE(Check(dialog, "No carrying")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("CountAnswers")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("BringBackMissed")->isChecked());
        Box(dialog, "Easy addition, first numbers")->setText("2-5");
        Box(dialog, "Easy subtraction, first numbers")->setText("1 - 9");  // the standard again
        dialog.accept();
    }));
    // Only two keys remain: the drill choice the school does not set, and the new "2-5". Easy
    // multiplication 6 and No carrying equal the school's values, so they are not stored.
    // Subtraction "1 - 9" and division "2-50" equal the standard, so they are dropped.
    EXPECT_EQ(StoredKeys(), QStringList({"Drill/BringBackMissed", "Levels/Addition/Easy/First"}));

    SetSchoolDefaults({{"Levels/Multiplication/Easy/First", "7"},
                       {"Levels/Subtraction/Easy/First", "2-8"},
                       {"Levels/Division/Easy/Second", "2-10"},
                       {"Levels/Addition/NoCarrying", false},
                       {"Levels/ProblemForm", "FindTheAnswer"},
                       {"Drill/CountAnswers", false}});
    // The school's new file takes back its multiplication second numbers and changes the rest.
    Restart();
    const LevelTexts texts = ReadLevelTexts(TheSettingsStore());
    EXPECT_EQ(texts.first[6], "7");
    // Covered by its own comment; with the user's file also silent on it, the standard "1-9"
    // applies.
    EXPECT_EQ(texts.second[6], "1-9");  // the school took its numbers back: the standard
    // The user's 5 was forgotten on OK, so Easy subtraction follows the school's new "2-8".
    EXPECT_EQ(texts.first[3], "2-8");
    // The user's stored "2-50" was dropped, so Easy division follows the school's "2-10".
    EXPECT_EQ(texts.second[9], "2-10");
    EXPECT_EQ(texts.first[0], "2-5");  // the user's own
    EXPECT_FALSE(texts.rules.noCarrying);
    EXPECT_EQ(texts.form, ProblemForm::kFindTheAnswer);
    const DrillOptions options = DrillOptions::Read(TheSettingsStore());
    // Counted answers follow the school's new false, while bring back missed stays the user's own
    // true.
    EXPECT_FALSE(options.countAnswers);
    EXPECT_TRUE(options.bringBackMissed);
}

// Each bad entry is tried in turn against OK. The dialog must stay open with focus on the box to
// fix and exactly one message shown.
TEST_F(LevelsSettings, ABadBoxOrALevelNoProblemFitsKeepsTheDialogOpenOnThatBox) {
    EXPECT_FALSE(WithDialog([this](SettingsDialog& dialog) {
        struct Case {
            const char* box;
            const char* text;
            const char* focused;
            const char* message;
        };
        const Case cases[] = {
            {"Medium subtraction, second numbers", "1-9, x", "Medium subtraction, second numbers",
             "Write whole numbers from 0 to 9999, such as 2-5, 10."},
            {"Medium subtraction, second numbers", "10000", "Medium subtraction, second numbers",
             "Write whole numbers from 0 to 9999, such as 2-5, 10."},
            {"Medium subtraction, second numbers", "2 3 4", "Medium subtraction, second numbers",
             "Write whole numbers from 0 to 9999, such as 2-5, 10."},
            {"Easy division, second numbers", "2", "Easy division, first numbers", nullptr},
        };
        // With "21, 23" divided by the "2" of the last case, neither 21 / 2 nor 23 / 2 is whole.
        // So the level fits no problem, and focus goes to the first numbers box.
        Box(dialog, "Easy division, first numbers")->setText("21, 23");
        for (const Case& c : cases) {
            messages_.clear();
            Box(dialog, c.box)->setText(c.text);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            EXPECT_TRUE(dialog.isVisible()) << c.text;
            EXPECT_EQ(dialog.focusWidget(), Box(dialog, c.focused)) << c.text;
            EXPECT_EQ(messages_, QStringList{c.message != nullptr
                                                 ? QString(c.message)
                                                 : "No Easy division problem fits these numbers."})
                << c.text;
            // A bad box is reset to "1-9" so the next case meets only its own fault; the division
            // case is last and leaves "2".
            if (c.message != nullptr) {
                Box(dialog, c.box)->setText("1-9");
            }
        }
        // Rules that leave a level nothing.
        Box(dialog, "Easy division, first numbers")->setText("20-80");
        Box(dialog, "Easy addition, first numbers")->setText("5-9");
        Box(dialog, "Easy addition, second numbers")->setText("5-9");
        Check(dialog, "No carrying")->setChecked(true);
        messages_.clear();
        PressKey(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages_, QStringList{"No Easy addition problem fits these numbers."});
        // Escape closes the dialog, so WithDialog reports no OK, as expected at 1101.
        PressKey(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }));
}

// A school's locked file rules the levels over the user's own; a value that is no list of
// numbers, or a level no problem fits, is the standard one.
TEST(LevelsFromFiles, TheSchoolsLockedLevelsRuleAndWhatCannotBeReadIsStandard) {
    // Writes raw INI text into a user folder and a school folder, then points the two XDG
    // variables at them.
    QTemporaryDir user;
    QTemporaryDir school;
    const auto write = [](const QTemporaryDir& folder, const QString& text) {
        ASSERT_TRUE(QDir(folder.path()).mkpath("Tallimo"));
        QFile file(folder.filePath("Tallimo/Tallimo.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    // Backslashes in the keys under [Levels] give keys such as Levels/Multiplication/Easy/First.
    // Locked=true makes the school's file the only one read.
    write(school,
          "[General]\nLocked=true\n[Levels]\nMultiplication\\Easy\\First=6\n"
          "Multiplication\\Easy\\Second=1-10\nAddition\\Easy\\First=1-9, x\n"
          "Division\\Easy\\First=7\nDivision\\Easy\\Second=2\n");
    write(user, "[Levels]\nMultiplication\\Easy\\First=7\nSubtraction\\Easy\\First=5\n");
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(school.path()));
    // Resetting the store after both variables change makes it read these two folders.
    ResetSettingsStore();
    {
        const LevelTexts texts = ReadLevelTexts(TheSettingsStore());
        EXPECT_EQ(texts.first[6], "6");  // Easy multiplication: the school's, not the user's 7
        EXPECT_EQ(texts.second[6], "1-10");
        // The school's file is locked and has no Easy subtraction, so the user's 5 is not read and
        // the standard applies.
        EXPECT_EQ(texts.first[3], "1-9");    // Easy subtraction: the user's 5 does not count
        // "1-9, x" is no list of numbers, so the school's Easy addition falls back to the
        // standard.
        EXPECT_EQ(texts.first[0], "1-9");    // no list of numbers: standard
        EXPECT_EQ(texts.first[9], "20-80");  // 7 / 2 fits no problem: the standard level
        EXPECT_EQ(texts.second[9], "2-50");
        Program program;
        program.show();
        program.form1().control<QPushButton>("Command1")->click();
        EXPECT_TRUE(program.form1().control<QLabel>("Label11")->isVisible());
        // With locked settings, the set-up screen shows the note but not the Settings button.
        EXPECT_FALSE(program.form1().control<QPushButton>("Command12")->isVisible());
    }
    // Both variables and the store are put back for the next test.
    qputenv("XDG_CONFIG_HOME", savedHome);
    qputenv("XDG_CONFIG_DIRS", savedDirs);
    ResetSettingsStore();
}

}  // namespace
}  // namespace tallimo
