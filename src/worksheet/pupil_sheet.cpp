// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/pupil_sheet.h"

#include "practice/level_allows.h"
#include "practice/pupil_sheet_problems.h"

namespace tallimo {

SectionChoice PupilSectionChoice(const std::vector<FactState>& facts, std::int32_t today,
                                 std::shared_ptr<LevelBook> levels) {
    // Facts are captured by reference, which is why they must outlive the choice; the level book
    // is moved in and shared, so it lives as long as the choice.
    return [&facts, today, levels = std::move(levels)](Operation operation, Difficulty difficulty,
                                                       int count) {
        return PupilSheetProblems(facts, count, today, [&](const DrillProblem& problem) {
            // Filters by the section's operation and difficulty.
            return LevelAllows(problem, operation, difficulty, levels.get());
        });
    };
}

}  // namespace tallimo
