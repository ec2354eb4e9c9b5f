// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as a PDF file: the printed page itself, the paper of the locale, and a file that
// is written whole or not at all.
#include "worksheet/pdf_worksheet.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <string>

#include "pdf_printing.h"
#include "support/file_size_limit.h"
#include "support/scripted_random.h"
#include "support/worksheet_folder.h"
#include "worksheet/form2.h"
#include "worksheet/printed_worksheet.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Gives the same cell text for every cell index. The lambda keeps only the pointer, so callers
// pass string literals, which live for the whole run.
PlanCellText Every(const char* text) {
    return [text](int) { return std::string(text); };
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a command prints, or an empty text when it cannot run.
QByteArray Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs longer than 60 seconds or exits with a non-zero code gives
    // an empty result, so callers check for emptiness before comparing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

// The pages of a PDF rendered as one grey picture each, to compare what is on them.
QByteArray Rendered(const QString& pdf) {
    // Rendering at 40 dots per inch in grey is enough to compare the layout of two PDFs byte for
    // byte while keeping the output small.
    return Output(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"), pdf});
}

// A device that takes `capacity` bytes and then fails every write, as a full disk does.
class FailDevice final : public QIODevice {
  public:
    explicit FailDevice(qint64 capacity) : capacity_(capacity) {
        // Unbuffered, so every write reaches writeData at once and `taken` counts exactly what the
        // device accepted.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Bytes accepted so far; it never passes the capacity, because a write that would go past it
    // is refused whole.
    qint64 taken = 0;

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        // All or nothing: with capacity 100 and 90 taken, a 20-byte write returns -1 and `taken`
        // stays 90.
        if (taken + size > capacity_) {
            return -1;
        }
        taken += size;
        return size;
    }

  private:
    qint64 capacity_;
};

// Sets the program's locale for as long as it lives.
class ScopedLocale {
  public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // saved_ is built before the constructor body runs, so it holds the default locale from before
    // the change, and the destructor puts that back.
    ~ScopedLocale() { QLocale::setDefault(saved_); }

  private:
    QLocale saved_;
};

class PdfWorksheet : public testing::WorksheetFolder {
  protected:
    Form2 form2;
};

TEST_F(PdfWorksheet, HoldsThePageExactlyAsPrinted) {
    ScopedLocale britain(QLocale(QLocale::English, QLocale::UnitedKingdom));
    FixedSeedClock clock;
    ScopedSeedClock useClock(clock);
    // 204 problems from the same draws, printed and saved: four pages and more, alike to the dot.
    const PlanCellText cells = Every("17");
    // The same comparison runs once without the answer key and once with it.
    for (const bool answerKey : {false, true}) {
        SCOPED_TRACE(answerKey ? "with the key" : "without");
        // Both runs draw from seed 7 and start from a fresh composer state, so they compose the
        // same problems.
        ScriptedRandom printedDraws(7);
        const QString printed = PathOf("printed.pdf");
        {
            ScopedRandomSource same(printedDraws);
            TheComposerState() = ComposerState{};
            int jobs = 0;
            // The printer is destroyed at the end of this block, before its file is read below.
            const std::unique_ptr<QPrinter> printer = testing::PdfPrinterAt(printed, &jobs)();
            PrintWorksheet(
                printer.get(), form2.heading(),
                [&](WorksheetSink& sink) {
                    return GeneratePrintable(TheComposerState(), cells, sink, yield);
                },
                answerKey);
        }
        ScriptedRandom savedDraws(7);
        const QString saved = PathOf("sheet.pdf");
        {
            ScopedRandomSource same(savedDraws);
            TheComposerState() = ComposerState{};
            ASSERT_TRUE(SavePdfWorksheetFile(saved, form2.heading(), cells, yield, answerKey));
        }
        const QList<QStringList> pages = testing::PrintedPages(saved);
        // Twelve cells of 17 problems each fill at least four pages; the answer key needs at least
        // as many again.
        ASSERT_GE(pages.size(), answerKey ? 8 : 4);
        EXPECT_EQ(testing::PrintedPages(printed), pages);
        const QByteArray picture = Rendered(saved);
        ASSERT_FALSE(picture.isEmpty());
        // EXPECT_TRUE rather than EXPECT_EQ, so a failure does not print the whole raster.
        EXPECT_TRUE(picture == Rendered(printed));
        if (answerKey) {
            // 12 * 17 = 204 is the number of problems the key must answer. An empty text means no
            // faults were found.
            EXPECT_EQ(testing::AnswerKeyFaults(pages, 12 * 17), "");
        }
    }
}

TEST_F(PdfWorksheet, IsOnA4OrOnLetterWhereTheLocaleMeasuresInUsUnits) {
    const struct {
        QLocale locale;
        const char* size;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "612 x 792 pts (letter)"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "595 x 842 pts (A4)"},
        {QLocale(QLocale::German, QLocale::Germany), "595 x 842 pts (A4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        ScopedLocale use(c.locale);
        const QString pdf = PathOf("sheet.pdf");
        ASSERT_TRUE(SavePdfWorksheetFile(pdf, form2.heading(), Every("2"), yield, false));
        // pdfinfo prints the page size in points with the paper's name, and the expected text is
        // looked for in that output.
        EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {pdf}).contains(c.size));
    }
}

