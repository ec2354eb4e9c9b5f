// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet file, byte for byte, and every way writing it can fail.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scripted_random.h"
#include "support/worksheet_folder.h"
#include "worksheet/composer.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_file_path.h"
#include "worksheet/worksheet_file_sink.h"

namespace tallimo {
namespace {

using ::tallimo::testing::FileSizeLimit;

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Gives the same text to every plan cell index. Only the pointer is captured, so the text must
// outlive the returned function, as string literals do.
PlanCellText Every(const char* text) {
    return [text](int) { return std::string(text); };
}

// Index i of the plan gets texts[i]. The index is not range-checked, so it must stay within 0 to
// 11, one for each of the twelve cells.
PlanCellText Cells(std::array<const char*, 12> texts) {
    return [texts](int index) { return std::string(texts[index]); };
}

// EXPECT rather than ASSERT because the helper returns a value. If the open fails, the test is
// marked failed and still compares whatever readAll gives.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// An ASSERT here returns only from this helper, not from the calling test, which then goes on with
// a missing or short file.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A device that takes `capacity` bytes and then fails every write, as a full disk does.
class FailDevice final : public QIODevice {
  public:
    // Opened in the constructor so the writer gets a ready device. Unbuffered, so each write
    // reaches writeData at once and is accepted or refused on its own.
    explicit FailDevice(qint64 capacity) : capacity_(capacity) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // The bytes accepted so far; never more than the capacity.
    QByteArray written;
    // Counts refused writes. A writer that stops at its first failure leaves this at 1.
    int writesAfterFull = 0;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // A write that would pass the capacity is refused whole, with nothing of it appended. With
        // capacity 40, the 11-byte heading fits, and lines are accepted until one would take the
        // total past 40.
        if (written.size() + size > capacity_) {
            ++writesAfterFull;
            return -1;
        }
        written.append(data, size);
        return size;
    }

  private:
    qint64 capacity_;
};

// The fixture gives each test a folder of its own, with PathOf, FolderEntries and a yield to pass
// to the writer.
class WorksheetFile : public testing::WorksheetFolder {};

// Two problems for each of the twelve cells gives 24 problem lines under the heading.
TEST_F(WorksheetFile, TheDefaultPlanGivesTheHeadingAnd24LinesInSectionOrder) {
    const QString path = PathOf("mathtest.txt");
    ASSERT_TRUE(SaveWorksheetFile(path, Every("2"), yield));
    const QByteArray bytes = ReadBytes(path);

    // Every line ends in CR LF: the counts of LF, CR and CR LF are all equal, so there is no lone
    // CR or LF.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    // Splitting on LF leaves the CR at the end of each line and an empty piece after the last one.
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray());  // nothing after the last CR LF
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], "Math Test\r");

    // Two lines per cell: Easy, Medium, Difficult of each operation, operations in this order.
    struct Range {
        char sign;
        int firstLow, firstHigh, secondLow, secondHigh;
    };
    const Range sections[] = {{'+', 1, 9, 1, 9},    {'+', 10, 99, 1, 9},   {'+', 10, 99, 10, 99},
                              {'-', 1, 9, 1, 9},    {'-', 10, 99, 1, 9},   {'-', 10, 99, 10, 99},
                              {'x', 1, 9, 1, 9},    {'x', 10, 99, 1, 9},   {'x', 10, 99, 10, 99},
                              {':', 20, 80, 2, 50}, {':', 20, 150, 2, 50}, {':', 20, 150, 2, 50}};
    for (int i = 1; i < lines.size(); ++i) {
        const Range& range = sections[(i - 1) / 2];
        const std::string line = lines[i].toStdString();
        SCOPED_TRACE(line);
        int first = 0, second = 0;
        char sign = '?';
        char equals = '?';
        char end = '?';
        // The last %c takes the CR after "=", so 5 conversions means the line has all its parts.
        // sscanf skips blanks, so the exact spacing is checked on its own just below.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %c %d %c%c", &first, &sign, &second, &equals, &end),
                  5);
        EXPECT_EQ(sign, range.sign);
        EXPECT_EQ(equals, '=');
        EXPECT_EQ(end, '\r');
        EXPECT_EQ(line, std::to_string(first) + " " + sign + " " + std::to_string(second) + " =\r");
        // Divisions are checked for a whole quotient and a divisor of at least 2, not against the
        // section's ranges.
        if (sign == ':') {
            EXPECT_EQ(first % second, 0);
            EXPECT_GE(second, 2);
        } else {
            EXPECT_GE(first, range.firstLow);
            EXPECT_LE(first, range.firstHigh);
            EXPECT_GE(second, range.secondLow);
            EXPECT_LE(second, range.secondHigh);
        }
    }
    EXPECT_EQ(FolderEntries(), QStringList{"mathtest.txt"});  // no temporary file left behind
}

