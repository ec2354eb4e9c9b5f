// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing from a teacher's level: a problem uniformly over what the level allows, never the one
// just shown when another is there, which of its parts is asked for, and the four choices of a
// multiple-choice drill. Every draw takes the program's random source and none ever waits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "generation/level.h"
#include "generation/level_problems.h"
#include "generation/random_source.h"

namespace tallimo {

// The part of a problem the pupil gives: its answer, or one of its two numbers.
enum class AskedPart : std::uint8_t { kAnswer, kFirst, kSecond };

struct LevelProblem {
    Operation operation = kAddition;
    NumberPair numbers;
    AskedPart asked = AskedPart::kAnswer;

    std::int64_t Answer() const;
    // What the pupil must give: the answer, or the missing number.
    std::int64_t Expected() const;
};

// A whole number in [0, count), uniformly.
std::int64_t UniformBelow(std::int64_t count, RandomSource& random);

// A problem number other than last (when there is another; last < 0 for none).
std::int64_t DrawOtherThan(std::int64_t count, std::int64_t last, RandomSource& random);

// The part asked for under the form. A number is only asked for when the rest of the line
// settles it ("0 x ? = 0" would take any number), otherwise the answer is.
AskedPart DrawAskedPart(ProblemForm form, Operation operation, const NumberPair& numbers,
                        RandomSource& random);

// Draws the problems of one level for one worksheet: each once before any comes again, and never
// the one just drawn twice running, even when a new round begins.
class LevelDeck {
  public:
    explicit LevelDeck(std::int64_t count) : count_(count) {}
    std::int64_t Next(RandomSource& random);

  private:
    std::int64_t At(std::int64_t position) const;

    std::int64_t count_;
    std::int64_t dealt_ = 0;
    std::int64_t last_ = -1;
    // The positions a shuffle has moved so far; the others hold their own number.
    std::unordered_map<std::int64_t, std::int64_t> moved_;
};

// Four choices, one of them right (at slot 1-4), the other three different from it and from one
// another, within 5 of it, and below zero only when answers below zero can be right.
struct LevelChoices {
    std::array<std::int64_t, 5> values{};  // values 1 to 4; index 0 unused
    int correctSlot = 1;
};
LevelChoices DrawChoices(std::int64_t right, bool belowZeroAllowed, RandomSource& random);

}  // namespace tallimo
