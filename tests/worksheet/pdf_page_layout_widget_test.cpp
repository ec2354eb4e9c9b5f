// SPDX-License-Identifier: GPL-3.0-or-later
// Laid-out worksheets saved as PDF files and read back with pdftotext, word by word with the
// words' boxes: three columns with a title, the name line and numbers, and sums in columns, digit
// over digit, a long title inside the margins, and the document's title.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "pdf_words.h"
#include "support/worksheet_folder.h"
#include "worksheet/form2.h"
#include "worksheet/pdf_worksheet.h"

namespace tallimo {
namespace {

using testing::PdfWord;

// The first word with this text on the page, or null.
const PdfWord* Find(const QList<PdfWord>& words, const QString& text, int page = 0) {
    // The search runs in the order pdftotext writes the words, so "first" means first in reading
    // order; the pointer it returns points into `words` and is only good while that list lives.
    const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& word) {
        return word.page == page && word.text == text;
    });
    return found == words.end() ? nullptr : &*found;
}

// Coordinates read back from pdftotext count as equal within 0.75 points: 100.2 and 100.9 are near
// (0.7 apart), while 100.0 and 100.8 are not.
bool Near(double a, double b) {
    return std::abs(a - b) < 0.75;
}

// A device that takes `capacity` bytes and then fails every write, as a full disk does.
class FailDevice final : public QIODevice {
  public:
    // The device opens itself write-only and unbuffered, so each write goes straight to writeData
    // and the write that crosses the capacity fails there and then.
    explicit FailDevice(qint64 capacity) : capacity_(capacity) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

  protected:
    // Nothing is ever read back from the device.
    qint64 readData(char*, qint64) override { return -1; }
    // A write is all or nothing: with a capacity of 100 and 90 taken, a write of 20 bytes fails
    // whole though 10 would fit; with a capacity of 0 the first non-empty write fails.
    qint64 writeData(const char*, qint64 size) override {
        if (taken_ + size > capacity_) {
            return -1;
        }
        taken_ += size;
        return size;
    }

  private:
    // The total number of bytes the device accepts.
    qint64 capacity_;
    // The bytes accepted so far; it never exceeds capacity_.
    qint64 taken_ = 0;
};

class PdfPageLayout : public testing::WorksheetFolder {
  protected:
    // Supplies the heading passed to every PDF this suite writes.
    Form2 form2;
};

TEST_F(PdfPageLayout, ThreeColumnsWithTitleNameLineAndNumbersReadBackSo) {
    WorksheetPage page;
    page.title = "Class 3B: the 6 times table";
    page.nameLine = true;
    page.numbered = true;
    page.columns = 3;
    const QString pdf = PathOf(QStringLiteral("sheet.pdf"));
    // Every cell of the plan reads "2", so each section gets two problems.
    ASSERT_TRUE(SavePdfWorksheetFile(
        pdf, form2.heading(), [](int) { return std::string("2"); }, yield, false, page));
    // An empty list also comes back when pdftotext fails or cannot be started.
    const QList<PdfWord> words = testing::PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());

    // The title has six words, so the first six words read back must be exactly the title: nothing
    // on the page may come before it.
    QStringList firstWords;
    for (int i = 0; i < 6; ++i) {
        firstWords << words[i].text;
    }
    EXPECT_EQ(firstWords.join(' '), QStringLiteral("Class 3B: the 6 times table"));
    const PdfWord* name = Find(words, QStringLiteral("Name:"));
    const PdfWord* date = Find(words, QStringLiteral("Date:"));
    const PdfWord* score = Find(words, QStringLiteral("Score:"));
    ASSERT_TRUE(name != nullptr && date != nullptr && score != nullptr);
    // Tops count downward from the page's top, so a larger top means lower on the page.
    EXPECT_GT(name->box.top(), words[0].box.bottom());
    EXPECT_TRUE(Near(date->box.top(), name->box.top()) && Near(score->box.top(), name->box.top()));
    EXPECT_LT(name->box.left(), date->box.left());
    EXPECT_LT(date->box.left(), score->box.left());
    // indexOf compares whole PdfWords (page, box and text), so it finds this very "Score:" word.
    const qsizetype scoreAt = words.indexOf(*score);
    // The word right after "Score:" is skipped; the two after it must join to "/24", the count of
    // numbered problems checked below, whichever way pdftotext splits them.
    ASSERT_GE(words.size(), scoreAt + 4);
    EXPECT_EQ(words[scoreAt + 2].text + words[scoreAt + 3].text, QStringLiteral("/24"));

    // The numbers 1 to 24, right-aligned in three columns, read along each row.
    static const QRegularExpression numberWord(QStringLiteral(R"(^(\d+)\.$)"));
    // Keyed by number, so a repeated number overwrites; 24 entries running from 1 to 24 then mean
    // each of 1 to 24 appears exactly once.
    std::map<int, QRectF> numbers;
    for (const PdfWord& word : words) {
        const QRegularExpressionMatch match = numberWord.match(word.text);
        if (match.hasMatch()) {
            EXPECT_EQ(word.page, 0);
            numbers[match.captured(1).toInt()] = word.box;
        }
    }
    ASSERT_EQ(numbers.size(), 24u);
    EXPECT_EQ(numbers.begin()->first, 1);
    EXPECT_EQ(numbers.rbegin()->first, 24);
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        const QRectF& box = numbers[n];
        // For n = 8: the column head is 1 + 7 % 3 = 2 and the row head is 1 + 7 / 3 * 3 = 7, so 7,
        // 8 and 9 form a row and 2, 5 and 8 a column.
        const QRectF& columnHead = numbers[1 + (n - 1) % 3];
        const QRectF& rowHead = numbers[1 + (n - 1) / 3 * 3];
        EXPECT_TRUE(Near(box.right(), columnHead.right()));  // in its column
        EXPECT_TRUE(Near(box.top(), rowHead.top()));         // in its row
        EXPECT_GT(box.top(), name->box.bottom());
        // A number that is not first in its row stands more than 100 points right of its
        // neighbour; the first of a row stands below the last of the row before.
        if ((n - 1) % 3 > 0) {
            EXPECT_GT(box.left(), numbers[n - 1].right() + 100);  // right of the one before
        } else if (n > 1) {
            EXPECT_GT(box.top(), numbers[n - 1].bottom());  // a new row below
        }
    }
    // Every problem stands on its number's line: its "....." in the same row.
    int blanks = 0;
    // Each blank must share a row with some number and lie right of it, and the 24 blanks match
    // the 24 numbers.
    for (const PdfWord& word : words) {
        if (word.text == QStringLiteral(".....")) {
            ++blanks;
            EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [&](const auto& number) {
                return Near(number.second.top(), word.box.top()) &&
                       word.box.left() > number.second.right();
            }));
        }
    }
    EXPECT_EQ(blanks, 24);
}

