// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet in Arabic, Persian, Hebrew, Chinese and Japanese as a PDF file and as a text file:
// each problem in the school's digits with its first number where the school writes it (found by
// the boxes pdftotext reads back), the page read from the right in the right-to-left languages,
// every glyph in an embedded font, and the text file saying the same as the page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>

#include "language/school_notation.h"
#include "support/school_language.h"
#include "support/scoped_settings.h"
#include "worksheet/pdf_words.h"
#include "worksheet/pdf_worksheet.h"
#include "worksheet/print_font.h"
#include "worksheet/worksheet_file_sink.h"

namespace tallimo {
namespace {

using testing::PdfWord;
using testing::PdfWords;
using testing::SchoolLanguage;

struct School {
    const char* language;
    const char* locale;
    bool pageRightToLeft;
    bool firstNumberOnTheRight;
    DigitSet digits;
};

const School kSchools[] = {
    {"ar", "ar_EG", true, true, DigitSet::kEasternArabic},
    {"ar", "ar_MA", true, false, DigitSet::kWestern},
    {"fa", "fa_IR", true, false, DigitSet::kPersian},
    {"he", "he_IL", true, false, DigitSet::kWestern},
    {"zh_CN", "zh_CN", false, false, DigitSet::kWestern},
    {"ja", "ja_JP", false, false, DigitSet::kWestern},
};

struct Problem {
    SheetProblem problem;
    std::string line;
    const char* first;
    const char* second;
};

// Numbers none of which is part of another, so each word read back is one number.
const Problem kProblems[] = {
    {{12, SheetOperation::kAddition, 3}, "12 + 3 = .....", "12", "3"},
    {{45, SheetOperation::kSubtraction, 6}, "45 - 6 = .....", "45", "6"},
    {{7, SheetOperation::kMultiplication, 80}, "7 * 80 = .....", "7", "80"},
};

bool ComposeProblems(WorksheetSink& sink) {
    for (const Problem& p : kProblems) {
        if (!sink.WriteProblem(p.problem, p.line)) {
            return false;
        }
    }
    return true;
}

QString InSchoolDigits(const char* number, DigitSet digits) {
    return QString::fromStdString(WithDigits(number, digits));
}

// The word of the text nearest the top on the page, of those after `below`.
std::optional<PdfWord> WordOnPage(const QList<PdfWord>& words, const QString& text, int page,
                                  double below) {
    std::optional<PdfWord> found;
    for (const PdfWord& word : words) {
        if (word.page == page && word.text == text && word.box.top() > below &&
            (!found || word.box.top() < found->box.top())) {
            found = word;
        }
    }
    return found;
}

class SchoolWorksheet : public ::testing::TestWithParam<School> {
  protected:
    void SetUp() override {
        if (!language_.translated()) {
            GTEST_SKIP() << "no catalog for " << GetParam().language;
        }
    }

    QString writePdf(const WorksheetPage& page, const QString& name) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(WritePdfWorksheet(file, QPixmap(), ComposeProblems, true, page));
        file.close();
        return path;
    }

    // Each problem, on its page and on the answer page: its numbers in the school's digits, the
    // first on the side its school writes it, each line one below the other.
    void expectProblemsAsTheSchoolWritesThem(const QString& pdf) {
        const School& school = GetParam();
        const QList<PdfWord> words = PdfWords(pdf);
        ASSERT_FALSE(words.isEmpty());
        for (int page = 0; page < 2; ++page) {
            double below = -1;
            for (const Problem& p : kProblems) {
                const auto first =
                    WordOnPage(words, InSchoolDigits(p.first, school.digits), page, below);
                ASSERT_TRUE(first) << pdf.toStdString() << " page " << page << ": " << p.line;
                const auto second = WordOnPage(words, InSchoolDigits(p.second, school.digits), page,
                                               first->box.top() - 1);
                ASSERT_TRUE(second) << p.line;
                EXPECT_NEAR(first->box.center().y(), second->box.center().y(), 2) << p.line;
                EXPECT_EQ(first->box.center().x() > second->box.center().x(),
                          school.firstNumberOnTheRight)
                    << p.line << " page " << page;
                below = first->box.top() + 1;
            }
        }
    }

