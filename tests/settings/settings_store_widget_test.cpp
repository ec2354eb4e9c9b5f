// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store against files as they come: damaged, out of range, unwritable, full, and a
// school's file with and without Locked=true. Nothing of it may fail the program or say anything.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "settings/settings_store.h"
#include "support/file_size_limit.h"
#include "support/scoped_environment.h"

namespace tallimo {
namespace {

// Each test gets empty folders for the user's and the school's files from the test main.
class SettingsStoreTest : public ::testing::Test {
  protected:
    static QString UserFile() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tallimo/Tallimo.conf");
    }
    static QString SystemFile() {
        return qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/Tallimo/Tallimo.conf");
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static std::string Text(const SettingsStore& store, const char* key) {
        return store.readString(QLatin1String(key), QStringLiteral("(none)")).toStdString();
    }
};

// Whatever a file holds, the store reads what it can, key by key, and the defaults for the rest.
TEST_F(SettingsStoreTest, ADamagedFileGivesWhatCanBeReadAndTheDefaultsForTheRest) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* easyAddition;  // Plan/EasyAddition as read
    };
    const Case cases[] = {
        {"empty", "", "(none)"},
        {"bytes of no text before it",
         QByteArray("\x00\xff\xfe\x01\x80=\x7f\n", 8) + "[Plan]\nEasyAddition=7\n", "7"},
        {"bytes of no text after it",
         "[Plan]\nEasyAddition=7\n" + QByteArray("\x00\xff\n\xfe[\x01", 6), "7"},
        {"cut off in the middle of a line", "[Plan]\nEasyAddition=7\nMediumAdd", "7"},
        {"a group never closed", "[Plan\nEasyAddition=7\n[Plan]\nEasyAddition=8\n", "8"},
        {"a line with no key", "[Plan]\n=5\nEasyAddition=7\n", "7"},
        {"a value of a type the program never stores",
         "[Plan]\nEasyAddition=@Variant(\\0\\0\\0\\x7f\\xff)\n", "(none)"},
        {"a value of Qt's own type, cut off", "[Plan]\nEasyAddition=@Rect(1 2\n", "@Rect(1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(UserFile(), c.bytes);
        SettingsStore store;
        EXPECT_EQ(Text(store, "Plan/EasyAddition"), c.easyAddition);
        EXPECT_EQ(store.readInt(QStringLiteral("Plan/Nothing"), 4, 0, 9), 4);
        EXPECT_FALSE(store.isLocked());
        // Storing a value afterwards leaves a file that reads back whole.
        store.write(QStringLiteral("Drill/Level"), QStringLiteral("Easy"));
        SettingsStore again;
        EXPECT_EQ(Text(again, "Drill/Level"), "Easy");
        EXPECT_EQ(Text(again, "Plan/EasyAddition"), c.easyAddition);
    }
}

TEST_F(SettingsStoreTest, AValueOutOfRangeOrOfTheWrongKindIsTheFallback) {
    Write(UserFile(),
          "[Test]\nInRange=7\nTooHigh=10\nTooLow=-1\nHuge=99999999999999999999\nFraction=2.5\n"
          "Word=seven\nBlanks=\" 3 \"\nList=1, 2\nYes=true\nNo=FALSE\nMaybe=maybe\n"
          "Choice=Easy\nOtherChoice=easy\n");
    SettingsStore store;
    const auto number = [&](const char* key) {
        return store.readInt(QLatin1String(key), -100, 0, 9);
    };
    EXPECT_EQ(number("Test/InRange"), 7);
    EXPECT_EQ(number("Test/Blanks"), 3);
    for (const char* key :
         {"Test/TooHigh", "Test/TooLow", "Test/Huge", "Test/Fraction", "Test/Word", "Test/List"}) {
        EXPECT_EQ(number(key), -100) << key;
    }
    EXPECT_TRUE(store.readBool(QStringLiteral("Test/Yes"), false));
    EXPECT_FALSE(store.readBool(QStringLiteral("Test/No"), true));
    EXPECT_TRUE(store.readBool(QStringLiteral("Test/Maybe"), true));
    EXPECT_FALSE(store.readBool(QStringLiteral("Test/Maybe"), false));
    const QStringList levels{QStringLiteral("Easy"), QStringLiteral("Medium")};
    EXPECT_EQ(store.readChoice(QStringLiteral("Test/Choice"), QStringLiteral("Medium"), levels),
              QStringLiteral("Easy"));
    EXPECT_EQ(
        store.readChoice(QStringLiteral("Test/OtherChoice"), QStringLiteral("Medium"), levels),
        QStringLiteral("Medium"));
    EXPECT_EQ(Text(store, "Test/List"), "1, 2");
}

// A folder that cannot be made (its parent is a file) or a file that is a folder: the program
// starts with the defaults and what it stores is lost quietly.
TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenLosesWhatIsStoredQuietly) {
    const QTemporaryDir scratch;
    Write(scratch.filePath(QStringLiteral("plain-file")), "not a folder\n");
    const QString underAFile = scratch.filePath(QStringLiteral("plain-file/config"));
    const QString fileIsAFolder = scratch.filePath(QStringLiteral("folder-config"));
    ASSERT_TRUE(QDir().mkpath(fileIsAFolder + QStringLiteral("/Tallimo/Tallimo.conf")));
    for (const QString& home : {underAFile, fileIsAFolder}) {
        SCOPED_TRACE(home.toStdString());
        const testing::ScopedEnvironmentVariable config("XDG_CONFIG_HOME", QFile::encodeName(home));
        {
            SettingsStore store;
            EXPECT_EQ(Text(store, "Plan/EasyAddition"), "(none)");
            store.write(QStringLiteral("Plan/EasyAddition"), QStringLiteral("5"));
            store.remove(QStringLiteral("Plan/Print"));
        }
        SettingsStore later;
        EXPECT_EQ(Text(later, "Plan/EasyAddition"), "(none)");
    }
    EXPECT_EQ(Read(scratch.filePath(QStringLiteral("plain-file"))), "not a folder\n");
}

