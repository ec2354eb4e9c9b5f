// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/growth.h"

#include <optional>
#include <unordered_map>

#include "practice/fact_progress.h"
#include "practice/schedule_choice.h"

namespace tallimo {

// Every answer is replayed from the start, of any operation and any day, because a fact's state
// rests on all its earlier answers. Only days from firstDay on that have an answer of the
// operation give a figure. The answers must come grouped by day: a day seen again after another
// would give a second figure.
std::vector<DayFigure> FactsKnownByDay(std::span<const DatedAnswer> answersInOrder,
                                       std::uint8_t operation, QuickEnough quick,
                                       std::int32_t firstDay) {
    std::unordered_map<DrillProblem, FactState, DrillProblemHash> places;
    std::vector<DayFigure> figures;
    // The snapshot takes the places of every operation, and ProgressOf keeps only the operation
    // asked.
    const auto closeDay = [&](std::int32_t day) {
        std::vector<FactState> facts;
        facts.reserve(places.size());
        for (const auto& [problem, fact] : places) {
            facts.push_back(fact);
        }
        figures.push_back({day, ProgressOf(facts, operation).known});
    };
    std::optional<std::int32_t> openDay;  // a day from firstDay on with an answer of the operation
    for (const DatedAnswer& dated : answersInOrder) {
        // A day closes when the first answer of a later day arrives, before that answer is
        // applied, so the figure holds that day's answers and no later ones.
        if (openDay && dated.day != *openDay) {
            closeDay(*openDay);
            openDay.reset();
        }
        const RecordedAnswer& answer = dated.answer;
        const auto found = places.find(answer.problem);
        std::optional<FactState> before;
        if (found != places.end()) {
            before = found->second;
        }
        // Places are keyed by the whole problem, missing part included, so each form keeps its own
        // state.
        places[answer.problem] = AfterAnswer(before, answer, quick, dated.day);
        if (dated.day >= firstDay && answer.problem.operation == operation) {
            openDay = dated.day;
        }
    }
    // The last open day has no later answer to close it.
    if (openDay) {
        closeDay(*openDay);
    }
    return figures;
}

std::int32_t WeekStart(std::int32_t today, int firstWeekday) {
    // 1970-01-01 was a Thursday: ISO weekday 4.
    const int weekday = static_cast<int>(((today % 7) + 7 + 3) % 7) + 1;
    // With firstWeekday 7 (Sunday) and a Monday, back is (1 - 7 + 7) % 7 = 1, so the week starts
    // the day before.
    const int back = (weekday - firstWeekday + 7) % 7;
    return today - back;
}

}  // namespace tallimo
