// SPDX-License-Identifier: GPL-3.0-or-later
// The "Worksheet page" tab of the Settings dialog: its controls, named for screen readers and
// reached with Tab; what OK keeps and Cancel drops; the locale's paper; a school's defaults.
#include "app/worksheet_page_tab.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/settings_dialog.h"
#include "settings/settings_store.h"
#include "support/scoped_settings.h"
#include "worksheet/worksheet_page_settings.h"

namespace tallimo {
namespace {

class WorksheetPageTabTest : public ::testing::Test {
  protected:
    // A dialog opened afresh, as the Settings buttons open one, on the worksheet page's tab.
    std::unique_ptr<SettingsDialog> Open() {
        // The dialog is built on the shared store from TheSettingsStore with no parent, so the
        // returned unique_ptr is its only owner and it is destroyed when the caller's block ends.
        auto dialog = std::make_unique<SettingsDialog>(TheSettingsStore(), nullptr);
        // Every page is checked, and tab_ takes the WorksheetPageTab found. If no page is one,
        // tab_ keeps its earlier value, which is null on a test's first call.
        for (SettingsPage* page : dialog->pages()) {
            if (auto* tab = dynamic_cast<WorksheetPageTab*>(page)) {
                tab_ = tab;
                // Making the tab current makes its controls visible once the dialog is shown,
                // which Qt needs before setFocus and the focus chain act on them.
                dialog->tabs()->setCurrentWidget(tab);
            }
        }
        return dialog;
    }
    template <class T>
    T* Named(const char* name) {
        // Searches all of tab_'s descendants by object name, so Open must have run first. The
        // result is null when no child of type T has that name.
        return tab_->findChild<T*>(QLatin1String(name));
    }

