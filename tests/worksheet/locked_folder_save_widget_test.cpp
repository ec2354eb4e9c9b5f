// SPDX-License-Identifier: GPL-3.0-or-later
// Saving into a folder that takes no new file. The save runs in a child process that the file
// permissions bind: a test run by root gets a user namespace of its own, where root's files
// belong to nobody it knows and so count for it as anyone else's. Where the old file is written
// over in place, a save that runs out of room or is cut short leaves it as it was.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "support/file_size_limit.h"
#include "support/scripted_random.h"
#include "worksheet/composer.h"
#include "worksheet/worksheet_file.h"

namespace tallimo {
namespace {

constexpr int kSaved = 0;
constexpr int kNotSaved = 1;
constexpr int kNoNamespace = 2;
constexpr int kCutShort = 3;
constexpr int kEarlierLost = 4;

enum class Trouble {
    kNone,
    kOutOfRoom,  // files may not grow past 200 bytes, as on a full disk
    kCutShort    // the program ends while the divisions are drawn
};

// Yields like the window's event loop while the program ends: the third yield unwinds the save.
class EndingYield final : public BuildYield {
  public:
    void Yield() override {
        if (++count_ == 3) {
            throw BuildCancelled{};
        }
    }

  private:
    int count_ = 0;
};

// The result of SaveWorksheetFile(path) with `count` problems of each section, run where the
// permissions hold; kNoNamespace when no such place can be had.
int SaveWherePermissionsHold(const QString& path, const char* count, Trouble trouble) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) {
            _exit(kNoNamespace);
        }
        const PlanCellText cells = [count](int) { return std::string(count); };
        testing::CountingYield counting;
        EndingYield ending;
        BuildYield& yield =
            trouble == Trouble::kCutShort ? static_cast<BuildYield&>(ending) : counting;
        std::optional<testing::FileSizeLimit> limit;
        if (trouble == Trouble::kOutOfRoom) {
            limit.emplace(200);
        }
        try {
            const SaveResult saved = SaveWorksheetFile(path, cells, yield);
            _exit(saved ? kSaved : saved.earlierFileLost() ? kEarlierLost : kNotSaved);
        } catch (const BuildCancelled&) {
            _exit(kCutShort);
        }
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

ino_t InodeOf(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

struct Case {
    const char* name;
    const char* what;
    mode_t folderMode;
    bool oldFile;
    mode_t fileMode;
    bool saved;
    bool inPlace;  // the old file keeps its inode: written into, not replaced
    const char* count = "1";
    Trouble trouble = Trouble::kNone;
    int result = -1;  // the save's outcome when it is not saved: kNotSaved unless said
};

// A case is shown by its name (in test lists, and where a test fails).
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LockedFolderSave : public ::testing::TestWithParam<Case> {};

TEST_P(LockedFolderSave, WritesInPlaceOnlyWhereNoNewFileCanBeMade) {
    const Case& c = GetParam();
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString folder = parent.filePath(QStringLiteral("worksheets"));
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    const QString path = folder + QStringLiteral("/mathtest.txt");
    const QByteArray old("an earlier worksheet\r\n");
    if (c.oldFile) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
        file.close();
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(parent.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
    const ino_t before = InodeOf(path);

    const int result = SaveWherePermissionsHold(path, c.count, c.trouble);
    chmod(QFile::encodeName(folder).constData(), 0700);  // so the folder can be removed
    if (result == kNoNamespace) {
        GTEST_SKIP() << "no user namespace to be had, and root ignores permissions";
    }
    ASSERT_NE(result, -1) << "the save's process did not end by itself";
    EXPECT_EQ(result, c.saved ? kSaved : c.result == -1 ? kNotSaved : c.result) << c.what;
    const QByteArray now = Read(path);
    if (c.saved) {
        EXPECT_TRUE(now.startsWith("Math Test\r\n")) << c.what << ": " << now.constData();
        EXPECT_EQ(now.count("\r\n"), 13) << c.what;
        EXPECT_EQ(InodeOf(path) == before, c.inPlace) << c.what;
    } else {
        EXPECT_EQ(now, c.oldFile ? old : QByteArray("(absent)")) << c.what;
        EXPECT_EQ(InodeOf(path), before) << c.what;
    }
    QFile::Permissions any = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(folder, any);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
              c.oldFile || c.saved ? 1 : 0)
        << c.what << ": no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LockedFolderSave,
    ::testing::Values(Case{"LockedFolderWritableFile",
                           "a locked folder and a writable old worksheet", 0555, true, 0666, true,
                           true},
                      Case{"LockedFolderNoFile", "a locked folder and no old worksheet", 0555,
                           false, 0, false, false},
                      Case{"LockedFolderReadOnlyFile",
                           "a locked folder and a read-only old worksheet", 0555, true, 0444, false,
                           false},
                      Case{"OpenFolderWritableFile", "an open folder and a writable old worksheet",
                           0777, true, 0666, true, false},
                      // 61 lines of the next worksheet do not fit in 200 bytes; the 22 old ones do.
                      Case{"LockedFolderOutOfRoom",
                           "a locked folder, a writable old worksheet and too little room", 0555,
                           true, 0666, false, true, "5", Trouble::kOutOfRoom},
                      Case{"LockedFolderCutShort",
                           "a locked folder, a writable old worksheet and a save cut short", 0555,
                           true, 0666, false, true, "5", Trouble::kCutShort, kCutShort},
                      Case{"LockedFolderWriteOnlyFile",
                           "a locked folder and an old worksheet that cannot be read back", 0555,
                           true, 0222, false, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallimo
