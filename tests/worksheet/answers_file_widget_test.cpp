// SPDX-License-Identifier: GPL-3.0-or-later
// A saved worksheet with its answer key: the answers file's name, its lines against the
// worksheet's, and the two files put in place both or neither.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "support/file_size_limit.h"
#include "support/scripted_random.h"
#include "support/worksheet_folder.h"
#include "worksheet/composer.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_file_path.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Returns a plan that gives the same text for every cell.
PlanCellText Every(const char* text) {
    return [text](int) { return std::string(text); };
}

// A missing or unreadable file reads as "(absent)". The comparison then fails and shows that
// marker instead of stopping the test.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // These ASSERTs return only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// "-answers" goes before the last dot of the file's own name. Dots in folder names never count,
// and a trailing dot stays where it is.
TEST(AnswersFilePath, AnswersGoBeforeTheExtensionOfTheFilesOwnName) {
    const struct {
        const char* worksheet;
        const char* answers;
    } cases[] = {
        {"/home/work/mathtest.txt", "/home/work/mathtest-answers.txt"},
        {"/home/work/mathtest", "/home/work/mathtest-answers"},
        {"/home/a.b/mathtest", "/home/a.b/mathtest-answers"},
        {"/home/a.b/x.TXT", "/home/a.b/x-answers.TXT"},
        {"/home/work/sums.v2.txt", "/home/work/sums.v2-answers.txt"},
        {"/home/work/sums.", "/home/work/sums-answers."},
        // A dot that begins the name begins its extension too, as it does for the file type.
        {"/home/work/.txt", "/home/work/-answers.txt"},
        {"/home/work/.sums", "/home/work/-answers.sums"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswersFilePath(QString::fromLatin1(c.worksheet)), QString::fromLatin1(c.answers))
            << c.worksheet;
    }
}

class AnswersFile : public testing::WorksheetFolder {};

TEST_F(AnswersFile, HoldsAnswersThenEachProblemsLineWithItsAnswer) {
    ScriptedRandom script;
    FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    script.Then(7, 9).Then(3, 9).Then(3, 9).Then(6, 9).Then(6, 9).Then(7, 9);
    script.Then(84, 150).Then(12, 50);  // 6 : 7 left over is no division
    ASSERT_TRUE(SaveWorksheetWithAnswers(
        PathOf("mathtest.txt"),
        [](int cell) {
            // Cells 0, 1, 2 and 7 are "1", which gives four problems: an addition, a subtraction,
            // a multiplication and a division.
            return std::string(cell == 0 || cell == 1 || cell == 2 || cell == 7 ? "1" : "0");
        },
        yield));
    // Both files use CRLF line endings. The worksheet opens with "Math Test" and the answers file
    // with "Answers", and the two list the same problems in the same order.
    EXPECT_EQ(ReadBytes(PathOf("mathtest.txt")),
              "Math Test\r\n7 + 3 =\r\n3 - 6 =\r\n6 x 7 =\r\n84 : 12 =\r\n");
    EXPECT_EQ(ReadBytes(PathOf("mathtest-answers.txt")),
              "Answers\r\n7 + 3 = 10\r\n3 - 6 = -3\r\n6 x 7 = 42\r\n84 : 12 = 7\r\n");
    // The folder holds only the two files, with no leftover temporary files.
    EXPECT_EQ(FolderEntries(), (QStringList{"mathtest-answers.txt", "mathtest.txt"}));
}

