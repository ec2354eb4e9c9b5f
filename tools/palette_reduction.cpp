// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette_reduction.h"

#include <limits>

namespace tallimo::pictures {

QList<QRgb> SixteenColourPalette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QList<QRgb> SixteenGreyPalette() {
    QList<QRgb> greys;
    for (int level = 0; level < 16; ++level) {
        // Steps of 17 take the levels from 0 to 255 exactly: 0, 17, 34, and so on up to 15 × 17 =
        // 255.
        greys.append(qRgb(level * 17, level * 17, level * 17));
    }
    return greys;
}

namespace {

// Squared RGB distance, at most 3 × 255² = 195075, fits in an int; the strict comparison lets the
// lowest index win a tie, and an empty palette gives 0.
int NearestEntry(QRgb colour, const QList<QRgb>& palette) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < palette.size(); ++index) {
        const int red = qRed(colour) - qRed(palette[index]);
        const int green = qGreen(colour) - qGreen(palette[index]);
        const int blue = qBlue(colour) - qBlue(palette[index]);
        const int distance = red * red + green * green + blue * blue;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

}  // namespace

QImage ReduceToPalette(const QImage& drawn, const QList<QRgb>& palette) {
    // RGB32 stores each pixel as one 32-bit QRgb, so each scanline can be read as a QRgb array;
    // alpha is not kept.
    const QImage opaque = drawn.convertToFormat(QImage::Format_RGB32);
    QImage reduced(opaque.size(), QImage::Format_Indexed8);
    // Each pixel stores its palette index in one byte, so the palette must have between one and
    // 256 entries.
    reduced.setColorTable(palette);
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        uchar* target = reduced.scanLine(y);
        for (int x = 0; x < opaque.width(); ++x) {
            target[x] = static_cast<uchar>(NearestEntry(source[x], palette));
        }
    }
    return reduced;
}

}  // namespace tallimo::pictures
