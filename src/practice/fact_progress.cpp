// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/fact_progress.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "generation/drill_state.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

namespace {

// Both ends count: 0 and 12 lie on the grid, while -1 and 13 do not.
bool OnGrid(std::int64_t number) {
    return number >= 0 && number <= kGridLast;
}

// One fact's forms together: its standing and its answers.
struct MergedFact {
    // Once any added form is not known this stays set, so a fact with one known form and one form
    // still learning stands as learning.
    bool anyLearning = false;
    int right = 0;
    int wrong = 0;

    // Answers of the forms add up: forms with 3 and 2 right give the fact 5 right.
    void Add(const FactState& form) {
        anyLearning = anyLearning || !IsKnown(form);
        right += form.right;
        wrong += form.wrong;
    }
    FactStanding standing() const {
        return anyLearning ? FactStanding::kLearning : FactStanding::kKnown;
    }
};

using FactKey = std::tuple<std::uint8_t, std::int64_t, std::int64_t>;

// The key leaves out the missing part, so "7 x 8" and "7 x ? = 56" land in one entry. A null
// operation takes every operation. The map keeps its keys in order: by operation, then the first
// number, then the second.
std::map<FactKey, MergedFact> MergeForms(const std::vector<FactState>& facts,
                                         std::optional<std::uint8_t> operation) {
    std::map<FactKey, MergedFact> merged;
    for (const FactState& fact : facts) {
        const DrillProblem& problem = fact.problem;
        if (!operation || problem.operation == *operation) {
            merged[{problem.operation, problem.first, problem.second}].Add(fact);
        }
    }
    return merged;
}

// Adds one to exactly one of the two counts, by the merged standing, so a fact counts once however
// many of its forms were met.
void Count(const MergedFact& fact, int& known, int& learning) {
    (fact.standing() == FactStanding::kKnown ? known : learning) += 1;
}

}  // namespace

std::optional<GridPlace> GridPlaceOf(const DrillProblem& problem) {
    // A division sits by divisor and quotient: 56 / 8 goes to row 8, column 7. A divisor of zero
    // or below, a negative dividend or a remainder gives no place. The divisor test comes first,
    // so % never divides by zero.
    if (problem.operation == kDivision) {
        // The dividend is kept first and the divisor second; the grid shows the quotient.
        if (problem.second <= 0 || problem.first < 0 || problem.first % problem.second != 0) {
            return std::nullopt;
        }
        const std::int64_t quotient = problem.first / problem.second;
        // A whole quotient can still fall off the grid: 156 / 12 = 13 is beyond it.
        if (!OnGrid(problem.second) || !OnGrid(quotient)) {
            return std::nullopt;
        }
        return GridPlace{static_cast<int>(problem.second), static_cast<int>(quotient)};
    }
    if (!OnGrid(problem.first) || !OnGrid(problem.second)) {
        return std::nullopt;
    }
    return GridPlace{static_cast<int>(problem.first), static_cast<int>(problem.second)};
}

// Undoes GridPlaceOf. For division, row 8 and column 7 give 56 / 8. The row is widened to 64 bits
// before the multiplication.
DrillProblem CellProblem(std::uint8_t operation, int row, int column) {
    if (operation == kDivision) {
        return {operation, std::int64_t{row} * column, row, 0};
    }
    return {operation, row, column, 0};
}

OperationProgress ProgressOf(const std::vector<FactState>& facts, std::uint8_t operation) {
    OperationProgress progress;
    progress.operation = operation;
    // The problem is rebuilt from the key with missing 0, since a grid place depends only on the
    // two numbers.
    for (const auto& [key, fact] : MergeForms(facts, operation)) {
        Count(fact, progress.known, progress.learning);
        const DrillProblem problem{operation, std::get<1>(key), std::get<2>(key), 0};
        if (const std::optional<GridPlace> place = GridPlaceOf(problem)) {
            // Cells of facts never met keep the default: not yet, with no answers.
            progress.grid[place->row][place->column] = {fact.standing(), fact.right, fact.wrong};
        }
    }
    // Unmerged states go here, so each form asked is listed on its own. The known and learning
    // counts above already took these facts in once each.
    for (const FactState& fact : facts) {
        if (fact.problem.operation == operation && !GridPlaceOf(fact.problem)) {
            progress.beyond.push_back(fact);
        }
    }
    // Sorting by first, second, then missing keeps the forms of one fact side by side.
    std::sort(progress.beyond.begin(), progress.beyond.end(),
              [](const FactState& a, const FactState& b) {
                  return std::tie(a.problem.first, a.problem.second, a.problem.missing) <
                         std::tie(b.problem.first, b.problem.second, b.problem.missing);
              });
    return progress;
}

FactCounts CountFacts(const std::vector<FactState>& facts) {
    FactCounts counts;
    // The operation is part of the key, so 3 + 4 and 3 x 4 count as two facts.
    for (const auto& [key, fact] : MergeForms(facts, std::nullopt)) {
        Count(fact, counts.known, counts.learning);
    }
    return counts;
}

std::int32_t LastAnsweredDay(const std::vector<FactState>& facts) {
    // With no facts the loop never runs and -1 is returned.
    std::int32_t last = -1;
    for (const FactState& fact : facts) {
        last = std::max(last, fact.lastAnsweredDay);
    }
    return last;
}

}  // namespace tallimo
