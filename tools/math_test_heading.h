// SPDX-License-Identifier: GPL-3.0-or-later
// The heading printed at the top of a worksheet: "Math Test", or its translation, underlined, dark
// on white, in sixteen grey levels.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallimo::pictures {

constexpr int kHeadingWidth = 197;
constexpr int kHeadingHeight = 52;

// The words a pupil meets at the top of a maths test in one of the program's languages, named as
// the program names them ("de", "pt_BR"); they become headings/heading_<language>.png. A script
// the Latin fonts lack names the fonts that hold it, in that language's forms of the characters
// (Chinese and Japanese draw some of the same characters differently).
struct TranslatedHeading {
    QString language;
    QString words;
    QStringList fontFamilies = {};
};
const QList<TranslatedHeading>& TranslatedHeadings();

// Uses the largest bold sans-serif size that fits with a margin round it, in the first of
// fontFamilies that is installed, else Liberation Sans.
QImage DrawHeading(const QString& words, const QStringList& fontFamilies = {});
QImage DrawMathTestHeading();

// The font family the heading is actually drawn in (a fallback shows when Liberation Sans, or a
// font of fontFamilies, is missing).
QString HeadingFontFamily(const QStringList& fontFamilies = {});

}  // namespace tallimo::pictures
