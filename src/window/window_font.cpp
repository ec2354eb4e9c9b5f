// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>

#include "window/window_scale.h"

namespace tallimo {

namespace {

// Exactly 1 at the standard scale, so standard fonts are the sizes asked for.
double ScaleFactor() {
    return WindowScalePercent() / double(kStandardScale);
}

// The font's point size times the windows' scale, rounded down to whole pixels of the screen, and
// further down until its line is no taller than the standard line times the scale: hinting rounds
// a font's height and widths, so they do not grow in proportion, and a text that fits its
// control at the standard size must still fit it larger.
double ScaledPointSize(const QFont& standard) {
    if (WindowScalePercent() == kStandardScale) {
        return standard.pointSizeF();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixelsPerPoint = (screen != nullptr ? screen->logicalDotsPerInchY() : 96) / 72;
    const double tallest = QFontMetrics(standard).height() * ScaleFactor();
    int pixels = int(std::floor(standard.pointSizeF() * ScaleFactor() * pixelsPerPoint + 1e-6));
    QFont trial = standard;
    for (; pixels > 1; --pixels) {
        trial.setPointSizeF(pixels / pixelsPerPoint);
        if (QFontMetrics(trial).height() <= tallest + 1e-6) {
            break;
        }
    }
    return pixels / pixelsPerPoint;
}

}  // namespace

QFont WindowFont(double pointSize, bool bold) {
    // With Liberation Sans, "Choose what you wish to exercise:" ends before its list; without
    // it, the platform's own sans-serif.
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), font.family()});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setPointSizeF(ScaledPointSize(font));
    return font;
}

QFont ScaledFont(const QFont& font) {
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(ScaledPointSize(font));
    } else if (font.pixelSize() > 0) {
        scaled.setPixelSize(int(font.pixelSize() * ScaleFactor()));
    }
    return scaled;
}

}  // namespace tallimo
