// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/level.h"

#include "generation/number_set.h"

namespace tallimo {

StandardLevelTexts StandardTexts(Operation operation, Difficulty difficulty) {
    // The division builders draw dividends of 20-80 (Easy) or 20-150 and divisors of 2-50,
    // keeping only pairs that divide evenly.
    if (operation == kDivision) {
        return {difficulty == kEasy ? "20-80" : "20-150", "2-50"};
    }
    switch (difficulty) {
        case kMedium:
            return {"10-99", "1-9"};
        case kDifficult:
            return {"10-99", "10-99"};
        // Easy, and any other difficulty code, takes the one-digit numbers.
        default:
            return {"1-9", "1-9"};
    }
}

Level StandardLevel(Operation operation, Difficulty difficulty) {
    const StandardLevelTexts texts = StandardTexts(operation, difficulty);
    Level level;
    level.operation = operation;
    level.difficulty = difficulty;
    // A text that does not parse leaves that side empty, and a level with an empty side allows no
    // problem.
    level.first = ParseNumberSet(texts.first).value_or(std::vector<int>{});
    level.second = ParseNumberSet(texts.second).value_or(std::vector<int>{});
    return level;
}

// Rules of other operations are dropped so they cannot make a level look non-standard;
// multiplication and division keep none.
LevelRules RulesOf(Operation operation, const LevelRules& rules) {
    LevelRules own;
    if (operation == kAddition) {
        own.noCarrying = rules.noCarrying;
    }
    if (operation == kSubtraction) {
        own.noAnswersBelowZero = rules.noAnswersBelowZero;
        own.noBorrowing = rules.noBorrowing;
    }
    return own;
}

bool IsStandardLevel(const Level& level) {
    const LevelRules rules = RulesOf(level.operation, level.rules);
    // Any rule of the operation makes the level its own, even with the standard numbers.
    if (rules.noCarrying || rules.noAnswersBelowZero || rules.noBorrowing) {
        return false;
    }
    const Level standard = StandardLevel(level.operation, level.difficulty);
    // Vector equality compares element by element, so both lists must match the parsed standard
    // ones exactly, order included.
    return level.first == standard.first && level.second == standard.second;
}

}  // namespace tallimo
