// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog's Pupils tab against a real record file: the list in order, the name rule
// with its messages, rename and remove, importing class lists, no file until a pupil is added;
// and the Drill tab's two options for the pupils' schedule.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <deque>

#include "app/drill_settings_page.h"
#include "app/pupils_page.h"
#include "app/settings_dialog.h"
#include "drill/drill_options.h"
#include "record/pupil_record_holder.h"
#include "record/sqlite_pupil_record.h"
#include "settings/settings_store.h"
#include "support/recording_speech.h"
#include "window/message_box.h"
#include "window/user_prompts.h"

namespace tallimo {
namespace {

// Builds a real PupilsPage over a PupilRecordHolder with its own default path. Every prompt the
// page puts is answered from the queues below, and every message box is recorded in messages_.
// Members are built in the order declared, so page_, declared last, is created after the record,
// the prompt handlers and the message handler, and it is destroyed before any of them.
class PupilsPageTest : public ::testing::Test {
  protected:
    // The progress callback only counts how often it is called; the rename test clicks the page's
    // progress button and expects exactly one call.
    PupilsPageTest() : page_(PupilsServices{&record_, [this](QWidget*) { ++progressOpened_; }}) {
        page_.show();
    }

    // What the prompts answer, in turn: the texts typed into the name window (none: Cancel),
    // the yes-or-no answers and the file chosen.
    std::deque<std::optional<QString>> typed_;
    std::deque<bool> yes_;
    QString file_;
    QStringList asked_;  // every label and question put
    // The three handlers are, in order, the yes-or-no question, the name window (a label and the
    // text it opens with), and the file chooser, which hands back whatever file_ holds at that
    // moment.
    ScopedPromptHandlers prompts_{
        PromptHandlers{[this](const QString& text) {
                           asked_ << text;
                           // An empty queue answers no, so a removal nobody planned for is
                           // declined.
                           const bool answer = !yes_.empty() && yes_.front();
                           if (!yes_.empty()) {
                               yes_.pop_front();
                           }
                           return answer;
                       },
                       [this](const QString& label, const QString& text) -> std::optional<QString> {
                           // Each asking is logged as label plus opening text, so "Name: [ana]"
                           // shows that the window came back holding the refused name.
                           asked_ << label + QStringLiteral(" [") + text + QStringLiteral("]");
                           // Running out of typed names answers as Cancel. Because of this a
                           // refused name cannot make the page ask forever: the next asking ends
                           // the add.
                           if (typed_.empty()) {
                               return std::nullopt;
                           }
                           std::optional<QString> answer = typed_.front();
                           typed_.pop_front();
                           return answer;
                       },
                       [this] { return file_; }}};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};

    PupilRecordHolder record_;
    int progressOpened_ = 0;
    PupilsPage page_;

