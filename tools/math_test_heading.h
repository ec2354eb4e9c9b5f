// SPDX-License-Identifier: GPL-3.0-or-later
// The heading printed at the top of a worksheet: "Math Test", underlined, dark on white, in sixteen
// grey levels.
#pragma once

#include <QImage>
#include <QString>

namespace tallimo::pictures {

constexpr int kHeadingWidth = 197;
constexpr int kHeadingHeight = 52;

// Uses the largest bold sans-serif size that fits with a margin round it.
QImage DrawMathTestHeading();

// The font family the heading is actually drawn in (a fallback shows when Liberation Sans is
// missing).
QString HeadingFontFamily();

}  // namespace tallimo::pictures
