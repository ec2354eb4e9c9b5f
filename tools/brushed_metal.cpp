// SPDX-License-Identifier: GPL-3.0-or-later
#include "brushed_metal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace tallimo::pictures {

namespace {

// std::mt19937's output is fixed by the standard, unlike the library's distributions, so the
// texture comes out the same with every compiler.
class NoiseSource {
  public:
    explicit NoiseSource(unsigned seed) : engine_(seed) {}
    // A uniform value in [-1, 1).
    double Next() { return static_cast<double>(engine_() >> 8) / 8388608.0 - 1.0; }

  private:
    std::mt19937 engine_;
};

// Averages over a window that wraps round the ends, so the first and last samples join up.
std::vector<double> WrappedBoxBlur(const std::vector<double>& values, int radius) {
    const int count = static_cast<int>(values.size());
    std::vector<double> blurred(values.size());
    for (int i = 0; i < count; ++i) {
        double sum = 0.0;
        for (int offset = -radius; offset <= radius; ++offset) {
            sum += values[static_cast<std::size_t>(((i + offset) % count + count) % count)];
        }
        blurred[static_cast<std::size_t>(i)] = sum / (2 * radius + 1);
    }
    return blurred;
}

void ScaleToUnitSpread(std::vector<double>& values) {
    double sumOfSquares = 0.0;
    for (double value : values) {
        sumOfSquares += value * value;
    }
    const double spread = std::sqrt(sumOfSquares / static_cast<double>(values.size()));
    if (spread > 0.0) {
        for (double& value : values) {
            value /= spread;
        }
    }
}

}  // namespace

QImage DrawBrushedMetal(int side, unsigned seed) {
    NoiseSource noise(seed);
    const auto length = static_cast<std::size_t>(side);

    // Each row gets a slightly different tone; a light vertical blur keeps neighbours related, so
    // the lines read as brushing rather than as static.
    std::vector<double> rowTone(length);
    for (double& tone : rowTone) {
        tone = noise.Next();
    }
    rowTone = WrappedBoxBlur(rowTone, 1);
    ScaleToUnitSpread(rowTone);

    // One grey byte a pixel: a third of the data to decode and to hold of what RGB would be.
    QImage texture(side, side, QImage::Format_Grayscale8);
    const double period = 2.0 * std::numbers::pi / side;
    for (int y = 0; y < side; ++y) {
        // Long streaks along the row: noise smeared sideways twice (a soft triangular smear).
        std::vector<double> streak(length);
        for (double& value : streak) {
            value = noise.Next();
        }
        streak = WrappedBoxBlur(WrappedBoxBlur(streak, 12), 12);
        ScaleToUnitSpread(streak);

        uchar* line = texture.scanLine(y);
        for (int x = 0; x < side; ++x) {
            // A broad sheen whose period is the whole texture, so it still tiles.
            const double sheen = 3.0 * std::cos(period * x) + 2.0 * std::sin(period * y);
            const double grey = 207.0 + sheen + 4.5 * rowTone[static_cast<std::size_t>(y)] +
                                5.0 * streak[static_cast<std::size_t>(x)] + 2.0 * noise.Next();
            const int level = std::clamp(static_cast<int>(std::lround(grey)), 0, 255);
            line[x] = static_cast<uchar>(level);
        }
    }
    return texture;
}

}  // namespace tallimo::pictures