    // Reads the rows in the order the page's list shows them, which is what the alphabetical
    // checks compare against.
    QStringList Shown() const {
        QStringList names;
        auto* list = page_.findChild<QListWidget*>();
        for (int i = 0; i < list->count(); ++i) {
            names << list->item(i)->text();
        }
        return names;
    }
    // Queues only one name. If the page refuses it, the second asking finds the queue empty and is
    // cancelled.
    void Add(const QString& name) {
        typed_.push_back(name);
        page_.addPupil();
    }
    // A failed ASSERT here returns from this helper only, so the calling test goes on running with
    // the old selection.
    void Select(const QString& name) {
        auto* list = page_.findChild<QListWidget*>();
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
    }
};

TEST_F(PupilsPageTest, NoFileUntilAPupilIsAddedAndTheListIsAlphabeticalIgnoringCase) {
    EXPECT_TRUE(Shown().isEmpty());
    // The record file must not exist while the list is empty; opening the page or cancelling the
    // name window must not create it.
    EXPECT_FALSE(QFileInfo::exists(record_.path()));
    EXPECT_EQ(page_.findChild<QListWidget*>()->accessibleName(), "Pupils");
    typed_.push_back(std::nullopt);  // Cancel adds nobody
    page_.addPupil();
    EXPECT_FALSE(QFileInfo::exists(record_.path()));

    // "  Ana  " is stored trimmed. The order ignores case: "bo" comes after "Ana" and before "cy",
    // and "Émile" falls between "cy" and "Zoë".
    for (const char* name : {"bo", "  Ana  ", "Émile", "cy", "Zoë"}) {
        Add(name);
    }
    EXPECT_TRUE(QFileInfo::exists(record_.path()));
    EXPECT_EQ(Shown(), (QStringList{"Ana", "bo", "cy", "Émile", "Zoë"}));
    EXPECT_TRUE(messages_.isEmpty());
    // The pupil just added is the one chosen.
    EXPECT_EQ(page_.findChild<QListWidget*>()->currentItem()->text(), "Zoë");
}

TEST_F(PupilsPageTest, ANameOutsideTheRuleIsRefusedWithTheReasonAndAskedAgain) {
    Add("Ana");
    const QString forty(40, QLatin1Char('m'));
    // The length limit counts characters, not UTF-16 units. These forty emoji are eighty units and
    // still pass, while forty-one plain letters are refused.
    const QString fortyEmoji = QString::fromUtf8("😀").repeated(40);
    const struct {
        QString typed;
        const char* message;  // empty: kept
    } cases[] = {
        {"", "A pupil's name needs at least one character."},
        {" \t ", "A pupil's name needs at least one character."},
        {forty + "m", "A pupil's name can have at most 40 characters."},
        // The pupil is named as listed, not as typed.
        {"ANA", "There is a pupil called Ana already."},
        {" aNA ", "There is a pupil called Ana already."},
        {forty, ""},
        {fortyEmoji, ""},  // forty characters, eighty UTF-16 units
        {"O'Brien \"Jo\" \\ ;--", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages_.clear();
        // A refused name is asked again, and the nullopt cancels that second asking. Accepted
        // names are kept for the later cases, so the list grows as the loop runs.
        typed_ = {c.typed, std::nullopt};  // the second asking is cancelled
        const QStringList before = Shown();
        page_.addPupil();
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(messages_.isEmpty());
            // A name that is kept is listed trimmed, so it is compared with the trimmed text that
            // was typed.
            EXPECT_TRUE(Shown().contains(c.typed.trimmed()));
        } else {
            EXPECT_EQ(messages_, QStringList{c.message});
            EXPECT_EQ(Shown(), before);
        }
    }
    // After a refusal the window comes back with what was typed.
    asked_.clear();
    // "ana" is refused because Ana is already listed. The window reopens with "ana" in it, and
    // "Anabel" is then accepted.
    typed_ = {"ana", "Anabel"};
    page_.addPupil();
    // The first asking opens with an empty text; only the asking after a refusal is prefilled.
    EXPECT_EQ(asked_, (QStringList{"Name: []", "Name: [ana]"}));
    EXPECT_TRUE(Shown().contains("Anabel"));
}

TEST_F(PupilsPageTest, RenameKeepsTheRuleAndRemoveAsksFirstAndLeavesNoTraceInTheList) {
    Add("Ana");
    Add("Bo");
    Select("Bo");
    // Bo is renamed. "aNA" clashes with Ana whatever the letters' case, so it is refused; "anna"
    // is free and is kept.
    typed_ = {"aNA", "anna"};  // another's name refused, then a free one
    page_.renamePupil();
    EXPECT_EQ(messages_, QStringList{"There is a pupil called Ana already."});
    EXPECT_EQ(Shown(), (QStringList{"Ana", "anna"}));

    Select("Ana");
    // Renaming a pupil to its own name in other letters is no clash, because the name check leaves
    // out the pupil being renamed.
    typed_ = {"ANA"};  // its own name in other letters is fine
    messages_.clear();
    page_.renamePupil();
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(Shown(), (QStringList{"ANA", "anna"}));

    Select("anna");
    asked_.clear();
    // A no answer leaves the pupil and the list untouched.
    yes_ = {false};
    page_.removePupil();
    EXPECT_EQ(asked_, QStringList{"Remove anna and everything recorded for anna?"});
    EXPECT_EQ(Shown(), (QStringList{"ANA", "anna"}));
    yes_ = {true};
    page_.removePupil();
    EXPECT_EQ(Shown(), QStringList{"ANA"});
    // The record exists by now because the first Add created its file.
    ASSERT_NE(record_.existing(), nullptr);
    EXPECT_EQ(record_.existing()->Pupils().size(), 1u);

    page_.findChild<QPushButton*>(QStringLiteral("progressButton"))->click();
    EXPECT_EQ(progressOpened_, 1);
}

TEST_F(PupilsPageTest, ImportingAddsTheNewNamesAndCountsWhatItSkipped) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList list;  // after the import, with "Ana" there before
        QString message;
    } cases[] = {
        {"plain, BOM, blank lines, a duplicate",
         "\xEF\xBB\xBF"
         "Bo\n\nana\nCy\r\n  \nBo\n",
         {"Ana", "Bo", "Cy"},
         "Added 2 pupils. Skipped 4 (already in the list or empty)."},
        {"one name", "Dora\n", {"Ana", "Dora"}, "Added 1 pupil."},
        {"CSV with semicolons and quotes",
         "Class;NAME\n3B;\"Smith; Jo\"\n3B;\"Ann \"\"Nan\"\"\"\n",
         {"Ana", "Ann \"Nan\"", "Smith; Jo"},
         "Added 2 pupils."},
        {"nothing new",
         "ANA\n",
         {"Ana"},
         "Added 0 pupils. Skipped 1 (already in the list or empty)."},
        {"too long, named (cut after 40 characters)",
         QByteArray(41, 'x') + "\nEve\nAnastasia Maria Theodora Konstantinopoulou\n",
         {"Ana", "Eve"},
         "Added 1 pupil. Skipped 2 longer than 40 characters: \"" + QByteArray(40, 'x') +
             "\u2026\", \"Anastasia Maria Theodora Konstantinopoul\u2026\"."},
        {"a header row with a Pupil column",
         "Pupil;Class\nZo\xC3\xAB;3B\n",
         {"Ana", "Zoë"},
         "Added 1 pupil."},
        {"Windows-1252, as a spreadsheet on Windows saves it",
         "Name;Class\r\nZo\xEB;3B\r\nRen\xE9"
         "e;3B\r\n",
         {"Ana", "Renée", "Zoë"},
         "Added 2 pupils."},
        {"a header row without a column of names is refused, its columns named",
         "Nr;First name;Class\n1;Bo;3B\n",
         {"Ana"},
         "The file is not a class list: its first line has the columns \"Nr\", \"First name\", "
         "\"Class\", but none is called \"Name\" or \"Pupil\". Give the column of the names one of "
         "these titles and import the file again."},
        {"UTF-16",
         QByteArray("\xFF\xFEZ\0o\0", 6),
         {"Ana"},
         "The file is not a class list the program can read: save it as UTF-8 text (in a "
         "spreadsheet: \"CSV UTF-8\") and import it again."},
    };
    // Each case starts clean, with its own folder, file and record, and a page holding only "Ana".
    // In the first case the BOM is dropped, Bo and Cy are added (2), and the skipped lines are
    // "ana" (same as Ana), the second "Bo" and the two blank lines, 4 in all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        file_ = folder.filePath(QStringLiteral("class.csv"));
        QFile file(file_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        PupilRecordHolder fresh(folder.filePath(QStringLiteral("pupils.sqlite")));
        PupilsPage page(PupilsServices{&fresh, {}});
        typed_ = {"Ana"};
        page.addPupil();
        messages_.clear();
        // The file is taken from file_ through the chooser handler, so the import needs no dialog.
        page.importClassList();
        QStringList names;
        for (const Pupil& pupil : page.shown()) {
            names << QString::fromStdString(pupil.name);
        }
        EXPECT_EQ(names, c.list);
        EXPECT_EQ(messages_, QStringList{c.message});
    }

    // A file that is no text says so and adds nobody.
    QTemporaryDir folder;
    file_ = folder.filePath(QStringLiteral("picture.png"));
    QFile file(file_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are not text, so no name can be read from them.
    file.write(QByteArray("\x89PNG\r\n\x1a\n\xff\xfe\x00", 11));
    file.close();
    messages_.clear();
    const QStringList before = Shown();
    // Runs on the fixture's page and record; its list must not change.
    page_.importClassList();
    // Only the count of messages is checked here, not their wording.
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_EQ(Shown(), before);
}

