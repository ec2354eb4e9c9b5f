// SPDX-License-Identifier: GPL-3.0-or-later
// The next problem for a pupil with a long record: the due one chosen from 10,000 answers' worth
// of problems, or a fresh draw through the real builders, drawn again while the pupil met it.
// The drill asks this once per problem, so it must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "generation/level_book.h"
#include "generation/number_set.h"
#include "null_drill_view.h"
#include "practice/next_problem.h"
#include "practice/pupil_schedule.h"

namespace {

using namespace tallimo;

constexpr std::int32_t kToday = 20'500;

using bench::NullView;

// A pupil's place in the schedule after `answers` answers over the last 60 days, the problems
// drawn from `first` x `second`, four in five right and most of those quick.
std::vector<FactState> RecordOf(int answers, Operation operation, int firstLow, int firstHigh,
                                int secondLow, int secondHigh) {
    std::mt19937 engine(2025);
    std::uniform_int_distribution<int> first(firstLow, firstHigh);
    std::uniform_int_distribution<int> second(secondLow, secondHigh);
    std::uniform_int_distribution<int> percent(0, 99);
    PupilSchedule schedule({});
    for (int i = 0; i < answers; ++i) {
        RecordedAnswer answer;
        answer.problem = {static_cast<std::uint8_t>(operation), first(engine), second(engine)};
        if (operation == kDivision) {
            answer.problem.first *= answer.problem.second;
        }
        answer.correct = percent(engine) < 80;
        answer.milliseconds = percent(engine) < 70 ? 2'000 : 9'000;
        const std::int32_t day = kToday - 60 + i * 60 / answers;
        const FactState* before = schedule.Find(answer.problem);
        schedule.Update(AfterAnswer(before ? std::optional(*before) : std::nullopt, answer,
                                    QuickEnough::kSixSeconds, day));
    }
    return schedule.facts();
}

// A pupil who knows every Easy product and has none due: every fresh draw is drawn again twenty
// times before a problem met before is chosen, the slowest way to a problem.
std::vector<FactState> EveryEasyProductKnown() {
    std::vector<FactState> facts;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            FactState fact;
            fact.problem = {kMultiplication, a, b};
            fact.box = kLastBox;
            fact.lastAnsweredDay = kToday;
            fact.lastPromotedDay = kToday - 20;
            fact.right = 123;
            facts.push_back(fact);
        }
    }
    return facts;
}

struct Pupil {
    const char* label;
    Operation operation;
    Difficulty difficulty;
    std::vector<FactState> facts;
};

const std::vector<Pupil>& Pupils() {
    static const std::vector<Pupil> pupils = {
        {"Difficult x, thousands of problems met", kMultiplication, kDifficult,
         RecordOf(10'000, kMultiplication, 10, 99, 10, 99)},
        {"Easy x, every problem met many times", kMultiplication, kEasy,
         RecordOf(10'000, kMultiplication, 1, 9, 1, 9)},
        {"Medium /, the builders' slowest draw", kDivision, kMedium,
         RecordOf(10'000, kDivision, 1, 7, 2, 20)},
        {"Easy x, every problem known", kMultiplication, kEasy, EveryEasyProductKnown()},
    };
    return pupils;
}

// The drill's choice of the next problem: due first (at most three in a row), else a fresh draw
// through the builders, drawn again while it lands on a problem the pupil met, else one met
// before. Argument: the pupil in Pupils().
void BM_NextProblemForAPupilWithTenThousandAnswers(benchmark::State& state) {
    const Pupil& pupil = Pupils()[static_cast<std::size_t>(state.range(0))];
    PupilSchedule schedule(pupil.facts);
    LevelBook book;
    DrillState drill;
    drill.operation = pupil.operation;
    drill.difficulty = pupil.difficulty;
    drill.answerStyle = kMultipleChoice;
    NullView view;
    NoYield yield;
    std::optional<DrillProblem> shown;
    std::int64_t fresh = 0;
    for (auto _ : state) {
        const bool newTurn = BuildPupilProblem(drill, &book, schedule, kToday, shown, view, yield);
        shown = drill.question.problem;
        schedule.NoteAsked(*shown, newTurn);
        fresh += newTurn ? 1 : 0;
    }
    state.SetLabel(std::string(pupil.label) + ", " + std::to_string(pupil.facts.size()) +
                   " problems met; target under 1 ms");
    state.counters["new fact turns"] =
        benchmark::Counter(static_cast<double>(fresh), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NextProblemForAPupilWithTenThousandAnswers)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

// The start of a pupil's drill: the schedule made from what the record gave.
void BM_ScheduleFromTheRecord(benchmark::State& state) {
    const Pupil& pupil = Pupils()[0];
    for (auto _ : state) {
        PupilSchedule schedule(pupil.facts);
        benchmark::DoNotOptimize(schedule.facts().data());
    }
    state.SetLabel(std::to_string(pupil.facts.size()) + " problems met");
}
BENCHMARK(BM_ScheduleFromTheRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