    SchoolLanguage language_{QString::fromLatin1(GetParam().language),
                             QString::fromLatin1(GetParam().locale)};
    testing::ScopedSettings settings_;
    QTemporaryDir folder_;
};

TEST_P(SchoolWorksheet, PdfProblemsReadAsTheSchoolWritesThem) {
    expectProblemsAsTheSchoolWritesThem(writePdf(WorksheetPage{}, QStringLiteral("plain.pdf")));
    WorksheetPage laidOut;
    laidOut.title = "T";
    laidOut.numbered = true;
    laidOut.nameLine = true;
    expectProblemsAsTheSchoolWritesThem(writePdf(laidOut, QStringLiteral("laid-out.pdf")));
}

TEST_P(SchoolWorksheet, ALaidOutPageReadsFromTheRightInRightToLeftLanguages) {
    const School& school = GetParam();
    WorksheetPage page;
    page.title = "Tallimo";
    page.numbered = true;
    page.columns = 2;
    page.stacked = true;
    const QList<PdfWord> words = PdfWords(writePdf(page, QStringLiteral("columns.pdf")));
    const auto title = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
        return word.text == QLatin1String("Tallimo");
    });
    ASSERT_NE(title, words.end());
    double right = 0;
    double left = 1e9;
    for (const PdfWord& word : words) {
        if (word.page == 0) {
            right = std::max(right, word.box.right());
            left = std::min(left, word.box.left());
        }
    }
    // The title starts at the edge the page is read from.
    EXPECT_EQ(right - title->box.right() < title->box.left() - left, school.pageRightToLeft)
        << "title " << title->box.left() << "-" << title->box.right() << " on " << left << "-"
        << right;
    // Problem 1 stands in the first column read: on the right where the page reads from there.
    // Its number is followed by a point in reading order, which on a right-to-left page stands
    // on the number's left.
    const auto numbered = [&](const char* number) {
        const QString digits = InSchoolDigits(number, school.digits);
        return school.pageRightToLeft ? QLatin1Char('.') + digits : digits + QLatin1Char('.');
    };
    const QString one = numbered("1");
    const QString two = numbered("2");
    const auto numberOne = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& word) { return word.text == one; });
    const auto numberTwo = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& word) { return word.text == two; });
    QStringList seen;
    for (const PdfWord& word : words) {
        seen << word.text;
    }
    ASSERT_NE(numberOne, words.end()) << seen.join(QLatin1Char('|')).toStdString();
    ASSERT_NE(numberTwo, words.end());
    EXPECT_NEAR(numberOne->box.top(), numberTwo->box.top(), 2);
    EXPECT_EQ(numberOne->box.left() > numberTwo->box.left(), school.pageRightToLeft);
    // A sum in columns keeps its digits aligned on the right, whichever way the page reads:
    // 12 over 3, the 2 above the 3.
    const auto twelve = WordOnPage(words, InSchoolDigits("12", school.digits), 0, -1);
    const auto three = WordOnPage(words, InSchoolDigits("3", school.digits), 0, -1);
    ASSERT_TRUE(twelve);
    ASSERT_TRUE(three);
    EXPECT_LT(twelve->box.top(), three->box.top());
    EXPECT_NEAR(twelve->box.right(), three->box.right(), 1.5);
}

TEST_P(SchoolWorksheet, EveryGlyphIsInAFontTheFileEmbeds) {
    const QString pdf = writePdf(WorksheetPage{}, QStringLiteral("fonts.pdf"));
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(pdffonts.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(pdffonts.readAllStandardOutput()).split('\n');
    int fonts = 0;
    for (const QString& row : rows.mid(2)) {
        if (row.trimmed().isEmpty()) {
            continue;
        }
        ++fonts;
        // name type encoding emb sub uni object ID: "emb" is the fourth column from the end.
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 6) << row.toStdString();
        EXPECT_EQ(columns.at(columns.size() - 5), QLatin1String("yes")) << row.toStdString();
    }
    EXPECT_GT(fonts, 0);
    // The page's words: nothing the print font and its fallbacks draw as a missing glyph.
    const QStringList texts{
        QCoreApplication::translate("Worksheet", "Answers"),
        QCoreApplication::translate("Worksheet",
                                    "Name: ________________   Date: __________   Score: ____ / %1"),
        QString::fromStdString(WrittenLine("12 + 3 = .....", SchoolNotation()))};
    for (const QString& text : texts) {
        QTextLayout layout(text, PrintFont(12));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            EXPECT_FALSE(glyphs.contains(0u))
                << text.toStdString() << " in " << run.rawFont().familyName().toStdString();
        }
    }
}

TEST_P(SchoolWorksheet, TheTextFileSaysWhatThePageSays) {
    const School& school = GetParam();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WorksheetFileSink sink(buffer, SchoolNotation());
    ASSERT_TRUE(sink.WriteProblem(kProblems[0].problem, "12 + 3 ="));
    const QString line = QString::fromUtf8(buffer.data()).trimmed();
    const QString twelve = InSchoolDigits("12", school.digits);
    const QString three = InSchoolDigits("3", school.digits);
    EXPECT_LT(line.indexOf(twelve), line.indexOf(three)) << line.toStdString();
    // An expression that must not turn round is marked so for any reader of the file.
    const bool isolated = line.startsWith(QChar(0x2066)) || line.startsWith(QChar(0x2067));
    EXPECT_EQ(isolated, school.pageRightToLeft || school.digits == DigitSet::kEasternArabic);
    EXPECT_EQ(line.startsWith(QChar(0x2067)), school.firstNumberOnTheRight);
}

INSTANTIATE_TEST_SUITE_P(EverySchool, SchoolWorksheet, ::testing::ValuesIn(kSchools),
                         [](const ::testing::TestParamInfo<School>& info) {
                             return std::string(info.param.locale);
                         });

}  // namespace
}  // namespace tallimo