// A disk that fills up as the file is written, at any byte up to the last: the file keeps all it
// held, with the new value or without it, and nothing half-written is left beside it.
TEST_F(SettingsStoreTest, AFullDiskNeverLeavesTheFileCutShort) {
    // Longer than the lock files Qt writes, so the settings themselves are what the disk stops.
    const QByteArray notes(300, 'x');
    const QByteArray before = "[Plan]\nEasyAddition=7\n[Notes]\nText=" + notes + '\n';
    // The size of the file with the new value, where the disk has room.
    qint64 wanted = 0;
    {
        const QTemporaryDir roomy;
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(roomy.path()));
        Write(UserFile(), before);
        SettingsStore store;
        store.write(QStringLiteral("Plan/MediumAddition"), QStringLiteral("9"));
        wanted = QFileInfo(UserFile()).size();
        qputenv("XDG_CONFIG_HOME", saved);
    }
    ASSERT_GT(wanted, before.size());
    for (qint64 room = before.size() + 1; room <= wanted; ++room) {
        SCOPED_TRACE(room);
        Write(UserFile(), before);
        {
            // Full for as long as the store lives.
            const testing::FileSizeLimit full(static_cast<rlim_t>(room));
            SettingsStore store;
            store.write(QStringLiteral("Plan/MediumAddition"), QStringLiteral("9"));
        }
        EXPECT_EQ(QDir(QFileInfo(UserFile()).path())
                      .entryList(QDir::Files | QDir::Hidden)
                      .join(' ')
                      .toStdString(),
                  "Tallimo.conf");
        const SettingsStore later;
        EXPECT_EQ(Text(later, "Plan/EasyAddition"), "7");
        EXPECT_EQ(Text(later, "Notes/Text"), notes.toStdString());
        const std::string added = Text(later, "Plan/MediumAddition");
        if (room < wanted - 1) {  // no room for the whole file
            EXPECT_EQ(added, "(none)");
            EXPECT_EQ(Read(UserFile()), before);
        } else {
            EXPECT_EQ(added, "9");
        }
    }
}

