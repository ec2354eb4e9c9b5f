// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_scale.h"

#include <algorithm>

namespace tallimo {

namespace {

// The scale shared by every caller. It starts at the standard step and changes only through
// SetWindowScalePercent.
int& CurrentPercent() {
    static int percent = kStandardScale;
    return percent;
}

}  // namespace

int WindowScalePercent() {
    return CurrentPercent();
}

void SetWindowScalePercent(int percent) {
    if (IsScaleStep(percent)) {
        CurrentPercent() = percent;
    }
}

bool IsScaleStep(int percent) {
    return std::find(kScaleSteps.begin(), kScaleSteps.end(), percent) != kScaleSteps.end();
}

// upper_bound finds the first step strictly above: 150 gives 200, 140 gives 150, and 300 or more
// gives 300.
int NextScaleStep(int percent) {
    const auto above = std::upper_bound(kScaleSteps.begin(), kScaleSteps.end(), percent);
    return above == kScaleSteps.end() ? kScaleSteps.back() : *above;
}

// lower_bound finds the first step not below, and the step before it is the answer: 150 gives 125,
// 140 gives 125, and 100 or less gives 100.
int PreviousScaleStep(int percent) {
    const auto below = std::lower_bound(kScaleSteps.begin(), kScaleSteps.end(), percent);
    return below == kScaleSteps.begin() ? kScaleSteps.front() : *(below - 1);
}

// Every step is measured once. The last one that fits wins, so a larger step that fits beats a
// smaller one even when a step between them did not fit.
int LargestStepThatFits(const std::function<QSize(int percent)>& sizeAt, QSize room) {
    int chosen = kStandardScale;
    for (const int step : kScaleSteps) {
        const QSize size = sizeAt(step);
        if (size.width() <= room.width() && size.height() <= room.height()) {
            chosen = step;
        }
    }
    return chosen;
}

}  // namespace tallimo