TEST_F(PdfPageLayout, SumsInColumnsReadBackDigitOverDigitWithTheAnswerUnderTheRule) {
    WorksheetPage page;
    page.stacked = true;
    page.columns = 2;
    const auto compose = [](WorksheetSink& sink) {
        // The chain of && stops at the first problem the sink refuses and reports the refusal.
        return sink.WriteProblem({47, SheetOperation::kAddition, 385}, "47 + 385 = .....") &&
               sink.WriteProblem({1234, SheetOperation::kSubtraction, 56}, "1234 - 56 = .....") &&
               sink.WriteProblem({67, SheetOperation::kMultiplication, 8}, "67 * 8 = .....") &&
               sink.WriteProblem({84, SheetOperation::kDivision, 12}, "84 / 12 = .....");
    };
    const QString pdf = PathOf(QStringLiteral("sums.pdf"));
    {
        // The file closes at the end of this block, so the whole PDF is on disk before pdftotext
        // reads it.
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(WritePdfWorksheet(file, form2.heading(), compose, true, page));
    }
    const QList<PdfWord> words = testing::PdfWords(pdf);
    const struct {
        const char* first;
        const char* sign;
        const char* second;
        const char* answer;
    } sums[] = {{"47", "+", "385", "432"}, {"1234", "-", "56", "1178"}, {"67", "*", "8", "536"}};
    // Both pages repeat the sums; only page 1, the answer page, may hold their answers.
    for (const int sheetPage : {0, 1}) {
        for (const auto& sum : sums) {
            SCOPED_TRACE(std::string(sum.first) + sum.sign + sum.second + " on page " +
                         std::to_string(sheetPage + 1));
            const PdfWord* first = Find(words, sum.first, sheetPage);
            const PdfWord* sign = Find(words, sum.sign, sheetPage);
            const PdfWord* second = Find(words, sum.second, sheetPage);
            ASSERT_TRUE(first != nullptr && sign != nullptr && second != nullptr);
            EXPECT_TRUE(Near(first->box.right(), second->box.right()));  // place under place
            // The second number starts below the middle of the first, so it stands on the next
            // line, not beside it.
            EXPECT_GT(second->box.top(), first->box.top() + first->box.height() / 2);
            EXPECT_TRUE(Near(sign->box.top(), second->box.top()));
            EXPECT_LT(sign->box.right(), second->box.left());
            const PdfWord* answer = Find(words, sum.answer, sheetPage);
            if (sheetPage == 0) {
                EXPECT_EQ(answer, nullptr);  // the pupil's to write
                continue;
            }
            ASSERT_NE(answer, nullptr);
            // The answer is right-aligned with the operands and sits under the second one.
            EXPECT_TRUE(Near(answer->box.right(), second->box.right()));
            EXPECT_GT(answer->box.top(), second->box.bottom());
        }
    }
    // The division stays on one line, its answer on the answer page.
    const PdfWord* dividend = Find(words, QStringLiteral("84"));
    const PdfWord* divisor = Find(words, QStringLiteral("12"));
    ASSERT_TRUE(dividend != nullptr && divisor != nullptr);
    EXPECT_TRUE(Near(dividend->box.top(), divisor->box.top()));
    EXPECT_NE(Find(words, QStringLiteral("Answers"), 1), nullptr);
    EXPECT_NE(Find(words, QStringLiteral("7"), 1), nullptr);
}

