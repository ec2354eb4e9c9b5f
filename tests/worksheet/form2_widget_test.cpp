// SPDX-License-Identifier: GPL-3.0-or-later
// Form2 carries the printed heading of the language in use, and the English one for English and
// for a language that has no heading of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "support/scoped_ui_language.h"
#include "worksheet/form2.h"

namespace tallimo {
namespace {

TEST(Form2Heading, IsThePictureOfTheLanguageInUse) {
    const struct {
        QString language;
        QString picture;
    } cases[] = {
        {"en", ":/heading.png"},
        {"de", ":/headings/heading_de.png"},
        {"pt_BR", ":/headings/heading_pt_BR.png"},
        {"sv", ":/headings/heading_sv.png"},
        {"zh_CN", ":/headings/heading_zh_CN.png"},
        {"ja", ":/headings/heading_ja.png"},
        {"xx", ":/heading.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        testing::ScopedUiLanguage language(c.language);
        const QImage expected(c.picture);
        ASSERT_FALSE(expected.isNull());
        const Form2 form2;
        const QImage heading = form2.heading().toImage();
        EXPECT_EQ(heading.convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace
}  // namespace tallimo
