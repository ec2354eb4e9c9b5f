// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' scale: one factor, in percent, by which the main window and the windows it opens
// are drawn larger. It is applied where twips become pixels (TwipsToPixels) and where fonts are
// sized (WindowFont), so the controls built from twips and fonts need to know nothing of it.
// 100 % is the standard size, pixel for pixel.
#pragma once

#include <QSize>
#include <array>
#include <functional>

namespace tallimo {

// The steps the window can take, smallest first.
inline constexpr std::array<int, 6> kScaleSteps{100, 125, 150, 200, 250, 300};
inline constexpr int kStandardScale = 100;

int WindowScalePercent();
// A value that is not one of the steps leaves the scale as it is.
void SetWindowScalePercent(int percent);

bool IsScaleStep(int percent);
// The step above or below, or the same step at either end.
int NextScaleStep(int percent);
int PreviousScaleStep(int percent);

// The largest step at which a window, sizeAt(step) large, fits inside `room`; the standard step
// when even that does not fit.
int LargestStepThatFits(const std::function<QSize(int percent)>& sizeAt, QSize room);

}  // namespace tallimo
