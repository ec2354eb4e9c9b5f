// SPDX-License-Identifier: GPL-3.0-or-later
// The levels as the settings store keeps them (under "Levels/", the school's alone when locked)
// and as the Levels tab shows them: the texts of the numbers, the rules and the problem form.
// A text that cannot be read is the standard one; a level that no problem fits is the standard
// level, so a damaged file never leaves a drill without problems.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "generation/level.h"
#include "generation/level_book.h"

namespace tallimo {

class SettingsStore;

constexpr int kLevelCount = 12;

// Level 0-11: addition Easy, Medium, Difficult, then subtraction, multiplication, division.
Operation LevelOperation(int index);
Difficulty LevelDifficulty(int index);

struct LevelTexts {
    std::array<QString, kLevelCount> first;
    std::array<QString, kLevelCount> second;
    LevelRules rules;
    ProblemForm form = ProblemForm::kFindTheAnswer;

    static LevelTexts Standard();
    bool operator==(const LevelTexts&) const = default;
};

LevelTexts ReadLevelTexts(const SettingsStore& store);
// Stores what differs from the levels in force without the user's file (the school's or the
// standard) and forgets what is set back to them, so a school's later change reaches the rest.
void WriteLevelTexts(SettingsStore& store, const LevelTexts& texts);

// The level 0-11 the texts describe; nothing when a text is not a list of numbers.
std::optional<Level> LevelFromTexts(const LevelTexts& texts, int index);

// The book the drill and the worksheets draw from.
std::shared_ptr<LevelBook> MakeLevelBook(const LevelTexts& texts);

}  // namespace tallimo
