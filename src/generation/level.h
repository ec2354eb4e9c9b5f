// SPDX-License-Identifier: GPL-3.0-or-later
// A level as a teacher sets it: the numbers allowed on each side of a problem of one operation
// and difficulty, and the rules of that operation. The standard levels are the program's own
// (Easy: 1-9 and 1-9, ...), drawn by the original builders.
#pragma once

#include <cstdint>
#include <vector>

#include "generation/drill_state.h"

namespace tallimo {

// How a problem is asked: its answer, one of its two numbers, or either at random.
enum class ProblemForm : std::uint8_t { kFindTheAnswer, kFindAMissingNumber, kMixed };

// The rules a teacher may switch on; each belongs to one operation and counts only there.
struct LevelRules {
    bool noCarrying = false;          // addition
    bool noAnswersBelowZero = false;  // subtraction
    bool noBorrowing = false;         // subtraction
};

struct Level {
    Operation operation = kAddition;
    Difficulty difficulty = kEasy;
    std::vector<int> first;   // ascending, each once; for division the numbers to divide
    std::vector<int> second;  // for division the divisors
    LevelRules rules;
};

// The texts of the standard numbers, as the Levels tab shows them.
struct StandardLevelTexts {
    const char* first;
    const char* second;
};
StandardLevelTexts StandardTexts(Operation operation, Difficulty difficulty);

// The standard level: the numbers the original builders draw from, no rules.
Level StandardLevel(Operation operation, Difficulty difficulty);

// True when the level allows what the standard one does: its numbers are the standard ones and
// no rule of its operation is on.
bool IsStandardLevel(const Level& level);

// The rules that count for the operation; the others are cleared.
LevelRules RulesOf(Operation operation, const LevelRules& rules);

}  // namespace tallimo
