// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/level_book.h"

#include <utility>

namespace tallimo {

namespace {

// Maps operation codes 1-4 and difficulty codes 1-3 onto 0-11, three slots per operation;
// operation 2 with difficulty 3 gives 1 * 3 + 2 = 5.
std::size_t SlotIndex(Operation operation, Difficulty difficulty) {
    return static_cast<std::size_t>((operation - 1) * 3 + (difficulty - 1));
}

}  // namespace

bool IsLevelCode(std::uint8_t operation, std::uint8_t difficulty) {
    return operation >= kAddition && operation <= kMultiplication && difficulty >= kEasy &&
           difficulty <= kDifficult;
}

LevelBook::LevelBook() {
    for (std::uint8_t op = kAddition; op <= kMultiplication; ++op) {
        for (std::uint8_t difficulty = kEasy; difficulty <= kDifficult; ++difficulty) {
            const auto operation = static_cast<Operation>(op);
            const auto level = static_cast<Difficulty>(difficulty);
            slot(operation, level).level = StandardLevel(operation, level);
        }
    }
}

LevelBook::Slot& LevelBook::slot(Operation operation, Difficulty difficulty) {
    // std::array::at throws std::out_of_range for an index past 11, which codes outside those
    // ranges produce.
    return slots_.at(SlotIndex(operation, difficulty));
}

const LevelBook::Slot& LevelBook::slot(Operation operation, Difficulty difficulty) const {
    return slots_.at(SlotIndex(operation, difficulty));
}

void LevelBook::SetLevel(Level level) {
    Slot& target = slot(level.operation, level.difficulty);
    target.level = std::move(level);
    // The flag is recomputed from the new level, and the cached problems and the last drill index
    // are dropped because they number the old level's problems.
    target.standard = IsStandardLevel(target.level);
    target.problems.reset();
    target.lastDrill = -1;
}

const Level& LevelBook::level(Operation operation, Difficulty difficulty) const {
    return slot(operation, difficulty).level;
}

bool LevelBook::AnyOwn() const {
    // A form other than find-the-answer counts as own even when all twelve levels are standard.
    if (form_ != ProblemForm::kFindTheAnswer) {
        return true;
    }
    for (const Slot& each : slots_) {
        if (!each.standard) {
            return true;
        }
    }
    return false;
}

bool LevelBook::DrawsOwn(Operation operation, Difficulty difficulty) {
    if (form_ == ProblemForm::kFindTheAnswer && slot(operation, difficulty).standard) {
        return false;
    }
    // Building the problems here, on first use, is what tells whether the level fits any problem;
    // with none, false leaves drawing to the original builders.
    return Problems(operation, difficulty).Count() > 0;
}

const LevelProblems& LevelBook::Problems(Operation operation, Difficulty difficulty) {
    Slot& target = slot(operation, difficulty);
    if (!target.problems) {
        target.problems = std::make_unique<LevelProblems>(target.level);
    }
    return *target.problems;
}

LevelProblem LevelBook::NextDrillProblem(Operation operation, Difficulty difficulty,
                                         RandomSource& random) {
    const LevelProblems& problems = Problems(operation, difficulty);
    Slot& target = slot(operation, difficulty);
    // Keeps the drawn index so the next call can avoid it; the level must allow at least one
    // problem (DrawsOwn true) for At to find one.
    target.lastDrill = DrawOtherThan(problems.Count(), target.lastDrill, random);
    LevelProblem problem;
    problem.operation = operation;
    problem.numbers = problems.At(target.lastDrill);
    problem.asked = DrawAskedPart(form_, operation, problem.numbers, random);
    return problem;
}

}  // namespace tallimo
