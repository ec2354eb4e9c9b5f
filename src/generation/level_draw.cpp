// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/level_draw.h"

#include <algorithm>
#include <vector>

namespace tallimo {

namespace {

// Five steps each side give ten near values, or five when right is 0 and answers below zero are
// barred, which is enough for three wrong choices.
constexpr std::int64_t kChoiceSpread = 5;

}  // namespace

std::int64_t LevelProblem::Answer() const {
    // 64-bit arithmetic keeps the product of two int numbers from overflowing.
    const std::int64_t a = numbers.first;
    const std::int64_t b = numbers.second;
    switch (operation) {
        case kAddition:
            return a + b;
        case kSubtraction:
            return a - b;
        case kMultiplication:
            return a * b;
        case kDivision:
            // Division truncates toward zero, and a divisor of 0 gives 0.
            return b != 0 ? a / b : 0;
    }
    return 0;
}

std::int64_t LevelProblem::Expected() const {
    switch (asked) {
        case AskedPart::kFirst:
            return numbers.first;
        case AskedPart::kSecond:
            return numbers.second;
        case AskedPart::kAnswer:
            break;
    }
    return Answer();
}

std::int64_t UniformBelow(std::int64_t count, RandomSource& random) {
    // Counts of 0 or 1 give 0 without taking a number from the source.
    if (count <= 1) {
        return 0;
    }
    const auto drawn = static_cast<std::int64_t>(random.NextUnit() * static_cast<double>(count));
    // The clamp keeps the result in [0, count - 1] however the product rounds.
    return std::clamp<std::int64_t>(drawn, 0, count - 1);
}

std::int64_t DrawOtherThan(std::int64_t count, std::int64_t last, RandomSource& random) {
    if (last < 0 || last >= count || count < 2) {
        return UniformBelow(count, random);
    }
    // Draws among count - 1 and steps over last: for count 5 and last 2, draws 0 and 1 stay, while
    // 2 and 3 become 3 and 4, so each other index is equally likely.
    const std::int64_t drawn = UniformBelow(count - 1, random);
    return drawn < last ? drawn : drawn + 1;
}

AskedPart DrawAskedPart(ProblemForm form, Operation operation, const NumberPair& numbers,
                        RandomSource& random) {
    if (form == ProblemForm::kFindTheAnswer) {
        return AskedPart::kAnswer;
    }
    if (form == ProblemForm::kMixed && UniformBelow(2, random) == 0) {
        return AskedPart::kAnswer;
    }
    // A zero factor, or a dividend of 0, leaves the other number open.
    const bool firstSettled = !(operation == kMultiplication && numbers.second == 0);
    const bool secondSettled =
        !((operation == kMultiplication || operation == kDivision) && numbers.first == 0);
    if (firstSettled && secondSettled) {
        return UniformBelow(2, random) == 0 ? AskedPart::kFirst : AskedPart::kSecond;
    }
    if (firstSettled) {
        return AskedPart::kFirst;
    }
    if (secondSettled) {
        return AskedPart::kSecond;
    }
    // Only 0 x 0 reaches here: neither number is settled, so the answer is asked.
    return AskedPart::kAnswer;
}

std::int64_t LevelDeck::At(std::int64_t position) const {
    const auto found = moved_.find(position);
    return found != moved_.end() ? found->second : position;
}

std::int64_t LevelDeck::Next(RandomSource& random) {
    if (count_ <= 1) {
        last_ = 0;
        return 0;
    }
    bool avoidLast = false;
    if (dealt_ == count_) {
        // Every problem has come once: a new round, whose first is not the one just drawn. That
        // one waits at the end, where the round's first draw cannot reach it.
        dealt_ = 0;
        moved_.clear();
        // When the last one already sits at the end no swap is needed; otherwise the two positions
        // trade numbers. For count 4 and last 1, moved_ maps 3 to 1 and 1 to 3, so the round's
        // first draw from positions 0-2 yields 0, 3 or 2.
        if (last_ != count_ - 1) {
            moved_[count_ - 1] = last_;
            moved_[last_] = count_ - 1;
        }
        avoidLast = true;
    }
    // A Fisher-Yates shuffle dealt one card at a time, remembering only the positions it moved.
    const std::int64_t remaining = count_ - dealt_ - (avoidLast ? 1 : 0);
    const std::int64_t position = dealt_ + UniformBelow(remaining, random);
    const std::int64_t drawn = At(position);
    // The undealt number at dealt_ moves into the drawn position, so after the increment the
    // positions from dealt_ on still hold exactly the numbers not yet dealt this round.
    moved_[position] = At(dealt_);
    ++dealt_;
    last_ = drawn;
    return drawn;
}

LevelChoices DrawChoices(std::int64_t right, bool belowZeroAllowed, RandomSource& random) {
    std::vector<std::int64_t> near;
    for (std::int64_t step = 1; step <= kChoiceSpread; ++step) {
        near.push_back(right + step);
        if (right - step >= 0 || belowZeroAllowed) {
            near.push_back(right - step);
        }
    }
    LevelChoices choices;
    // The right value lands in a uniform slot 1-4; index 0 of values stays unused.
    choices.correctSlot = static_cast<int>(UniformBelow(4, random)) + 1;
    choices.values[static_cast<std::size_t>(choices.correctSlot)] = right;
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == choices.correctSlot) {
            continue;
        }
        // Take one of the near values left, so no two choices are alike.
        const auto pick =
            static_cast<std::size_t>(UniformBelow(static_cast<std::int64_t>(near.size()), random));
        choices.values[static_cast<std::size_t>(slot)] = near[pick];
        // Erasing the picked value means no near value is used twice, and since every near value
        // differs from right, all four choices differ.
        near.erase(near.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return choices;
}

}  // namespace tallimo
