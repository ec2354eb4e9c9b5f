// SPDX-License-Identifier: GPL-3.0-or-later
// "Preview" in the real main window: Qt's print preview of the worksheet as it would print now
// (the plan, the answer key box, the page settings), which opens without a printer set up (none
// is, here), and whose print prints exactly the problems shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/program.h"
#include "pdf_printing.h"
#include "pdf_words.h"
#include "settings/settings_store.h"
#include "support/scoped_settings.h"
#include "worksheet/composer.h"
#include "worksheet/preview_command.h"

namespace tallimo {
namespace {

class PreviewTest : public ::testing::Test {
  protected:
    PreviewTest() {
        TheComposerState() = ComposerState{};
        program.show();
        form.control<QPushButton>("Command2")->click();
    }
    ~PreviewTest() override {
        if (QPrintPreviewDialog* open = program.previewCommand().dialog()) {
            open->reject();
        }
    }

    QPushButton* PreviewButton() { return form.control<QPushButton>("Command14"); }
    QPrintPreviewDialog* Opened() { return program.previewCommand().dialog(); }
    QPrintPreviewWidget* Pages() { return Opened()->findChild<QPrintPreviewWidget*>(); }
    void Close() {
        Opened()->reject();
        EXPECT_TRUE(QTest::qWaitFor([this] { return Opened() == nullptr; }));
    }

    testing::ScopedSettings settings;
    Program program;
    Form1& form = program.form1();
};

TEST_F(PreviewTest, OpensOverThePlanWithItsPagesAndCloses) {
    ASSERT_TRUE(PreviewButton()->isVisible());
    EXPECT_EQ(PreviewButton()->text(), QStringLiteral("Preview"));
    for (const bool answerKey : {false, true}) {
        SCOPED_TRACE(answerKey ? "with the answer key" : "without");
        form.control<QCheckBox>("Check3")->setChecked(answerKey);
        PreviewButton()->click();
        ASSERT_NE(Opened(), nullptr);
        EXPECT_TRUE(Opened()->isVisible());
        EXPECT_EQ(Opened()->windowTitle(), QStringLiteral("Preview"));
        EXPECT_TRUE(Opened()->isModal());
        ASSERT_NE(Pages(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Pages()->pageCount() > 0; }));
        EXPECT_EQ(Pages()->pageCount(), answerKey ? 2 : 1);
        PreviewButton()->click();  // the main window waits while the preview is open
        Close();
        EXPECT_TRUE(form.isEnabled());
    }
    // A plan long enough for pages to leaf through.
    for (int i = 0; i < 12; ++i) {
        form.control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i))->setText("17");
    }
    form.control<QCheckBox>("Check3")->setChecked(false);
    PreviewButton()->click();
    ASSERT_NE(Opened(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Pages()->pageCount() > 0; }));
    EXPECT_GE(Pages()->pageCount(), 4);  // 204 lines and the room under the heading
    Pages()->setCurrentPage(Pages()->pageCount());
    EXPECT_EQ(Pages()->currentPage(), Pages()->pageCount());
    Close();
}

TEST_F(PreviewTest, PrintsExactlyTheProblemsShownAsThePageSettingsLayThemOut) {
    TheSettingsStore().write(QStringLiteral("WorksheetPage/Columns"), 3);
    TheSettingsStore().write(QStringLiteral("WorksheetPage/Numbered"), true);
    PreviewButton()->click();
    ASSERT_NE(Opened(), nullptr);
    QTemporaryDir folder;
    QStringList prints;
    for (const char* name : {"first.pdf", "second.pdf"}) {
        Opened()->printer()->setOutputFormat(QPrinter::PdfFormat);
        Opened()->printer()->setOutputFileName(folder.filePath(name));
        Pages()->print();
        prints << folder.filePath(name);
    }
    Close();
    // The same problems in both, drawn once for the preview, not again for each print.
    const QList<QStringList> first = testing::PrintedPages(prints[0]);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(testing::PrintedPages(prints[1]), first);
    // Numbered 1 to 24 in three columns.
    static const QRegularExpression numberWord(QStringLiteral(R"(^\d+\.$)"));
    QSet<int> columns;
    int numbers = 0;
    for (const testing::PdfWord& word : testing::PdfWords(prints[0])) {
        if (numberWord.match(word.text).hasMatch()) {
            ++numbers;
            columns.insert(static_cast<int>(std::lround(word.box.right())));
        }
    }
    EXPECT_EQ(numbers, 24);
    EXPECT_EQ(columns.size(), 3);
}

}  // namespace
}  // namespace tallimo