TEST_F(AnswersFile, MatchesTheWorksheetLineForLine) {
    // Every one of the 12 cells asks for 30, so each file should hold 360 problems plus its
    // heading, which is 361 lines.
    ASSERT_TRUE(SaveWorksheetWithAnswers(PathOf("sheet"), Every("30"), yield));
    const QStringList problems =
        QString::fromLatin1(ReadBytes(PathOf("sheet"))).split("\r\n", Qt::SkipEmptyParts);
    const QStringList answers =
        QString::fromLatin1(ReadBytes(PathOf("sheet-answers"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(problems.size(), 361);
    ASSERT_EQ(answers.size(), 361);
    EXPECT_EQ(answers.first(), "Answers");
    // The pattern captures the first number, the sign, the second number, and a result that may be
    // negative.
    const QRegularExpression answered(QStringLiteral(R"(^(\d+) ([-+x:]) (\d+) = (-?\d+)$)"));
    for (qsizetype i = 1; i < problems.size(); ++i) {
        const QRegularExpressionMatch match = answered.match(answers[i]);
        ASSERT_TRUE(match.hasMatch()) << answers[i].toStdString();
        // Cutting an answer line at its last " = " and adding " =" must give the worksheet's line.
        ASSERT_EQ(problems[i], answers[i].left(answers[i].lastIndexOf(" = ")) + " =");
        const qint64 first = match.captured(1).toLongLong();
        const qint64 second = match.captured(3).toLongLong();
        const qint64 given = match.captured(4).toLongLong();
        switch (match.captured(2).at(0).toLatin1()) {
            case '+':
                EXPECT_EQ(given, first + second);
                break;
            case '-':
                EXPECT_EQ(given, first - second);
                break;
            case 'x':
                EXPECT_EQ(given, first * second);
                break;
            // Division is checked by multiplying back, which also confirms the division came out
            // even.
            default:
                EXPECT_EQ(given * second, first);
        }
    }
}

// Yields like the window's event loop, doing something in the folder the first time.
class MeddlingYield final : public BuildYield {
  public:
    explicit MeddlingYield(std::function<void()> meddle) : meddle_(std::move(meddle)) {}
    // std::exchange clears meddle_ before calling it, so the meddling runs only on the first yield
    // and never again.
    void Yield() override {
        if (meddle_) {
            std::exchange(meddle_, nullptr)();
        }
    }

  private:
    std::function<void()> meddle_;
};

// In every case both names must still be in the folder after the failed save. Whichever of them is
// still a regular file must hold exactly its earlier bytes.
TEST_F(AnswersFile, EitherFailingLeavesBothEarlierFilesAndNothingHalfWritten) {
    const QByteArray earlierWorksheet("an earlier worksheet\r\n");
    const QByteArray earlierAnswers("its earlier answers\r\n");
    const QString worksheet = PathOf("mathtest.txt");
    const QString answers = PathOf("mathtest-answers.txt");
    const struct {
        const char* what;
        std::function<bool()> save;
        QStringList entries;
    } cases[] = {
        {"the answers' name is a folder",
         [&] {
             QFile::remove(answers);
             // A folder at the answers name leaves the answers file no place to be written.
             QDir(folder.path()).mkdir("mathtest-answers.txt");
             return SaveWorksheetWithAnswers(worksheet, Every("2"), yield).saved();
         },
         {"mathtest-answers.txt", "mathtest.txt"}},
        {"neither fits on the disk",
         [&] {
             testing::FileSizeLimit limit(4096);
             // Every cell is "400", which gives 4800 problems, far more than the 4096 limit lets
             // either file hold.
             return SaveWorksheetWithAnswers(worksheet, Every("400"), yield).saved();
         },
         {"mathtest-answers.txt", "mathtest.txt"}},
        {"the answers are in place when the worksheet cannot follow",
         [&] {
             // A folder takes the worksheet's name while the problems are drawn.
             MeddlingYield meddling([&] {
                 QFile::remove(worksheet);
                 QDir(folder.path()).mkdir("mathtest.txt");
             });
             return SaveWorksheetWithAnswers(worksheet, Every("2"), meddling).saved();
         },
         {"mathtest-answers.txt", "mathtest.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears any folder a previous case left at either name before the earlier files are
        // written again.
        QDir(worksheet).removeRecursively();
        QDir(answers).removeRecursively();
        WriteBytes(worksheet, earlierWorksheet);
        WriteBytes(answers, earlierAnswers);
        EXPECT_FALSE(c.save());
        EXPECT_EQ(FolderEntries().join(' ').toStdString(), c.entries.join(' ').toStdString());
        // This checks isFile first because in some cases a name now belongs to a folder.
        if (QFileInfo(answers).isFile()) {
            EXPECT_EQ(ReadBytes(answers), earlierAnswers);
        }
        if (QFileInfo(worksheet).isFile()) {
            EXPECT_EQ(ReadBytes(worksheet), earlierWorksheet);
        }
    }
}

// The three cases cover two names that lead to one file: a symbolic link in either direction, and
// a hard link.
TEST_F(AnswersFile, TwoNamesForOneFileAreRefusedBeforeAnythingIsWritten) {
    const QByteArray earlier("an earlier worksheet\r\n");
    const QString worksheet = PathOf("twin.txt");
    const QString answers = PathOf("twin-answers.txt");
    struct Case {
        const char* what;
        QString file;  // the file itself; the other name leads to it
        QString other;
        std::function<bool(const QString&, const QString&)> link;
    };
    const auto symbolicLink = [](const QString& file, const QString& other) {
        return QFile::link(file, other);
    };
    const Case cases[] = {
        {"the answers' name is a link to the worksheet", worksheet, answers, symbolicLink},
        {"the worksheet's name is a link to the answers", answers, worksheet, symbolicLink},
        {"the two names are hard links of one file", worksheet, answers,
         [](const QString& file, const QString& other) {
             // POSIX link() makes the hard link and returns 0 on success.
             return ::link(QFile::encodeName(file).constData(),
                           QFile::encodeName(other).constData()) == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(worksheet);
        QFile::remove(answers);
        WriteBytes(c.file, earlier);
        ASSERT_TRUE(c.link(c.file, c.other));
        // The target is recorded so the test can confirm the save left the link in place and did
        // not replace it.
        const QString linkTarget = QFileInfo(c.other).symLinkTarget();
        // The save is refused, and the lines below check that both names still read the earlier
        // bytes unchanged.
        EXPECT_FALSE(SaveWorksheetWithAnswers(worksheet, Every("2"), yield));
        EXPECT_EQ(ReadBytes(c.file), earlier);
        EXPECT_EQ(ReadBytes(c.other), earlier);
        EXPECT_EQ(QFileInfo(c.other).symLinkTarget(), linkTarget) << "the link is as it was";
        EXPECT_EQ(FolderEntries(), (QStringList{"twin-answers.txt", "twin.txt"}));
    }
}

}  // namespace
}  // namespace tallimo
