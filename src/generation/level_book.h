// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve levels in use (four operations, three difficulties) and the problem form. A level
// that is standard, asked as "find the answer", is drawn by the original builders exactly as
// ever; any other is drawn from the problems it allows, worked out the first time it is used.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "generation/level.h"
#include "generation/level_draw.h"
#include "generation/level_problems.h"
#include "generation/random_source.h"

namespace tallimo {

class LevelBook {
  public:
    // The standard levels, every problem asked for its answer.
    LevelBook();

    // Replaces the level of its operation and difficulty.
    void SetLevel(Level level);
    const Level& level(Operation operation, Difficulty difficulty) const;
    void SetForm(ProblemForm form) { form_ = form; }
    ProblemForm form() const { return form_; }

    // True when a level or the form differs from the standard.
    bool AnyOwn() const;
    // True when the level's problems are drawn here rather than by the original builders: it
    // or the form differs from the standard, and some problem fits it.
    bool DrawsOwn(Operation operation, Difficulty difficulty);
    // The problems the level allows.
    const LevelProblems& Problems(Operation operation, Difficulty difficulty);

    // The drill's next problem of the level: uniform over what it allows, never the one the
    // drill showed last when there is another, and its asked part drawn under the form.
    LevelProblem NextDrillProblem(Operation operation, Difficulty difficulty, RandomSource& random);

  private:
    struct Slot {
        Level level;
        bool standard = true;
        std::unique_ptr<LevelProblems> problems;  // made on first use
        std::int64_t lastDrill = -1;
    };
    Slot& slot(Operation operation, Difficulty difficulty);
    const Slot& slot(Operation operation, Difficulty difficulty) const;

    std::array<Slot, 12> slots_;
    ProblemForm form_ = ProblemForm::kFindTheAnswer;
};

// Operation codes 1-4 and difficulty codes 1-3 as the drill state holds them, or nothing valid.
bool IsLevelCode(std::uint8_t operation, std::uint8_t difficulty);

}  // namespace tallimo