// A value that would not read back as it was written (an unpaired surrogate, which the file can
// hold as an escape; an empty list; a list of one) is dropped alone and the rest is still saved.
// With the disk filling up at any byte, the last of the file included, the file keeps all it held.
TEST_F(SettingsStoreTest, AValueThatCannotBeKeptIsDroppedAloneAndTheRestIsSaved) {
    const QByteArray notes(300, 'x');
    const QByteArray kept = "[Plan]\nEasyAddition=7\n[Notes]\nText=" + notes + '\n';
    struct Case {
        const char* name;
        QByteArray before;
        QVariant odd;  // stored as Notes/Odd before the new value, where valid
    };
    const Case cases[] = {
        {"an unpaired surrogate in the file", kept + "Odd=\\xd800z\n", QVariant()},
        {"an unpaired surrogate", kept, QString(QChar(0xdc00)) + QStringLiteral("z")},
        {"an empty list", kept, QStringList()},
        {"a list of one", kept, QStringList{QStringLiteral("z")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto save = [&c] {
            SettingsStore store;
            if (c.odd.isValid()) {
                store.write(QStringLiteral("Notes/Odd"), c.odd);
            }
            store.write(QStringLiteral("Plan/MediumAddition"), QStringLiteral("9"));
        };
        Write(UserFile(), c.before);
        save();
        const qint64 saved = QFileInfo(UserFile()).size();
        {
            const SettingsStore later;
            EXPECT_EQ(Text(later, "Plan/EasyAddition"), "7");
            EXPECT_EQ(Text(later, "Notes/Text"), notes.toStdString());
            EXPECT_EQ(Text(later, "Plan/MediumAddition"), "9");
            EXPECT_EQ(Text(later, "Notes/Odd"), "(none)");
        }
        // The first copy written still holds the odd value: up to 15 bytes more ("Odd=@Invalid()").
        const qint64 roomForEveryCopy = saved + 16;
        for (qint64 room = saved - 8; room <= roomForEveryCopy; ++room) {
            SCOPED_TRACE(room);
            Write(UserFile(), c.before);
            {
                const testing::FileSizeLimit full(static_cast<rlim_t>(room));
                save();
            }
            EXPECT_EQ(QDir(QFileInfo(UserFile()).path())
                          .entryList(QDir::Files | QDir::Hidden)
                          .join(' ')
                          .toStdString(),
                      "Tallimo.conf");
            const SettingsStore later;
            EXPECT_EQ(Text(later, "Plan/EasyAddition"), "7");
            EXPECT_EQ(Text(later, "Notes/Text"), notes.toStdString());
            if (Text(later, "Plan/MediumAddition") == "9") {
                EXPECT_EQ(Text(later, "Notes/Odd"), "(none)");
            } else {
                EXPECT_EQ(Text(later, "Plan/MediumAddition"), "(none)");
                if (!c.odd.isValid()) {
                    EXPECT_EQ(Read(UserFile()), c.before);
                }
            }
            if (room == roomForEveryCopy) {
                EXPECT_EQ(Text(later, "Plan/MediumAddition"), "9");
            }
        }
    }
}

// The copy checked before it replaces the user's file sits beside that file: saving needs nothing
// of the system's temporary folder.
TEST_F(SettingsStoreTest, SavingNeedsNoTemporaryFolder) {
    const QTemporaryDir scratch;
    Write(scratch.filePath(QStringLiteral("plain-file")), "not a folder\n");
    const bool tmpSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // A file where the folder should be: nothing can be made in it, whoever runs the test. (A
    // folder that is not there would not do: Qt then takes the root folder.)
    qputenv("TMPDIR", QFile::encodeName(scratch.filePath(QStringLiteral("plain-file"))));
    {
        SettingsStore store;
        store.write(QStringLiteral("Plan/EasyAddition"), QStringLiteral("5"));
    }
    if (tmpSet) {
        qputenv("TMPDIR", savedTmp);
    } else {
        qunsetenv("TMPDIR");
    }
    const SettingsStore later;
    EXPECT_EQ(Text(later, "Plan/EasyAddition"), "5");
    EXPECT_EQ(QDir(QFileInfo(UserFile()).path())
                  .entryList(QDir::Files | QDir::Hidden)
                  .join(' ')
                  .toStdString(),
              "Tallimo.conf");
}

// The school's file gives every user's defaults; Locked=true keeps the levels and the page to it.
TEST_F(SettingsStoreTest, TheSchoolsFileGivesDefaultsAndLocksTheLevelsAndThePage) {
    struct Case {
        const char* general;
        bool locked;
    };
    const Case cases[] = {
        {"", false},
        {"[General]\nLocked=false\n", false},
        {"[Levels]\nLocked=true\n", false},
        {"[General]\nLocked=true\n", true},
        {"[General]\nLocked=TRUE\n", true},
        // The lock reads as every other yes or no does.
        {"[General]\nLocked=1\n", true},
        {"[General]\nLocked=true # set by IT\n", true},
        {"[General]\nLocked=0\n", false},
        {"[General]\nLocked=false # until the term starts\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        Write(SystemFile(), QByteArray(c.general) +
                                "[Levels]\nEasyAddition=1-5\n[WorksheetPage]\nTitle=School\n"
                                "[Plan]\nEasyAddition=4\nEasySubtraction=6\n");
        Write(UserFile(),
              "[Levels]\nEasyAddition=1-20\nEasyDivision=2-9\n[Plan]\nEasyAddition=7\n");
        SettingsStore store;
        EXPECT_EQ(store.isLocked(), c.locked);
        EXPECT_EQ(Text(store, "Plan/EasyAddition"), "7");     // the user's own
        EXPECT_EQ(Text(store, "Plan/EasySubtraction"), "6");  // the school's default
        EXPECT_EQ(Text(store, "WorksheetPage/Title"), "School");
        EXPECT_EQ(Text(store, "Levels/EasyAddition"), c.locked ? "1-5" : "1-20");
        EXPECT_EQ(Text(store, "Levels/EasyDivision"), c.locked ? "(none)" : "2-9");

        store.write(QStringLiteral("Levels/EasyAddition"), QStringLiteral("1-9"));
        store.remove(QStringLiteral("Levels/EasyDivision"));
        store.write(QStringLiteral("Plan/EasySubtraction"), QStringLiteral("3"));
        SettingsStore later;
        EXPECT_EQ(Text(later, "Levels/EasyAddition"), c.locked ? "1-5" : "1-9");
        EXPECT_EQ(Text(later, "Plan/EasySubtraction"), "3");
        if (c.locked) {
            EXPECT_TRUE(Read(UserFile()).contains("EasyAddition=1-20"));
            EXPECT_TRUE(Read(UserFile()).contains("EasyDivision=2-9"));
        }
    }
}

// A school's file that is there but cannot be read may hold a lock, so it locks: the levels and
// the page are then the standard ones. (Made unreadable in ways that hold for root as well.)
TEST_F(SettingsStoreTest, ASchoolFileThatCannotBeReadLocks) {
    const QTemporaryDir scratch;
    const auto folder = [&](const char* name) { return scratch.filePath(QLatin1String(name)); };
    ASSERT_TRUE(QDir().mkpath(folder("nothing")));
    ASSERT_TRUE(QDir().mkpath(folder("empty-folder/Tallimo")));
    ASSERT_TRUE(QDir().mkpath(folder("folder-in-its-place/Tallimo/Tallimo.conf")));
    Write(folder("file-for-its-folder/Tallimo"), "[General]\nLocked=false\n");
    Write(folder("readable/Tallimo/Tallimo.conf"), "[Plan]\nEasySubtraction=6\n");
    struct Case {
        const char* dirs;  // XDG_CONFIG_DIRS, under the scratch folder
        bool locked;
    };
    const Case cases[] = {
        {"nothing", false},
        {"empty-folder", false},
        {"missing-folder", false},
        {"folder-in-its-place", true},
        {"file-for-its-folder", true},
        {"nothing:folder-in-its-place", true},  // the first folder that holds something counts
        {"readable:folder-in-its-place", false},
    };
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    Write(UserFile(), "[Levels]\nEasyAddition=1-20\n[Plan]\nEasyAddition=7\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirs);
        QStringList dirs;
        for (const QString& name : QString::fromLatin1(c.dirs).split(QLatin1Char(':'))) {
            dirs << scratch.filePath(name);
        }
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dirs.join(QLatin1Char(':'))));
        const SettingsStore store;
        EXPECT_EQ(store.isLocked(), c.locked);
        EXPECT_EQ(Text(store, "Levels/EasyAddition"), c.locked ? "(none)" : "1-20");
        EXPECT_EQ(Text(store, "Plan/EasyAddition"), "7");
    }
    qputenv("XDG_CONFIG_DIRS", savedDirs);
}

}  // namespace
}  // namespace tallimo
