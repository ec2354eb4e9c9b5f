// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_font.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "window/window_scale.h"

namespace tallimo {

namespace {

// Exactly 1 at the standard scale, so standard fonts are the sizes asked for.
double ScaleFactor(int percent) {
    return percent / double(kStandardScale);
}

// The font's point size times the windows' scale, in whole pixels of the screen and always a little
// short of the proportional size: hinting rounds a font's height and widths up and down, so they
// do not grow in proportion, and a text that fits its control at the standard size must still fit
// it larger. (Measuring each size instead would load fonts before the window first shows.)
double ScaledPointSize(double pointSize, int percent = WindowScalePercent()) {
    if (percent == kStandardScale) {
        return pointSize;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixelsPerPoint = (screen != nullptr ? screen->logicalDotsPerInchY() : 96) / 72;
    const double proportional = pointSize * ScaleFactor(percent) * pixelsPerPoint;
    const double pixels = std::max(1.0, std::ceil(proportional - 1e-6) - 1);
    return pixels / pixelsPerPoint;
}

}  // namespace

QFont WindowFont(double pointSize, bool bold) {
    // With Liberation Sans, "Choose what you wish to exercise:" ends before its list; without
    // it, the platform's own sans-serif.
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), font.family()});
    font.setPointSizeF(ScaledPointSize(pointSize));
    font.setBold(bold);
    return font;
}

QFont ScaledFont(const QFont& font) {
    return ScaledFont(font, WindowScalePercent());
}

QFont ScaledFont(const QFont& font, int percent) {
    QFont scaled = font;
    if (percent == kStandardScale) {
        return scaled;
    }
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(ScaledPointSize(font.pointSizeF(), percent));
    } else if (font.pixelSize() > 0) {
        scaled.setPixelSize(
            std::max(1, int(std::ceil(font.pixelSize() * ScaleFactor(percent))) - 1));
    }
    return scaled;
}

}  // namespace tallimo
