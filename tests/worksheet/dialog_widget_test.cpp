// SPDX-License-Identifier: GPL-3.0-or-later
// The "Save File" dialog on its own: loading, the drive and folder lists, OK, Cancel and the
// keys, with a plain window standing in for the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>
#include <string>
#include <vector>

#include "support/temporary_home.h"
#include "window/message_box.h"
#include "window/program_end.h"
#include "worksheet/composer.h"
#include "worksheet/dialog.h"
#include "worksheet/folder_list.h"
#include "worksheet/worksheet_context.h"

namespace tallimo {
namespace {

using Messages = std::vector<std::string>;

// Cells read cellText each time they are called, so a test sets the count before Load. The default
// "0" gives a worksheet with only its heading.
class SaveDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        TheComposerState() = ComposerState{};
        ResetProgramEnd();  // an earlier test may have ended its program
        context.mainWindow = &mainWindow;
        context.cells = [this](int) { return cellText; };
        context.yield = &yield;
        mainWindow.show();
        mainWindow.setEnabled(false);  // as Generate test leaves it while the dialog is open
    }

    // Each call builds a new dialog, because OK and Cancel unload the one before.
    Dialog& Load() {
        dialog = std::make_unique<Dialog>(context);
        dialog->show();
        return *dialog;
    }
    template <class T>
    T* Control(const char* name) {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    FolderList* Dir1() { return Control<FolderList>("Dir1"); }
    // Walks every item of the tree, nested ones included, and compares the path stored under
    // Qt::UserRole in column 0. Returns nullptr when no item has that path.
    QTreeWidgetItem* ItemFor(const QString& path) {
        for (QTreeWidgetItemIterator it(Dir1()); *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == path) {
                return *it;
            }
        }
        return nullptr;
    }
    // ASSERT_NE in a void helper ends only this helper, not the calling test.
    void DoubleClick(QTreeWidgetItem* item) {
        ASSERT_NE(item, nullptr);
        FolderList* list = Dir1();
        const QRect place = list->visualItemRect(item);
        // A double-click is a click, then the second press that the window system reports as one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
    // Reads from the folder the list has open, not from the home folder. A missing file gives an
    // empty array.
    QByteArray Saved(const QString& name) {
        QFile file(QDir(Dir1()->path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testing::TemporaryHome home;
    QWidget mainWindow;
    NoYield yield;
    std::string cellText = "0";
    WorksheetContext context;
    std::vector<std::string> messages;
    ScopedMessageHandler recordMessages{
        [this](const QString& text) { messages.push_back(text.toStdString()); }};
    std::unique_ptr<Dialog> dialog;
};

// Loading must reset sheetLastDividend, which is set to 84 beforehand. The dialog must have a
// fixed size, no close or minimise/maximise buttons, and the canonical home folder as its folder.
// The name must be focused and fully selected, and every direct child must lie inside the window.
TEST_F(SaveDialog, LoadsWithItsControlsInTheHomeFolder) {
    TheComposerState().sheetLastDividend = 84;
    Dialog& window = Load();
    EXPECT_EQ(TheComposerState().sheetLastDividend, 0);
    EXPECT_EQ(window.windowTitle(), "Save File");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.folder().toStdString(), QDir(home.path()).canonicalPath().toStdString());
    EXPECT_TRUE(messages.empty());

    EXPECT_EQ(Control<QLabel>("Label1")->text(), "Where do you wish to save the text file?");
    EXPECT_EQ(Control<QLabel>("Label2")->text(), "Filename:");
    EXPECT_EQ(Control<QLineEdit>("Text1")->text(), "mathtest.txt");
    EXPECT_EQ(window.focusWidget(), Control<QLineEdit>("Text1"));  // a name typed replaces it
    EXPECT_EQ(Control<QLineEdit>("Text1")->selectedText(), "mathtest.txt");
    EXPECT_EQ(Control<QPushButton>("OKButton")->text(), "OK");
    EXPECT_EQ(Control<QPushButton>("CancelButton")->text(), "Cancel");
    EXPECT_EQ(Control<QComboBox>("Drive1")->accessibleName(), "Drive");
    EXPECT_EQ(Dir1()->accessibleName(), "Folder");
    EXPECT_EQ(Control<QLineEdit>("Text1")->accessibleName(), "Filename");
    for (QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(window.rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
}

// The first drive must be "/", and every drive must be a directory outside /proc, /sys and /dev.
// The current drive must be a root of the folder shown: the folder itself, "/", or a parent of it.
TEST_F(SaveDialog, TheDriveListHoldsReadyVolumesAndShowsTheOneOfTheFolder) {
    Load();
    auto* drive1 = Control<QComboBox>("Drive1");
    ASSERT_GT(drive1->count(), 0);
    EXPECT_EQ(drive1->itemData(0).toString().toStdString(), "/");
    for (int i = 0; i < drive1->count(); ++i) {
        const QString root = drive1->itemData(i).toString();
        SCOPED_TRACE(root.toStdString());
        EXPECT_TRUE(QFileInfo(root).isDir());
        EXPECT_FALSE(root.startsWith("/proc") || root.startsWith("/sys") ||
                     root.startsWith("/dev"));
    }
    const QString root = drive1->currentData().toString();
    EXPECT_TRUE(Dir1()->path() == root || root == "/" || Dir1()->path().startsWith(root + "/"));
}

// Two drives are added by hand: "stick" exists and "gone" does not. Choosing the existing one
// opens its root and lists its subfolder. Choosing the missing one must give a message, keep the
// folder and its items, and move the drive list back to "stick", the drive of the folder still
// shown.
TEST_F(SaveDialog, ChoosingADriveOpensItsRootUnlessItCannotBeOpened) {
    ASSERT_TRUE(QDir(home.path()).mkpath("stick/sums"));
    const QString stick = QDir(home.path()).canonicalPath() + "/stick";
    Load();
    auto* drive1 = Control<QComboBox>("Drive1");
    drive1->addItem(QStringLiteral("stick"), stick);
    drive1->addItem(QStringLiteral("gone"), home.filePath(QStringLiteral("unplugged")));

    drive1->setCurrentIndex(drive1->count() - 2);
    EXPECT_EQ(Dir1()->path().toStdString(), stick.toStdString());
    EXPECT_NE(ItemFor(stick + "/sums"), nullptr);
    EXPECT_TRUE(messages.empty());

    const int items = Dir1()->topLevelItemCount();
    drive1->setCurrentIndex(drive1->count() - 1);
    EXPECT_EQ(messages, Messages{"Could not access drive."});
    EXPECT_EQ(Dir1()->path().toStdString(), stick.toStdString());
    EXPECT_EQ(Dir1()->topLevelItemCount(), items);
    EXPECT_NE(ItemFor(stick + "/sums"), nullptr);
    EXPECT_EQ(drive1->currentText().toStdString(), "stick");  // the drive of the folder shown
}

// Highlighting an item leaves the path alone; only a double-click opens it. The opened folder then
// lists its subfolders and every ancestor up to "/", and OK saves there.
TEST_F(SaveDialog, TheOpenedFolderCountsNotTheHighlightedOne) {
    ASSERT_TRUE(QDir(home.path()).mkpath("work/inner"));
    const QString homePath = QDir(home.path()).canonicalPath();
    Load();
    const QString work = homePath + "/work";
    Dir1()->setCurrentItem(ItemFor(work));  // highlighted only
    EXPECT_EQ(Dir1()->path().toStdString(), homePath.toStdString());
    DoubleClick(ItemFor(work));
    EXPECT_EQ(Dir1()->path().toStdString(), work.toStdString());
    EXPECT_NE(ItemFor(work + "/inner"), nullptr);  // its subfolders are listed
    EXPECT_NE(ItemFor(homePath), nullptr);         // and its ancestors
    EXPECT_NE(ItemFor("/"), nullptr);

    Control<QPushButton>("OKButton")->click();
    EXPECT_EQ(messages, Messages{"File Created!"});
    EXPECT_TRUE(QFileInfo::exists(work + "/mathtest.txt"));
    EXPECT_FALSE(QFileInfo::exists(homePath + "/mathtest.txt"));
}

// The folder is removed after its item was listed, so opening it must fail with a message and keep
// the old path.
TEST_F(SaveDialog, AFolderThatVanishedCannotBeOpened) {
    ASSERT_TRUE(QDir(home.path()).mkdir("brief"));
    const QString homePath = QDir(home.path()).canonicalPath();
    Load();
    ASSERT_TRUE(QDir(home.path()).rmdir("brief"));
    DoubleClick(ItemFor(homePath + "/brief"));
    EXPECT_EQ(messages, Messages{"Could not access drive."});
    EXPECT_EQ(Dir1()->path().toStdString(), homePath.toStdString());
}

// cellText "1" gives twelve lines; with the heading that makes 13 CRLF endings. The name's blanks
// are trimmed, only that one file appears, unloaded fires once and the main window is enabled
// again.
TEST_F(SaveDialog, OKWritesTheFileGivesTheMainWindowBackAndUnloads) {
    cellText = "1";
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    Control<QLineEdit>("Text1")->setText(QStringLiteral(" sums.txt "));
    Control<QPushButton>("OKButton")->click();
    EXPECT_EQ(messages, Messages{"File Created!"});
    const QByteArray bytes = Saved("sums.txt");
    EXPECT_TRUE(bytes.startsWith("Math Test\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 13);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"sums.txt"});
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

// Each case must fail with the same message and leave the dialog open, the main window disabled
// and unloaded unfired. The "leaving" folder is removed only after it has been opened, and
// "/dev/full" refuses every write because the device is full. Afterwards the home folder must hold
// only "folder" and "plain.txt" with its earlier content, and /dev/full must not have become a
// regular file.
TEST_F(SaveDialog, AFileThatCannotBeWrittenSaysSoAndKeepsTheDialogOpen) {
    ASSERT_TRUE(QDir(home.path()).mkdir("folder"));
    {
        QFile plain(home.filePath("plain.txt"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("an earlier worksheet\r\n");
    }
    ASSERT_TRUE(QDir(home.path()).mkdir("leaving"));
    const struct {
        const char* what;
        QString folder;  // empty: the home folder
        QString name;
    } cases[] = {
        {"empty name", {}, ""},
        {"blanks only", {}, "    "},
        {"a folder's name", {}, "folder"},
        {"under a regular file", {}, "plain.txt/mathtest.txt"},
        {"a folder removed after it was opened", home.filePath("leaving"), "mathtest.txt"},
        {"a full disk", "/dev", "full"},
    };
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // Opening the folder fresh for each case keeps the previous case's folder from affecting
        // this one.
        ASSERT_TRUE(Dir1()->open(c.folder.isEmpty() ? home.path() : c.folder));
        if (c.folder == home.filePath("leaving")) {
            ASSERT_TRUE(QDir(home.path()).rmdir("leaving"));
        }
        Control<QLineEdit>("Text1")->setText(c.name);
        Control<QPushButton>("OKButton")->click();
        EXPECT_EQ(messages, Messages{"Could not create the file."});
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_EQ(unloaded.count(), 0);
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"folder", "plain.txt"}));
    QFile plain(home.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), QByteArray("an earlier worksheet\r\n"));
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());

    // The name corrected, the same dialog saves.
    ASSERT_TRUE(Dir1()->open(home.path()));
    Control<QLineEdit>("Text1")->setText(QStringLiteral("mathtest.txt"));
    Control<QPushButton>("OKButton")->click();
    EXPECT_EQ(messages.back(), "File Created!");
    EXPECT_EQ(unloaded.count(), 1);
}

// Cancel must write nothing and send no message, and it must still enable the main window and
// unload the dialog once.
TEST_F(SaveDialog, CancelGivesTheMainWindowBackWithoutWriting) {
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    Control<QPushButton>("CancelButton")->click();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

// close() stands in for the window manager's close and must act exactly as Cancel does.
TEST_F(SaveDialog, AWindowManagersCloseCountsAsCancel) {
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    window.close();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

// Return in the name box acts as OK. With cellText "0" the file holds only the heading. A second
// dialog then checks that Escape cancels.
TEST_F(SaveDialog, EnterInTheNameBoxIsOKAndEscapeIsCancel) {
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    QTest::keyClick(Control<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_EQ(messages, Messages{"File Created!"});
    EXPECT_EQ(Saved("mathtest.txt"), QByteArray("Math Test\r\n"));
    EXPECT_EQ(unloaded.count(), 1);

    mainWindow.setEnabled(false);
    messages.clear();
    Dialog& second = Load();
    QSignalSpy secondUnloaded(&second, &Dialog::unloaded);
    QTest::keyClick(Control<QLineEdit>("Text1"), Qt::Key_Escape);
    EXPECT_EQ(secondUnloaded.count(), 1);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(messages.empty());
}

// Return on the focused Cancel button must click Cancel rather than OK, so the folder stays empty.
TEST_F(SaveDialog, EnterOnAFocusedButtonClicksThatButton) {
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    auto* cancel = window.findChild<QPushButton*>("CancelButton");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QDir(home.path()).isEmpty()) << "Cancel took Enter: nothing saved";
}

// Return on a highlighted folder opens it. It must neither save nor unload the dialog.
TEST_F(SaveDialog, EnterOnAHighlightedFolderOpensItAndSavesNothing) {
    ASSERT_TRUE(QDir(home.path()).mkdir("sums"));
    Dialog& window = Load();
    QSignalSpy unloaded(&window, &Dialog::unloaded);
    auto* folders = Control<QTreeWidget>("Dir1");
    const QList<QTreeWidgetItem*> found =
        folders->findItems("sums", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    folders->setFocus();
    folders->setCurrentItem(found.first());
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_EQ(window.folder(), QDir(home.path()).filePath("sums"));
    EXPECT_EQ(unloaded.count(), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QDir(home.filePath("sums")).isEmpty()) << "Enter in the folder list saved";
}

}  // namespace
}  // namespace tallimo