TEST(PupilsInTheSettingsDialog, TheTabOpensTheRecordOnlyWhenShown) {
    PupilRecordHolder record;
    SettingsDialog dialog(TheSettingsStore(), PupilsServices{&record, {}}, nullptr);
    dialog.show();
    // Showing the dialog alone must not open the record, because the Pupils tab is not the current
    // tab yet.
    EXPECT_FALSE(record.isOpen());
    QTabWidget* tabs = dialog.tabs();
    // Pupils is the last tab; the test relies on this position both here and when it takes
    // pages().back() below.
    ASSERT_EQ(tabs->tabText(tabs->count() - 1), "Pupils");
    // With a record file there, the tab shown opens it.
    SqlitePupilRecord(record.path()).AddPupil({"id-1", "Ana", {}});
    tabs->setCurrentIndex(tabs->count() - 1);
    EXPECT_TRUE(record.isOpen());
    auto* page = dynamic_cast<PupilsPage*>(dialog.pages().back());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shown().size(), 1u);
    EXPECT_EQ(page->shown()[0].name, "Ana");
}

TEST(DrillTabPupilOptions, StandardValuesAreNotWrittenAndOthersAreRemembered) {
    testing::RecordingSpeech speech;
    const struct {
        bool practise;
        int quick;  // the list's row
        QuickEnough read;
        const char* practiseStored;  // what the user's file holds, "" for nothing
        const char* quickStored;
    } cases[] = {
        {true, 1, QuickEnough::kSixSeconds, "", ""},
        {false, 0, QuickEnough::kThreeSeconds, "false", "3"},
        {true, 2, QuickEnough::kAnyTime, "", "any"},
        {true, 1, QuickEnough::kSixSeconds, "", ""},  // back to standard: forgotten again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quick);
        // A new page for each case, loaded from the store, starts from whatever the previous case
        // stored.
        DrillSettingsPage page(speech);
        page.load(TheSettingsStore());
        page.findChild<QCheckBox*>(QStringLiteral("PractiseWhatEachPupilNeeds"))
            ->setChecked(c.practise);
        page.findChild<QComboBox*>(QStringLiteral("QuickEnough"))->setCurrentIndex(c.quick);
        page.store(TheSettingsStore());
        // The store is reset between storing and reading, so the values read come from the
        // settings written, not from the page.
        ResetSettingsStore();
        const DrillOptions read = DrillOptions::Read(TheSettingsStore());
        EXPECT_EQ(read.practiseWhatEachNeeds, c.practise);
        EXPECT_EQ(read.quickEnough, c.read);
        // An empty expected string means the key is absent: QSettings::value then gives an invalid
        // QVariant, whose toString() is empty. Standard values (checked, row 1, six seconds)
        // remove their keys, and the last case shows that values stored earlier are removed again.
        const QString userFile =
            QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Tallimo/Tallimo.conf";
        QSettings user(userFile, QSettings::IniFormat);
        EXPECT_EQ(user.value(DrillOptions::kPractiseWhatEachNeedsKey).toString(), c.practiseStored);
        EXPECT_EQ(user.value(DrillOptions::kQuickEnoughKey).toString(), c.quickStored);
    }
    // A new user sees the standard ones.
    DrillSettingsPage page(speech);
    page.load(TheSettingsStore());
    // The last case stored the standard values, which left no keys behind, so this page falls back
    // to a checked box and "6 seconds".
    EXPECT_TRUE(
        page.findChild<QCheckBox*>(QStringLiteral("PractiseWhatEachPupilNeeds"))->isChecked());
    EXPECT_EQ(page.findChild<QComboBox*>(QStringLiteral("QuickEnough"))->currentText(),
              "6 seconds");
}

}  // namespace
}  // namespace tallimo
