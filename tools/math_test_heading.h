// SPDX-License-Identifier: GPL-3.0-or-later
// The heading printed at the top of a worksheet: "Math Test", or its translation, underlined, dark
// on white, in sixteen grey levels.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace tallimo::pictures {

constexpr int kHeadingWidth = 197;
constexpr int kHeadingHeight = 52;

// The words a pupil meets at the top of a maths test in one of the program's languages, named as
// the program names them ("de", "pt_BR"); they become headings/heading_<language>.png.
struct TranslatedHeading {
    QString language;
    QString words;
    // The font that holds the words' script, where Liberation Sans does not (fonts-noto-core,
    // fonts-noto-cjk).
    QString scriptFamily = {};
};
const QList<TranslatedHeading>& TranslatedHeadings();

// Uses the largest bold sans-serif size that fits with a margin round it; the script's font, when
// given, comes before the Latin ones.
QImage DrawHeading(const QString& words, const QString& scriptFamily = {});
QImage DrawMathTestHeading();

// The font family the heading is actually drawn in (a fallback shows when Liberation Sans is
// missing).
QString HeadingFontFamily();

}  // namespace tallimo::pictures