TEST_F(PdfWorksheet, ADeviceThatFailsPartWayFailsTheWholePdf) {
    // Capacity 0 refuses the first write, while 100 and 5000 let the writer get part way before it
    // fails.
    for (const qint64 capacity : {0, 100, 5000}) {
        SCOPED_TRACE(capacity);
        FailDevice device(capacity);
        const auto compose = [&](WorksheetSink& sink) {
            return Compose(TheComposerState(), Every("40"), sink, yield);
        };
        EXPECT_FALSE(WritePdfWorksheet(device, form2.heading(), compose, true));
        // Each case must fail without writing more bytes than the device takes.
        EXPECT_LE(device.taken, capacity);
    }
    QBuffer roomy;
    roomy.open(QIODevice::WriteOnly);
    // The same call succeeds on a device with room, and gives a PDF that runs from its header to
    // its end marker.
    EXPECT_TRUE(WritePdfWorksheet(
        roomy, form2.heading(),
        [&](WorksheetSink& sink) { return Compose(TheComposerState(), Every("2"), sink, yield); },
        false));
    EXPECT_TRUE(roomy.data().startsWith("%PDF-"));
    EXPECT_TRUE(roomy.data().trimmed().endsWith("%%EOF"));
}

TEST_F(PdfWorksheet, AFileThatCannotBeWrittenWholeLeavesTheEarlierOneAndNoTemporaryFile) {
    const QString pdf = PathOf("sheet.pdf");
    const QByteArray earlier("an earlier worksheet");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(earlier), earlier.size());
    }
    bool saved = true;
    {
        // Nothing may report inside this block: the report could be a file under the limit too.
        testing::FileSizeLimit limit(8192);
        // A key sheet of 40 problems per cell needs more than the 8192 bytes the limit allows, so
        // the write is cut short.
        saved = SavePdfWorksheetFile(pdf, form2.heading(), Every("40"), yield, true).saved();
    }
    EXPECT_FALSE(saved);
    // The earlier file keeps its content, and no partly written or temporary file is left in the
    // folder.
    EXPECT_EQ(ReadBytes(pdf), earlier);
    EXPECT_EQ(FolderEntries(), QStringList{"sheet.pdf"});

    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));
    // A path that names a directory, and a path inside a folder that does not exist, both fail.
    EXPECT_FALSE(
        SavePdfWorksheetFile(PathOf("folder.pdf"), form2.heading(), Every("2"), yield, false));
    EXPECT_FALSE(SavePdfWorksheetFile(PathOf("missing/sheet.pdf"), form2.heading(), Every("2"),
                                      yield, false));
    // Neither failure leaves a new entry in the folder.
    EXPECT_EQ(FolderEntries(), (QStringList{"folder.pdf", "sheet.pdf"}));
}

}  // namespace
}  // namespace tallimo
