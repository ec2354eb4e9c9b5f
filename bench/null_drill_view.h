// SPDX-License-Identifier: GPL-3.0-or-later
// A drill view that shows nothing, so a bench times the drawing of problems and nothing else.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "generation/drill_view.h"

namespace tallimo::bench {

class NullView final : public DrillView {
  public:
    void ShowQuestion(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void ShowChoices(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {}
    void EnableChoices(bool) override {}
    void ShowTypedAnswer() override {}
    void StartBuildGuard() override {}
    void StopBuildGuard() override {}
};

}  // namespace tallimo::bench