TEST_F(PdfPageLayout, ATitleOfOneLongWordStaysInsideTheMarginsAtEverySize) {
    // A4 is 595.28 points wide; the margins are at least 12 mm (34.02 points).
    constexpr double kPageWidth = 595.28;
    // 12 / 25.4 * 72 = 34.02 points; each word may overstep the margin by at most half a point.
    constexpr double kMargin = 12 / 25.4 * 72;
    const struct {
        const char* title;
    } titles[] = {
        {"Klasse 3B: Multiplikationsaufgabensammlung"},
        // Too long for the line even in the problems' print: it has to break inside the word.
        {"Multiplikationsaufgabensammlungsmappenbeschriftungszettelvorlagenverzeichnis"},
    };
    for (const auto& t : titles) {
        // Every font size rewrites the same file, so each run reads only its own PDF.
        for (const int points : WorksheetPage::kFontSizes) {
            SCOPED_TRACE(std::string(t.title) + " at " + std::to_string(points) + " pt");
            WorksheetPage page;
            page.title = t.title;
            page.fontPoints = points;
            page.nameLine = true;
            const QString pdf = PathOf(QStringLiteral("title.pdf"));
            ASSERT_TRUE(SavePdfWorksheetFile(
                pdf, form2.heading(), [](int) { return std::string("1"); }, yield, false, page));
            const QList<PdfWord> words = testing::PdfWords(pdf);
            const PdfWord* name = Find(words, QStringLiteral("Name:"));
            ASSERT_NE(name, nullptr);
            // Collects the words on page 0 that lie wholly above "Name:", joined without spaces,
            // so a title broken across lines, even inside a word, still compares equal: "Klasse
            // 3B: Multi..." becomes "Klasse3B:Multi...".
            QString heading;
            for (const PdfWord& word : words) {
                EXPECT_GE(word.box.left(), kMargin - 0.5) << word.text.toStdString();
                EXPECT_LE(word.box.right(), kPageWidth - kMargin + 0.5) << word.text.toStdString();
                if (word.page == 0 && word.box.bottom() <= name->box.top()) {
                    heading += word.text;
                }
            }
            // Every letter of the title is there, above the name line.
            EXPECT_EQ(heading, QString::fromUtf8(t.title).remove(QLatin1Char(' ')));
        }
    }
}

// An empty page title gives the document the title "Math Test"; a worksheet title with non-ASCII
// letters must come back unchanged.
TEST_F(PdfPageLayout, TheDocumentIsTitledWithTheWorksheetsOwnTitleWhenItHasOne) {
    const struct {
        const char* pageTitle;
        const char* documentTitle;
    } cases[] = {
        {"", "Math Test"},
        {"Klasse 3B: Übungen zum 1 × 1", "Klasse 3B: Übungen zum 1 × 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageTitle);
        WorksheetPage page;
        page.title = c.pageTitle;
        page.columns = 2;
        const QString pdf = PathOf(QStringLiteral("titled.pdf"));
        ASSERT_TRUE(SavePdfWorksheetFile(
            pdf, form2.heading(), [](int) { return std::string("1"); }, yield, false, page));
        QProcess pdfinfo;
        // UTF-8 output keeps "Ü" and "×" readable in the Title line.
        pdfinfo.start(QStringLiteral("pdfinfo"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
        // Fails if pdfinfo cannot be started or does not end within 30 seconds.
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        static const QRegularExpression titleLine(QStringLiteral(R"(^Title:\s*(.*)$)"),
                                                  QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match =
            titleLine.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(match.captured(1).trimmed(), QString::fromUtf8(c.documentTitle));
    }
}

TEST_F(PdfPageLayout, ALaidOutPdfThatCannotBeWrittenToItsLastByteFails) {
    WorksheetPage page;
    page.columns = 2;
    page.stacked = true;
    page.nameLine = true;
    const auto compose = [](WorksheetSink& sink) {
        // Sixty sums, 11 + 7 to 70 + 7, so the PDF runs to several pages and many writes.
        for (int i = 1; i <= 60; ++i) {
            const double first = 10 + i;
            const std::string line = std::to_string(10 + i) + " + 7 = .....";
            if (!sink.WriteProblem({first, SheetOperation::kAddition, 7}, line)) {
                return false;
            }
        }
        return true;
    };
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePdfWorksheet(whole, form2.heading(), compose, true, page));
    // The size of the whole PDF, measured in memory, where no write fails.
    const qint64 size = whole.data().size();
    // Over 1000 bytes keeps the three capacities below apart from one another.
    ASSERT_GT(size, 1000);
    // From no room at all, through half, to a device one byte short: for a 5000-byte PDF, 0, 2500
    // and 4999, the last failing only on the final byte.
    for (const qint64 capacity : {qint64{0}, size / 2, size - 1}) {
        SCOPED_TRACE(capacity);
        FailDevice device(capacity);
        EXPECT_FALSE(WritePdfWorksheet(device, form2.heading(), compose, true, page));
    }
}

}  // namespace
}  // namespace tallimo
