// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the core: one draw, one shown drill problem per operation and level (restarts
// included), and whole worksheets.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "generation/generate_random.h"
#include "generation/next_problem.h"
#include "worksheet/composer.h"

namespace {

using namespace tallimo;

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

class CountingSink final : public WorksheetSink {
  public:
    bool PrintIt() const override { return false; }
    bool WriteLine(const std::string& line) override {
        bytes += line.size();
        return true;
    }
    std::size_t bytes = 0;
};

void BM_GenerateRandom(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateRandomIn(10, 99));
    }
}
BENCHMARK(BM_GenerateRandom);

// Arguments: operation (1-4), difficulty (1-3); multiple choice.
void BM_ShownProblem(benchmark::State& state) {
    DrillState drill;
    drill.operation = static_cast<std::uint8_t>(state.range(0));
    drill.difficulty = static_cast<std::uint8_t>(state.range(1));
    drill.answerStyle = kMultipleChoice;
    NullView view;
    NoYield yield;
    for (auto _ : state) {
        BuildNextProblem(drill, view, yield);
    }
    state.SetLabel(std::string("+-/x").substr(state.range(0) - 1, 1) + " " +
                   std::array<const char*, 3>{"Easy", "Medium", "Difficult"}[state.range(1) - 1]);
}
BENCHMARK(BM_ShownProblem)->ArgsProduct({{1, 2, 3, 4}, {1, 2, 3}});

void ComposeAll(benchmark::State& state, const std::string& count) {
    ComposerState composer;
    NoYield yield;
    std::size_t lines = 0;
    for (auto _ : state) {
        CountingSink sink;
        Compose(
            composer, [&count](int) { return count; }, sink, yield);
        lines += 12 * std::stoul(count);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(lines));
}

void BM_ComposeDefaultWorksheet(benchmark::State& state) {
    ComposeAll(state, "2");
}
BENCHMARK(BM_ComposeDefaultWorksheet);

void BM_ComposeThousandInEveryCell(benchmark::State& state) {
    ComposeAll(state, "1000");
}
BENCHMARK(BM_ComposeThousandInEveryCell)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
