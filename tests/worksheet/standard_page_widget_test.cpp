// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet page with the page settings as they start: its problem page and answer page,
// rendered, are those of the pictures in tests/worksheet/reference/, pixel for pixel. The
// pictures were rendered from the page painter that drew lines one below the other, before the
// page could be laid out in columns. TALLIMO_WRITE_REFERENCE=<folder> writes the pages rendered
// now into that folder instead of comparing, to look at them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "support/scripted_random.h"
#include "worksheet/composer.h"
#include "worksheet/form2.h"
#include "worksheet/pdf_worksheet.h"

namespace tallimo {
namespace {

// The pages of the PDF as grey PNG files page-1.png, page-2.png, ... in the folder.
QStringList RenderPages(const QString& pdf, const QString& folder) {
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                    QStringLiteral("100"), pdf, QDir(folder).filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        return {};
    }
    QStringList pages;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name)) {
        pages << QDir(folder).filePath(name);
    }
    return pages;
}

TEST(StandardPage, IsTheLinePageOfBeforePixelForPixel) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    testing::FixedSeedClock clock;
    ScopedSeedClock useClock(clock);
    testing::ScriptedRandom draws(7);
    ScopedRandomSource useDraws(draws);
    TheComposerState() = ComposerState{};
    testing::CountingYield yield;
    Form2 form2;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(SavePdfWorksheetFile(
        pdf, form2.heading(), [](int) { return std::string("2"); }, yield, true));
    QLocale::setDefault(QLocale::system());

    const QStringList pages = RenderPages(pdf, folder.path());
    ASSERT_EQ(pages.size(), 2);
    const QString written = qEnvironmentVariable("TALLIMO_WRITE_REFERENCE");
    const QDir reference(QStringLiteral(TALLIMO_TEST_SOURCE_DIR "/worksheet/reference"));
    for (int i = 0; i < pages.size(); ++i) {
        const QString name = QStringLiteral("standard_page-%1.png").arg(i + 1);
        if (!written.isEmpty()) {
            ASSERT_TRUE(QFile::copy(pages[i], QDir(written).filePath(name)));
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        const QImage now = QImage(pages[i]).convertToFormat(QImage::Format_Grayscale8);
        const QImage before =
            QImage(reference.filePath(name)).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(before.isNull());
        ASSERT_EQ(now.size(), before.size());
        EXPECT_TRUE(now == before);
    }
}

}  // namespace
}  // namespace tallimo
