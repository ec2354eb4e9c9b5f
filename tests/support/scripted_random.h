// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles for the core's seams: a generator that plays scripted draws, a fixed seed clock,
// a drill view that records what it is told, and a yield that counts.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "generation/build_yield.h"
#include "generation/drill_view.h"
#include "generation/random_source.h"

namespace tallimo::testing {

// Plays the scripted reals first, then carries on with a seeded generator so builds can finish.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::uint64_t fallbackSeed = 42) : fallback_(fallbackSeed) {}
    // Scripts the draw that makes GenerateRandom return `value` when its upper bound is `maxVal`.
    ScriptedRandom& Then(std::int32_t value, std::int32_t maxVal);
    ScriptedRandom& ThenUnit(double unit);
    double NextUnit() override;
    void Reseed(std::uint32_t mix) override { reseeds.push_back(mix); }
    bool Exhausted() const { return script_.empty(); }

    std::vector<std::uint32_t> reseeds;

  private:
    std::deque<double> script_;
    std::mt19937_64 fallback_;
};

class FixedSeedClock final : public SeedClock {
  public:
    explicit FixedSeedClock(int value = 7) : value_(value) {}
    int MonthPlusSeconds() override { return value_; }

  private:
    int value_;
};

class RecordingDrillView final : public DrillView {
  public:
    void ShowQuestion(const std::string& text) override { questions.push_back(text); }
    void ShowChoices(const std::string& a, const std::string& b, const std::string& c,
                     const std::string& d) override {
        choices.push_back({a, b, c, d});
    }
    void EnableChoices(bool on) override { enabled.push_back(on); }
    void ShowTypedAnswer() override { ++typedAnswerShown; }
    void StartBuildGuard() override {
        ++guardStarts;
        guardOn = true;
    }
    void StopBuildGuard() override {
        ++guardStops;
        guardOn = false;
    }

    std::vector<std::string> questions;
    std::vector<std::vector<std::string>> choices;
    std::vector<bool> enabled;
    int typedAnswerShown = 0;
    int guardStarts = 0;
    int guardStops = 0;
    bool guardOn = false;
};

class CountingYield final : public BuildYield {
  public:
    void Yield() override { ++count; }
    int count = 0;
};

}  // namespace tallimo::testing
