// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window and the save dialog share: how assistive technology announces them (a
// window and a dialog, not panels), and the one font rule of the program's windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "app/program.h"
#include "support/temporary_home.h"
#include "window/message_box.h"
#include "worksheet/dialog.h"
#include "worksheet/generate_test.h"

namespace tallimo {
namespace {

class BothWindows : public ::testing::Test {
  protected:
    BothWindows() {
        program.show();
        form.control<QPushButton>("Command2")->click();
        form.control<QCheckBox>("Check1")->setChecked(true);
        form.control<QCheckBox>("Check2")->setChecked(false);
        form.control<QPushButton>("Command10")->click();
    }
    Dialog& SaveDialog() { return *program.generateTest().dialog(); }

    testing::TemporaryHome home;
    ScopedMessageHandler noBoxes{[](const QString&) {}};
    Program program;
    Form1& form = program.form1();
};

TEST_F(BothWindows, AreAnnouncedAsAWindowAndADialog) {
    ASSERT_NE(program.generateTest().dialog(), nullptr);
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(&form);
    QAccessibleInterface* save = QAccessible::queryAccessibleInterface(&SaveDialog());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(save, nullptr);
    // AT-SPI names these roles "frame" and "dialog"; a plain panel would be Client ("filler").
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(save->role(), QAccessible::Dialog);
    EXPECT_EQ(main->text(QAccessible::Name), QStringLiteral("Tallimo"));
    EXPECT_EQ(save->text(QAccessible::Name), QStringLiteral("Save File"));
    EXPECT_FALSE(SaveDialog().isModal()) << "the dialog stays modeless";
}

TEST_F(BothWindows, WearTheSameFontAtTheSameSize) {
    auto* mainLabel = form.control<QLabel>("Label10");
    auto* saveLabel = SaveDialog().findChild<QLabel*>("Label2");
    ASSERT_NE(mainLabel, nullptr);
    ASSERT_NE(saveLabel, nullptr);
    EXPECT_EQ(saveLabel->font().families(), mainLabel->font().families());
    EXPECT_EQ(QFontInfo(saveLabel->font()).family(), QFontInfo(mainLabel->font()).family());
    EXPECT_DOUBLE_EQ(saveLabel->font().pointSizeF(), mainLabel->font().pointSizeF());
    EXPECT_EQ(QFontInfo(mainLabel->font()).family(), QStringLiteral("Liberation Sans"))
        << "fonts-liberation is one of the packages the build installs";
}

}  // namespace
}  // namespace tallimo
