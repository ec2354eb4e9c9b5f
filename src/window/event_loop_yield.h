// SPDX-License-Identifier: GPL-3.0-or-later
// The yield points of the core's builders and composer, in the window: handle the pending Qt
// events, give up the build if the program is ending, then run the caller's check (the drill
// throws BuildCancelled there once its screen was left, and its build guard BuildAbandoned once
// a build is overdue).
#pragma once

#include <functional>

#include "generation/build_yield.h"

namespace tallimo {

class EventLoopYield final : public BuildYield {
  public:
    explicit EventLoopYield(std::function<void()> check = {}) : check_(std::move(check)) {}
    void Yield() override;

  private:
    std::function<void()> check_;
};

}  // namespace tallimo