TEST_F(WorksheetFile, EveryCellAtZeroGivesTheSingleHeadingLine) {
    const QString path = PathOf("empty.txt");
    // Zero problems in every cell leaves only the heading and its CR LF.
    ASSERT_TRUE(SaveWorksheetFile(path, Every("0"), yield));
    EXPECT_EQ(ReadBytes(path), QByteArray("Math Test\r\n"));
}

TEST_F(WorksheetFile, OneAdditionAndOneDivisionAreWrittenExactly) {
    ScriptedRandom script;
    FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    // The second number of each scripted pair matches the upper end of that section's range in the
    // first test: 9 for easy additions, 80 and 50 for divisions.
    script.Then(4, 9).Then(7, 9).Then(63, 80).Then(9, 50);  // 4 / 7 left over is no division
    const QString path = PathOf("example.txt");
    ASSERT_TRUE(SaveWorksheetFile(
        path, Cells({"1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"}), yield));
    EXPECT_EQ(ReadBytes(path), QByteArray("Math Test\r\n4 + 7 =\r\n63 : 9 =\r\n"));
}

// The first save asks for 36 problems and uses up the first four scripted values, so the second
// save draws 5 to 8. A file left longer by the first save would keep its tail and fail the byte
// comparison.
TEST_F(WorksheetFile, SavingTwiceLeavesOnlyTheSecondWorksheet) {
    ScriptedRandom script;
    FixedSeedClock clock;
    ScopedRandomSource useScript(script);
    ScopedSeedClock useClock(clock);
    const PlanCellText twoAdditions =
        Cells({"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    const QString path = PathOf("twice.txt");
    script.Then(1, 9).Then(2, 9).Then(3, 9).Then(4, 9);
    ASSERT_TRUE(SaveWorksheetFile(path, Every("3"), yield));  // a longer first worksheet
    script.Then(5, 9).Then(6, 9).Then(7, 9).Then(8, 9);
    ASSERT_TRUE(SaveWorksheetFile(path, twoAdditions, yield));
    EXPECT_EQ(ReadBytes(path), QByteArray("Math Test\r\n5 + 6 =\r\n7 + 8 =\r\n"));
}

// The name loses its surrounding blanks and is joined to the folder with a single slash. A blank
// name leaves only the folder with a trailing slash.
TEST(WorksheetFilePath, OneSeparatorBetweenTheFolderAndTheNameWithoutItsBlanks) {
    EXPECT_EQ(WorksheetFilePath("/", "mathtest.txt"), "/mathtest.txt");
    EXPECT_EQ(WorksheetFilePath("/home/work", "mathtest.txt"), "/home/work/mathtest.txt");
    EXPECT_EQ(WorksheetFilePath("/home/work/", "mathtest.txt"), "/home/work/mathtest.txt");
    EXPECT_EQ(WorksheetFilePath("/home/work", "  sums.txt  "), "/home/work/sums.txt");
    EXPECT_EQ(WorksheetFilePath("/home/work", "   "), "/home/work/");
}

TEST_F(WorksheetFile, ANameWithBlanksAroundItIsSavedWithoutThem) {
    ASSERT_TRUE(
        SaveWorksheetFile(WorksheetFilePath(folder.path(), " sums.txt "), Every("0"), yield));
    EXPECT_EQ(FolderEntries(), QStringList{"sums.txt"});
}

// Each path fails, and afterwards the folder, the subfolder and the existing file are exactly as
// they were before.
TEST_F(WorksheetFile, APathThatCannotBeAFileFailsAndCreatesNothing) {
    const QString regularFile = PathOf("plain.txt");
    WriteBytes(regularFile, "an earlier worksheet\r\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"empty name", WorksheetFilePath(folder.path(), "")},
        {"blanks only", WorksheetFilePath(folder.path(), "   ")},
        {"a folder", PathOf("sub")},
        {"under a regular file", regularFile + "/mathtest.txt"},
        {"in a missing folder", PathOf("missing/mathtest.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(SaveWorksheetFile(c.path, Every("2"), yield));
    }
    EXPECT_EQ(FolderEntries(), (QStringList{"plain.txt", "sub"}));
    EXPECT_TRUE(QDir(PathOf("sub")).isEmpty());
    EXPECT_EQ(ReadBytes(regularFile), QByteArray("an earlier worksheet\r\n"));
}

TEST(WorksheetFileOnDevice, AFullDeviceStopsTheCompositionAtTheFirstLineThatDoesNotFit) {
    // The composer state is reset to its defaults, so state left by earlier tests does not carry
    // into this one.
    TheComposerState() = ComposerState{};
    CountingYield yield;
    FailDevice device(40);
    // The writer must report failure, keep the heading, write no more than the 40-byte capacity,
    // and try no further write after the first refused one.
    EXPECT_FALSE(WriteWorksheet(device, Every("2"), yield));
    EXPECT_TRUE(device.written.startsWith("Math Test\r\n"));
    EXPECT_LE(device.written.size(), 40);
    EXPECT_EQ(device.writesAfterFull, 1);

    // A buffer without a limit takes the heading-only worksheet in full and reports success.
    QBuffer roomy;
    roomy.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteWorksheet(roomy, Every("0"), yield));
    EXPECT_EQ(roomy.data(), QByteArray("Math Test\r\n"));
}

TEST(WorksheetFileOnDevice, TheRealFullDeviceFailsAndStaysADevice) {
    // The test runs only where /dev/full exists.
    if (!QFileInfo::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    CountingYield yield;
    // Every write to /dev/full fails, so the save must report failure.
    EXPECT_FALSE(SaveWorksheetFile("/dev/full", Every("2"), yield));
    // Writing there must never put a regular file in the device's place.
    const QFileInfo device("/dev/full");
    EXPECT_TRUE(device.exists());
    EXPECT_FALSE(device.isFile());
}

// The file size limit makes the write fail part-way through. The save must then leave the earlier
// bytes and no stray file.
TEST_F(WorksheetFile, AWriteFailingPartWayLeavesTheEarlierFileIntactAndNoTemporaryFile) {
    const QString path = PathOf("mathtest.txt");
    const QByteArray earlier("Math Test\r\n1 + 1 =\r\n");
    WriteBytes(path, earlier);
    bool saved = true;
    {
        // Nothing may report inside this block: the report could be a file under the limit too.
        FileSizeLimit limit(4096);
        saved =
            SaveWorksheetFile(path, Every("400"), yield).saved();  // 4800 lines, far above 4 KiB
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), earlier);
    EXPECT_EQ(FolderEntries(), QStringList{"mathtest.txt"});
}

// Yields like the window's event loop when the program ends part-way through a worksheet.
class CancellingYield final : public BuildYield {
  public:
    // Throws on the first yield, so the build stops at its first yield point. The test expects
    // SaveWorksheetFile to let BuildCancelled pass through to its caller.
    void Yield() override { throw BuildCancelled{}; }
};

// Even when the build is cancelled by an exception, the file on disk keeps its earlier content and
// no temporary file stays in the folder.
TEST_F(WorksheetFile, AWorksheetCancelledPartWayLeavesTheEarlierFileIntact) {
    const QString path = PathOf("mathtest.txt");
    const QByteArray earlier("an earlier worksheet\r\n");
    WriteBytes(path, earlier);
    CancellingYield cancelling;
    EXPECT_THROW(SaveWorksheetFile(path, Every("2"), cancelling), BuildCancelled);
    EXPECT_EQ(ReadBytes(path), earlier);
    EXPECT_EQ(FolderEntries(), QStringList{"mathtest.txt"});
}

}  // namespace
}  // namespace tallimo
