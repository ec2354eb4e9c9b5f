// SPDX-License-Identifier: GPL-3.0-or-later
// What the user leaves is there at the next start: the plan, the drill's lists and the save
// dialog's folder and file type go through the user's settings file and come back in a new
// program, and values that are damaged or out of range give way to the start values, key by key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/program.h"
#include "settings/settings_store.h"
#include "support/temporary_home.h"
#include "window/message_box.h"
#include "window/up_down_control.h"
#include "worksheet/dialog.h"
#include "worksheet/folder_list.h"
#include "worksheet/generate_test.h"
#include "worksheet/plan_screen.h"

namespace tallimo {
namespace {

class RememberedSettings : public ::testing::Test {
  protected:
    RememberedSettings() { start(); }

    // A new start of the program: the settings file is read afresh.
    void start() {
        program_.reset();
        ResetSettingsStore();
        program_ = std::make_unique<Program>();
        program_->show();
        QApplication::setActiveWindow(&form());
    }
    Form1& form() { return program_->form1(); }
    template <class T>
    T* control(const QString& name) {
        return form().control<T>(name);
    }
    QLineEdit* cell(int index) {
        return control<QLineEdit>(QStringLiteral("Text2(%1)").arg(index));
    }
    QCheckBox* box(const char* name) { return control<QCheckBox>(QLatin1String(name)); }
    QComboBox* list(const char* name) { return control<QComboBox>(QLatin1String(name)); }
    void click(const char* name) { control<QPushButton>(QLatin1String(name))->click(); }
    QStringList cells() {
        QStringList texts;
        for (int i = 0; i < PlanScreen::kCellCount; ++i) {
            texts << cell(i)->text();
        }
        return texts;
    }
    // Types into a cell as a user does and leaves it with Tab.
    void typeInto(int index, const QString& text) {
        cell(index)->setFocus(Qt::TabFocusReason);
        cell(index)->selectAll();
        QTest::keyClicks(cell(index), text);
        QTest::keyClick(cell(index), Qt::Key_Tab);
    }
    static void WriteUserFile(const QByteArray& bytes) {
        const QString path =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tallimo/Tallimo.conf");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    testing::TemporaryHome home_;
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    std::unique_ptr<Program> program_;
};

TEST_F(RememberedSettings, WhatTheUserLeftComesBackAtTheNextStart) {
    const QTemporaryDir sheets;
    click("Command2");  // Create a test
    typeInto(0, QStringLiteral("7"));
    typeInto(11, QStringLiteral("0"));
    typeInto(6, QStringLiteral("3.5"));
    QTest::mouseClick(control<UpDownControl>(QStringLiteral("UpDown1(5)"))->upArrow(),
                      Qt::LeftButton);
    const QStringList plan = cells();
    ASSERT_EQ(plan.join('|').toStdString(), "7|2|2|2|2|3|3.5|2|2|2|2|0");
    box("Check1")->click();  // save: on
    box("Check2")->click();  // print: off
    box("Check3")->click();  // answer key: on

    click("Command1");  // Exercise
    list("Combo1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list("Combo1"), Qt::Key_End);   // Multiplication
    QTest::keyClick(list("Combo2"), Qt::Key_Home);  // Easy
    QTest::keyClick(list("Combo3"), Qt::Key_Down);  // No: typed answers

    click("Command2");
    click("Command10");  // Generate test: the save dialog
    Dialog* dialog = program_->generateTest().dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->findChild<FolderList*>(QStringLiteral("Dir1"))->open(sheets.path()));
    dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("sums.pdf"));
    dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    ASSERT_EQ(messages_, QStringList{QStringLiteral("File Created!")});

    start();
    click("Command2");
    EXPECT_EQ(cells(), plan);
    EXPECT_TRUE(box("Check1")->isChecked());
    EXPECT_FALSE(box("Check2")->isChecked());
    EXPECT_TRUE(box("Check3")->isChecked());
    click("Command1");
    EXPECT_EQ(list("Combo1")->currentText().toStdString(), "Multiplication");
    EXPECT_EQ(list("Combo2")->currentText().toStdString(), "Easy");
    EXPECT_EQ(list("Combo3")->currentText().toStdString(), "No");
    click("Command2");
    click("Command10");
    dialog = program_->generateTest().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->folder(), sheets.path());
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text().toStdString(),
              "mathtest.pdf");
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentIndex(), 1);
}

// A count typed into a cell that still has the focus when the window is closed is kept too.
TEST_F(RememberedSettings, ACountStillBeingTypedWhenTheWindowClosesIsKept) {
    click("Command2");
    cell(3)->setFocus(Qt::TabFocusReason);
    cell(3)->selectAll();
    QTest::keyClicks(cell(3), QStringLiteral("12"));
    QTimer::singleShot(0, &form(), [this] { form().close(); });
    QApplication::exec();
    start();
    click("Command2");
    EXPECT_EQ(cell(3)->text().toStdString(), "12");
}

// Each value that cannot be used gives way to its start value alone; the others are kept.
TEST_F(RememberedSettings, AValueThatCannotBeUsedGivesWayToItsStartValueAlone) {
    const QString gone = home_.filePath(QStringLiteral("gone"));
    WriteUserFile(
        "[Plan]\n"
        "EasyAddition=\" 3\"\n"  // a cell takes the blanks off: not as it was left
        "EasySubtraction=-1\n"   // a cell shows 0 for that
        "EasyMultiplication=3 apples\n"
        "EasyDivision=1e3\n"
        "MediumAddition=\n"
        "DifficultDivision=@Variant(\\0\\0\\0\\x7f\\0)\n"
        "SaveTextFile=yes\n"
        "Print=false\n"
        "AnswerKey=true\n"
        "[Drill]\nOperation=Sums\nLevel=Difficult\nMultipleChoice=perhaps\n"
        "[SaveDialog]\nFolder=" +
        QFile::encodeName(gone) + "\nFileType=doc\n");
    start();
    click("Command2");
    EXPECT_EQ(cells().join('|').toStdString(), "2|2|3 apples|1e3||2|2|2|2|2|2|2");
    EXPECT_FALSE(box("Check1")->isChecked());
    EXPECT_FALSE(box("Check2")->isChecked());
    EXPECT_TRUE(box("Check3")->isChecked());
    click("Command1");
    EXPECT_EQ(list("Combo1")->currentText().toStdString(), "Addition");
    EXPECT_EQ(list("Combo2")->currentText().toStdString(), "Difficult");
    EXPECT_EQ(list("Combo3")->currentText().toStdString(), "Yes");
    click("Command2");
    box("Check1")->setChecked(true);
    click("Command10");
    Dialog* dialog = program_->generateTest().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->folder(), QDir(home_.path()).canonicalPath());
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text().toStdString(),
              "mathtest.txt");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

}  // namespace
}  // namespace tallimo
