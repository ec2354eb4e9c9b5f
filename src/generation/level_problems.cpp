// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/level_problems.h"

#include <algorithm>
#include <array>

#include "generation/number_set.h"

namespace tallimo {

namespace {

constexpr int kColumns = 4;
constexpr int kCells = kLargestLevelNumber + 1;
constexpr std::array<int, kColumns> kColumnWeight{1, 10, 100, 1000};

// DigitOf(4721, 2) is 4721 / 100 % 10 = 7.
int DigitOf(int number, int column) {
    return number / kColumnWeight[column] % 10;
}

}  // namespace

LevelProblems::LevelProblems(const Level& level)
    : operation_(level.operation), first_(level.first), second_(level.second) {
    const LevelRules rules = RulesOf(level.operation, level.rules);
    if (level.operation == kDivision) {
        pairing_ = Pairing::kListed;
        listDivisions();
        count_ = static_cast<std::int64_t>(listed_.size());
        return;
    }
    // No carrying bounds each digit of the second by the matching digit of kLargestLevelNumber -
    // first (see digitBound); no borrowing bounds it by first's own digit.
    if (rules.noCarrying || rules.noBorrowing) {
        pairing_ = Pairing::kDigitwiseBound;
        boundIsComplement_ = rules.noCarrying;
        buildDigitSums();
    } else if (rules.noAnswersBelowZero) {
        pairing_ = Pairing::kNotAboveFirst;
    }
    countPerFirst();
    // Only unrestricted subtraction can go below zero, and with ascending lists that happens
    // exactly when the smallest first is below the largest second.
    answersCanBeNegative_ = level.operation == kSubtraction && pairing_ == Pairing::kAny &&
                            !first_.empty() && !second_.empty() && first_.front() < second_.back();
}

void LevelProblems::countPerFirst() {
    firstStarts_.assign(first_.size() + 1, 0);
    for (std::size_t k = 0; k < first_.size(); ++k) {
        std::int64_t seconds = 0;
        switch (pairing_) {
            case Pairing::kAny:
                seconds = static_cast<std::int64_t>(second_.size());
                break;
            case Pairing::kNotAboveFirst:
                // In an ascending list, upper_bound counts the seconds no larger than first.
                seconds =
                    std::upper_bound(second_.begin(), second_.end(), first_[k]) - second_.begin();
                break;
            case Pairing::kDigitwiseBound:
                // sums_[kColumns] bounds all four columns, so this cell counts the seconds whose
                // every digit is within the bound's.
                seconds = sums_[kColumns][digitBound(first_[k])];
                break;
            case Pairing::kListed:
                break;
        }
        firstStarts_[k + 1] = firstStarts_[k] + seconds;
    }
    count_ = firstStarts_.back();
}

int LevelProblems::digitBound(int first) const {
    return boundIsComplement_ ? kLargestLevelNumber - first : first;
}

void LevelProblems::buildDigitSums() {
    sums_.assign(kColumns + 1, std::vector<std::uint16_t>(kCells, 0));
    for (int n : second_) {
        // Row 0 bounds no column: a cell is 1 exactly when its number is a second one.
        sums_[0][n] = 1;
    }
    // Each step sums one more column, from the lowest: along that column's digit, every cell
    // adds the cell one below it.
    for (int column = 0; column < kColumns; ++column) {
        std::vector<std::uint16_t>& sums = sums_[column + 1];
        sums = sums_[column];
        for (int n = 0; n < kCells; ++n) {
            // With seconds {12, 13}, the in-place pass in ascending n gives sums_[1][10..13] = 0,
            // 0, 1, 2, because each cell adds a cell already summed.
            if (DigitOf(n, column) > 0) {
                sums[n] = static_cast<std::uint16_t>(sums[n] + sums[n - kColumnWeight[column]]);
            }
        }
    }
}

int LevelProblems::secondWithinDigits(int bound, std::int64_t rank) const {
    // Column by column from the highest, the digit whose block of second numbers holds the rank;
    // the columns below stay bounded by the bound's digits.
    int chosen = bound;
    // Worked case: bound 23, seconds {1, 2, 12, 13, 21, 22}, rank 3. Thousands and hundreds keep
    // digit 0. In the tens column, digit 0 holds {1, 2}, so rank drops to 1, and digit 1 holds
    // {12, 13}. In the ones column, rank 1 passes 12 and stops at 13.
    for (int column = kColumns - 1; column >= 0; --column) {
        const int weight = kColumnWeight[column];
        const int boundDigit = DigitOf(bound, column);
        int base = chosen - boundDigit * weight;
        for (int digit = 0; digit <= boundDigit; ++digit) {
            const std::int64_t block = sums_[column][base + digit * weight];
            // The bound's own digit is taken without testing its block, since the rank is below
            // the bound's total count.
            if (rank < block || digit == boundDigit) {
                chosen = base + digit * weight;
                break;
            }
            rank -= block;
        }
    }
    return chosen;
}

void LevelProblems::listDivisions() {
    std::vector<bool> isFirst(kCells, false);
    for (int n : first_) {
        isFirst[n] = true;
    }
    // Even divisions only, never by 0: each divisor with the multiples of it that are allowed,
    // listed in that order (no sort: a level's first problem comes at once).
    for (int divisor : second_) {
        if (divisor == 0) {
            continue;
        }
        // Stepping from 0 lists 0 too when it is an allowed first, and every step is a multiple,
        // so no remainder test is needed.
        for (int multiple = 0; multiple < kCells; multiple += divisor) {
            if (isFirst[multiple]) {
                listed_.push_back({multiple, divisor});
            }
        }
    }
}

NumberPair LevelProblems::At(std::int64_t index) const {
    if (pairing_ == Pairing::kListed) {
        return listed_.at(static_cast<std::size_t>(index));
    }
    // upper_bound skips firsts with no seconds, whose starts equal the next one: with firstStarts_
    // {0, 3, 3, 5}, index 3 finds k = 2 and rank 0.
    const auto after = std::upper_bound(firstStarts_.begin(), firstStarts_.end(), index);
    const std::size_t k = static_cast<std::size_t>(after - firstStarts_.begin()) - 1;
    const std::int64_t rank = index - firstStarts_[k];
    const int first = first_.at(k);
    if (pairing_ == Pairing::kDigitwiseBound) {
        return {first, secondWithinDigits(digitBound(first), rank)};
    }
    return {first, second_.at(static_cast<std::size_t>(rank))};
}

}  // namespace tallimo
