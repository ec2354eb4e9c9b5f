// SPDX-License-Identifier: GPL-3.0-or-later
// A save that runs out of room part-way, driven through the real main window: the earlier
// worksheet of the same name survives, the dialog stays open for another try, and Cancel gives
// back a main window that saves again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/program.h"
#include "support/file_size_limit.h"
#include "support/temporary_home.h"
#include "window/message_box.h"
#include "worksheet/dialog.h"
#include "worksheet/generate_test.h"

namespace tallimo {
namespace {

using ::tallimo::testing::FileSizeLimit;

class FailedSave : public ::testing::Test {
  protected:
    FailedSave() {
        program_.show();
        button("Command2")->click();
        form_.control<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
        form_.control<QCheckBox>(QStringLiteral("Check2"))->setChecked(false);
    }

    QPushButton* button(const char* name) {
        return form_.control<QPushButton>(QLatin1String(name));
    }
    QPushButton* dialogButton(const char* name) {
        return program_.generateTest().dialog()->findChild<QPushButton*>(QLatin1String(name));
    }
    void setEveryCell(const QString& text) {
        for (int i = 0; i < 12; ++i) {
            form_.control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i))->setText(text);
        }
    }
    QByteArray saved() {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList folderEntries() {
        return QDir(home_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    testing::TemporaryHome home_;
    QString path_ = home_.filePath(QStringLiteral("mathtest.txt"));
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    Program program_;
    Form1& form_ = program_.form1();
};

TEST_F(FailedSave, RunningOutOfRoomKeepsTheEarlierWorksheetAndTheWindowComesBack) {
    const QByteArray earlier("Math Test\r\n1 + 1 =\r\n");
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(earlier), earlier.size());
    }
    setEveryCell(QStringLiteral("400"));  // 4,800 problems, far above the 4 KiB allowed
    button("Command10")->click();
    ASSERT_NE(program_.generateTest().dialog(), nullptr);
    {
        // Nothing may write a file inside this block but the save itself.
        FileSizeLimit limit(4096);
        dialogButton("OKButton")->click();
    }
    EXPECT_EQ(messages_, QStringList{QStringLiteral("Could not create the file.")});
    EXPECT_EQ(saved(), earlier);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("mathtest.txt")});
    ASSERT_NE(program_.generateTest().dialog(), nullptr);
    EXPECT_TRUE(program_.generateTest().dialog()->isVisible());
    EXPECT_FALSE(form_.isEnabled());

    dialogButton("CancelButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form_.isEnabled());
    EXPECT_EQ(program_.generateTest().dialog(), nullptr);
    EXPECT_EQ(saved(), earlier);

    // With room again, the same window saves over the earlier worksheet.
    messages_.clear();
    setEveryCell(QStringLiteral("0"));
    button("Command10")->click();
    dialogButton("OKButton")->click();
    EXPECT_EQ(messages_, QStringList{QStringLiteral("File Created!")});
    EXPECT_EQ(saved(), QByteArray("Math Test\r\n"));
    EXPECT_TRUE(form_.isEnabled());
}

}  // namespace
}  // namespace tallimo
