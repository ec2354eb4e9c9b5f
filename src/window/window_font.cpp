// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_font.h"

#include <QApplication>
#include <QStringList>

#include "window/window_scale.h"

namespace tallimo {

namespace {

// Exactly 1 at the standard scale, so standard fonts are the sizes asked for.
double ScaleFactor() {
    return WindowScalePercent() / double(kStandardScale);
}

}  // namespace

QFont WindowFont(double pointSize, bool bold) {
    // With Liberation Sans, "Choose what you wish to exercise:" ends before its list; without
    // it, the platform's own sans-serif.
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), font.family()});
    font.setPointSizeF(pointSize * ScaleFactor());
    font.setBold(bold);
    return font;
}

QFont ScaledFont(const QFont& font) {
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * ScaleFactor());
    } else if (font.pixelSize() > 0) {
        scaled.setPixelSize(qRound(font.pixelSize() * ScaleFactor()));
    }
    return scaled;
}

}  // namespace tallimo
