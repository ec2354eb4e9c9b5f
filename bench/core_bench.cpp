// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the core: one draw, one shown drill problem per operation and level (restarts
// included), the same under levels a teacher sets, and whole worksheets.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "generation/generate_random.h"
#include "generation/level_book.h"
#include "generation/number_set.h"
#include "null_drill_view.h"
#include "practice/next_problem.h"
#include "worksheet/composer.h"

namespace {

using namespace tallimo;

using bench::NullView;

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

// A teacher's level: first numbers, second numbers, rules.
struct TeacherLevel {
    const char* label;
    Operation operation;
    const char* first;
    const char* second;
    LevelRules rules;
};

const TeacherLevel kTeacherLevels[] = {
    {"the 6 table", kMultiplication, "6", "1-10", {}},
    {"sums within 20 without carrying", kAddition, "0-10", "0-10", {.noCarrying = true}},
    {"dividends 1-9999, divisor 97", kDivision, "1-9999", "97", {}},
    {"sums of 0-9999 without carrying", kAddition, "0-9999", "0-9999", {.noCarrying = true}},
};

// Argument: the level in kTeacherLevels; multiple choice. The level's problems are worked out
// before the timing starts, as the first problem of a drill does once.
void BM_ShownProblemOfATeachersLevel(benchmark::State& state) {
    const TeacherLevel& chosen = kTeacherLevels[state.range(0)];
    Level level;
    level.operation = chosen.operation;
    level.difficulty = kEasy;
    level.first = ParseNumberSet(chosen.first).value();
    level.second = ParseNumberSet(chosen.second).value();
    level.rules = chosen.rules;
    LevelBook book;
    book.SetLevel(level);
    book.Problems(chosen.operation, kEasy);
    DrillState drill;
    drill.operation = chosen.operation;
    drill.difficulty = kEasy;
    drill.answerStyle = kMultipleChoice;
    NullView view;
    NoYield yield;
    for (auto _ : state) {
        BuildNextProblem(drill, &book, view, yield);
    }
    state.SetLabel(chosen.label);
}
BENCHMARK(BM_ShownProblemOfATeachersLevel)->DenseRange(0, 3);

// Working a level's problems out, which the first problem of a level pays for.
void BM_LevelProblemsWorkedOut(benchmark::State& state) {
    const TeacherLevel& chosen = kTeacherLevels[state.range(0)];
    Level level;
    level.operation = chosen.operation;
    level.first = ParseNumberSet(chosen.first).value();
    level.second = ParseNumberSet(chosen.second).value();
    level.rules = chosen.rules;
    for (auto _ : state) {
        LevelProblems problems(level);
        benchmark::DoNotOptimize(problems.Count());
    }
    state.SetLabel(chosen.label);
}
BENCHMARK(BM_LevelProblemsWorkedOut)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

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