    testing::ScopedSettings settings;
    WorksheetPageTab* tab_ = nullptr;
};

TEST_F(WorksheetPageTabTest, EveryControlHasItsNameAndTabReachesIt) {
    const std::unique_ptr<SettingsDialog> dialog = Open();
    ASSERT_NE(tab_, nullptr);
    EXPECT_EQ(dialog->tabs()->tabText(dialog->tabs()->indexOf(tab_)),
              QStringLiteral("Worksheet page"));
    // The list gives the accessible names in Tab order, so one comparison checks both the names
    // and their order.
    const QStringList names{"Title",     "Name and date line", "Number the problems", "Columns",
                            "Font size", "Room to write",      "Sums in columns",     "Paper"};
    QStringList reached;
    dialog->show();
    QWidget* first = Named<QWidget>("PageTitle");
    first->setFocus();
    QWidget* widget = first;
    // Qt's focus chain is circular, so walking nextInFocusChain from the title ends back at it.
    // Only direct children of the tab that accept Tab focus are counted, which skips the dialog's
    // own buttons and the widgets inside a spin box.
    do {
        // A spin box's own text box takes the focus for it.
        if (widget->parentWidget() == tab_ && (widget->focusPolicy() & Qt::TabFocus)) {
            reached << widget->accessibleName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(reached, names);
    EXPECT_EQ(Named<QComboBox>("PageFontSize")->itemText(0), QStringLiteral("12 pt"));
    EXPECT_EQ(Named<QComboBox>("PageRoom")->count(), 3);
    EXPECT_EQ(Named<QSpinBox>("PageColumns")->maximum(), 4);
}

TEST_F(WorksheetPageTabTest, OkKeepsTheChangesAndCancelDropsThem) {
    {
        const std::unique_ptr<SettingsDialog> dialog = Open();
        // As it starts, OK keeps the standard page and writes nothing of it.
        dialog->accept();
        EXPECT_TRUE(ReadWorksheetPage(TheSettingsStore()).isStandard());
        // This passes when the user file is missing, is empty, or has no WorksheetPage group.
        // Accepting the untouched standard page must leave no such group.
        EXPECT_FALSE(QFile::exists(settings.userFile()) && QFile(settings.userFile()).size() > 0 &&
                     QSettings(settings.userFile(), QSettings::IniFormat)
                         .childGroups()
                         .contains(QStringLiteral("WorksheetPage")));
    }
    {
        const std::unique_ptr<SettingsDialog> dialog = Open();
        // The title is padded with spaces; the expected title is trimmed, so the tab trims it
        // before storing.
        Named<QLineEdit>("PageTitle")->setText("  Klasse 3b: das Einmaleins  ");
        Named<QCheckBox>("PageNameLine")->setChecked(true);
        Named<QCheckBox>("PageNumbered")->setChecked(true);
        Named<QSpinBox>("PageColumns")->setValue(3);
        // Font item 2 reads back as 18 points and shows as "18 pt"; Room item 1 is stored as room
        // 2.
        Named<QComboBox>("PageFontSize")->setCurrentIndex(2);
        Named<QComboBox>("PageRoom")->setCurrentIndex(1);
        Named<QCheckBox>("PageStacked")->setChecked(true);
        dialog->accept();
    }
    // Without this, the check below could be met by values still held in memory that were never
    // written.
    ResetSettingsStore();  // read back from the file
    WorksheetPage expected;
    expected.title = "Klasse 3b: das Einmaleins";
    expected.nameLine = true;
    expected.numbered = true;
    expected.columns = 3;
    expected.fontPoints = 18;
    expected.room = 2;
    expected.stacked = true;
    EXPECT_TRUE(ReadWorksheetPage(TheSettingsStore()) == expected);
    {
        const std::unique_ptr<SettingsDialog> dialog = Open();
        EXPECT_EQ(Named<QLineEdit>("PageTitle")->text(),
                  QStringLiteral("Klasse 3b: das Einmaleins"));
        EXPECT_EQ(Named<QSpinBox>("PageColumns")->value(), 3);
        EXPECT_EQ(Named<QComboBox>("PageFontSize")->currentText(), QStringLiteral("18 pt"));
        Named<QSpinBox>("PageColumns")->setValue(1);
        Named<QCheckBox>("PageStacked")->setChecked(false);
        // Reject after edits must leave the stored page exactly as the previous OK wrote it.
        dialog->reject();
    }
    EXPECT_TRUE(ReadWorksheetPage(TheSettingsStore()) == expected);
}

TEST_F(WorksheetPageTabTest, ThePaperFollowsTheLocaleUntilAnotherIsChosen) {
    // QLocale::setDefault is process-wide. All checks below are EXPECTs, so the reset at the end
    // always runs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        const std::unique_ptr<SettingsDialog> dialog = Open();
        // With the paper left to the locale, the list shows that locale's size (A4 here), while
        // the stored choice stays kLocale.
        EXPECT_EQ(Named<QComboBox>("PagePaper")->currentText(), QStringLiteral("A4"));
        dialog->accept();
        EXPECT_EQ(ReadWorksheetPage(TheSettingsStore()).paper, PaperChoice::kLocale);
    }
    {
        const std::unique_ptr<SettingsDialog> dialog = Open();
        Named<QComboBox>("PagePaper")->setCurrentIndex(1);
        dialog->accept();
        EXPECT_EQ(ReadWorksheetPage(TheSettingsStore()).paper, PaperChoice::kLetter);
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(WorksheetPageTabTest, ASchoolsDefaultsApplyAndDamagedValuesFallBackOneByOne) {
    settings.setSchoolDefault(QStringLiteral("WorksheetPage/Columns"), 2);
    // A font size of 13 and a room of "Huge" are refused. The expected page keeps its own font and
    // room but takes the school's columns and paper, so each key falls back on its own.
    settings.setSchoolDefault(QStringLiteral("WorksheetPage/FontSize"), 13);
    settings.setSchoolDefault(QStringLiteral("WorksheetPage/Room"), QStringLiteral("Huge"));
    settings.setSchoolDefault(QStringLiteral("WorksheetPage/Paper"), QStringLiteral("Letter"));
    WorksheetPage expected;
    expected.columns = 2;
    expected.paper = PaperChoice::kLetter;
    EXPECT_TRUE(ReadWorksheetPage(TheSettingsStore()) == expected);
    {
        // What the user leaves as it was keeps following the school's file.
        const std::unique_ptr<SettingsDialog> dialog = Open();
        EXPECT_EQ(Named<QSpinBox>("PageColumns")->value(), 2);
        Named<QCheckBox>("PageNumbered")->setChecked(true);
        dialog->accept();
    }
    // Changing the school's columns after OK moves the read value to 4. OK stored nothing for the
    // columns the user did not touch.
    settings.setSchoolDefault(QStringLiteral("WorksheetPage/Columns"), 4);
    expected.columns = 4;
    expected.numbered = true;
    EXPECT_TRUE(ReadWorksheetPage(TheSettingsStore()) == expected);
    // A value changed and later set back to the school's follows the school again.
    for (const int columns : {1, 4}) {
        const std::unique_ptr<SettingsDialog> dialog = Open();
        Named<QSpinBox>("PageColumns")->setValue(columns);
        dialog->accept();
    }
    settings.setSchoolDefault(QStringLiteral("WorksheetPage/Columns"), 3);
    expected.columns = 3;
    EXPECT_TRUE(ReadWorksheetPage(TheSettingsStore()) == expected);
}

}  // namespace
}  // namespace tallimo
