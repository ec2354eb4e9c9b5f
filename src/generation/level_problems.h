// SPDX-License-Identifier: GPL-3.0-or-later
// Every problem a level allows, numbered 0 to Count() - 1 without listing them: a problem is
// found from its number at once, so a uniform number gives a uniform problem and a level of
// millions of problems costs no more than one of ten. Whether a level can be fitted at all is
// Count() > 0, known as soon as it is made.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "generation/level.h"

namespace tallimo {

struct NumberPair {
    int first = 0;
    int second = 0;
    bool operator==(const NumberPair&) const = default;
};

class LevelProblems {
  public:
    explicit LevelProblems(const Level& level);

    Operation operation() const { return operation_; }
    std::int64_t Count() const { return count_; }
    // The problem numbered index, 0 <= index < Count().
    NumberPair At(std::int64_t index) const;
    // True when some problem of the level has an answer below zero.
    bool AnswersCanBeNegative() const { return answersCanBeNegative_; }

  private:
    // How the second numbers that go with a first one are found.
    enum class Pairing : std::uint8_t {
        kAny,             // every second number
        kNotAboveFirst,   // second <= first
        kDigitwiseBound,  // each digit of the second at most the bound's digit of that column
        kListed,          // the pairs themselves (division: at most about 100 000 of them)
    };

    void countPerFirst();
    // The digit column bound that a first number leaves its second numbers.
    int digitBound(int first) const;
    // The rank-th second number (ascending) whose digits lie within the bound's.
    int secondWithinDigits(int bound, std::int64_t rank) const;
    void buildDigitSums();
    void listDivisions();

    Operation operation_;
    Pairing pairing_ = Pairing::kAny;
    bool boundIsComplement_ = false;  // no carrying: the digits of 9999 - first
    std::vector<int> first_;
    std::vector<int> second_;
    // Problems before each first number: firstStarts_[k] for first_[k], the total last.
    std::vector<std::int64_t> firstStarts_;
    // sums_[k][n]: how many second numbers have the digits of n above the k lowest columns and,
    // in those k columns, digits no larger than n's.
    std::vector<std::vector<std::uint16_t>> sums_;
    std::vector<NumberPair> listed_;
    std::int64_t count_ = 0;
    bool answersCanBeNegative_ = false;
};

}  // namespace tallimo
