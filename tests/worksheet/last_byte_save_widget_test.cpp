// SPDX-License-Identifier: GPL-3.0-or-later
// A save that runs out of room at its very last byte. What a worksheet writes waits in the file's
// buffer, so every write succeeds and only the final flush fails: a text file, a PDF file and a
// worksheet with its answers must all fail then, keep the earlier files byte for byte and leave
// no temporary file; with room, the same save is whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <string>

#include "support/file_size_limit.h"
#include "support/scripted_random.h"
#include "support/worksheet_folder.h"
#include "worksheet/form2.h"
#include "worksheet/pdf_worksheet.h"
#include "worksheet/worksheet_file.h"

namespace tallimo {
namespace {

using testing::FixedSeedClock;
using testing::ScriptedRandom;

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

class LastByteSave : public testing::WorksheetFolder {
  protected:
    // The save of the case, from the same draws every time, so it writes the same bytes.
    SaveResult SaveAgain(const std::function<SaveResult()>& save) {
        ScriptedRandom draws(7);
        ScopedRandomSource useDraws(draws);
        TheComposerState() = ComposerState{};
        return save();
    }

    Form2 form2;
    FixedSeedClock clock;
    ScopedSeedClock useClock{clock};
};

TEST_F(LastByteSave, FailsAndKeepsTheEarlierFilesByteForByte) {
    const PlanCellText cells = [](int) { return std::string("2"); };
    const struct {
        const char* what;
        std::function<SaveResult()> save;
        QStringList files;
    } cases[] = {
        {"a text file",
         [&] { return SaveWorksheetFile(PathOf("mathtest.txt"), cells, yield); },
         {"mathtest.txt"}},
        {"a PDF file",
         [&] {
             return SavePdfWorksheetFile(PathOf("old.pdf"), form2.heading(), cells, yield, true);
         },
         {"old.pdf"}},
        {"a worksheet with its answers",
         [&] { return SaveWorksheetWithAnswers(PathOf("pair.txt"), cells, yield); },
         {"pair-answers.txt", "pair.txt"}},
    };
    const QByteArray earlier("an earlier worksheet");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // How long the files come out whole.
        ASSERT_TRUE(SaveAgain(c.save));
        std::map<QString, qint64> wholeSize;
        qint64 longest = 0;
        for (const QString& name : c.files) {
            wholeSize[name] = QFileInfo(PathOf(name)).size();
            longest = std::max(longest, wholeSize[name]);
        }
        ASSERT_GT(longest, earlier.size());
        for (const QString& name : c.files) {
            QFile file(PathOf(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(earlier), earlier.size());
        }

        SaveResult saved = SaveResult::kSaved;
        {
            // Nothing may report inside this block: the report could be a file under the limit too.
            testing::FileSizeLimit limit(static_cast<rlim_t>(longest - 1));
            saved = SaveAgain(c.save);
        }
        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.earlierFileLost());
        for (const QString& name : c.files) {
            EXPECT_EQ(ReadBytes(PathOf(name)), earlier) << name.toStdString();
        }
        EXPECT_EQ(FolderEntries(), c.files) << "no temporary file left behind";

        // With room again, the same save is whole. (A PDF names the second it was made in.)
        ASSERT_TRUE(SaveAgain(c.save));
        for (const QString& name : c.files) {
            EXPECT_EQ(QFileInfo(PathOf(name)).size(), wholeSize[name]) << name.toStdString();
        }
        for (const QString& name : c.files) {
            QFile::remove(PathOf(name));
        }
    }
}

}  // namespace
}  // namespace tallimo
