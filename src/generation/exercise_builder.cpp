// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/exercise_builder.h"

#include <array>
#include <utility>

#include "generation/generate_random.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

struct OperandRange {
    std::int32_t low;
    std::int32_t high;
};

struct OperandRanges {
    OperandRange first;
    OperandRange second;
};

// Any other difficulty, 0 included, gets the easy ranges; medium pairs a two-digit first operand
// with a one-digit second.
OperandRanges RangesFor(std::uint8_t difficulty) {
    switch (difficulty) {
        case kMedium:
            return {{10, 99}, {1, 9}};
        case kDifficult:
            return {{10, 99}, {10, 99}};
        default:
            return {{1, 9}, {1, 9}};
    }
}

// The order in which the separation loops compare slot a with slot b.
constexpr std::array<std::pair<int, int>, 12> kSeparationPairs{{{1, 2},
                                                                {1, 3},
                                                                {1, 4},
                                                                {2, 3},
                                                                {2, 4},
                                                                {3, 4},
                                                                {4, 1},
                                                                {4, 2},
                                                                {4, 3},
                                                                {3, 2},
                                                                {3, 1},
                                                                {2, 1}}};

// One wrong value, by the operation at the moment of the draw (1 during a multiplication build).
std::int32_t WrongValueDraw(DrillState& s) {
    // Subtraction draws between result minus the larger operand and the smaller: for 9 - 4,
    // between -4 and 4.
    if (s.operation == kSubtraction) {
        std::int32_t low = s.result - s.largerOperand;
        return GenerateRandom(low, s.smallerOperand);
    }
    // Otherwise the draw is between the larger operand and result plus it: for 6 + 3, 6 to 15; for
    // 6 x 9, built as addition, 9 to 63.
    std::int32_t high = s.result + s.largerOperand;
    return GenerateRandom(s.largerOperand, high);
}

void BuildChoices(DrillState& s, BuildYield& yield) {
    auto& slot = s.choices;
    // Ties put the first operand in largerOperand; the draws read both.
    if (s.firstOperand >= s.secondOperand) {
        s.largerOperand = s.firstOperand;
        s.smallerOperand = s.secondOperand;
    } else {
        s.largerOperand = s.secondOperand;
        s.smallerOperand = s.firstOperand;
    }
    for (int i = 1; i <= 4; ++i) {
        slot[i] = WrongValueDraw(s);
    }
    s.correctSlot = GenerateRandomIn(1, 4);
    slot[s.correctSlot] = s.result;

    // Each pair in turn redraws slot a until it differs from slot b, restoring the correct slot
    // after every draw; a later pair's redraw can undo an earlier one, and the reversed pairs
    // compare each couple a second time.
    for (const auto& [a, b] : kSeparationPairs) {
        // Slot a gets result back after every pass while it is the correct slot, so if slot b
        // holds result too the loop can never end: start the build afresh instead of waiting
        // for the guard.
        if (a == s.correctSlot && slot[b] == s.result) {
            throw BuildAbandoned{};
        }
        while (slot[a] == slot[b]) {
            slot[a] = WrongValueDraw(s);
            slot[s.correctSlot] = s.result;
            // Inside the loop so a run of equal draws still reaches a point where the guard can
            // abandon the build.
            yield.Yield();
        }
    }

    slot[s.correctSlot] = s.result;
    // Redraws every slot equal to result, the correct slot included, until none holds it; for easy
    // problems the final assignment then leaves result in the correct slot alone.
    for (;;) {
        bool anyHoldsResult = false;
        for (int i = 1; i <= 4; ++i) {
            anyHoldsResult = anyHoldsResult || slot[i] == s.result;
        }
        if (!anyHoldsResult) {
            break;
        }
        yield.Yield();
        for (int i = 1; i <= 4; ++i) {
            if (slot[i] == s.result) {
                slot[i] = WrongValueDraw(s);
            }
        }
    }

    // Medium and difficult replace all four values drawn so far. Each slot gets result minus
    // GenerateRandom(1, smallerOperand), and one random slot gets result plus such a draw, so the
    // choices sit close round the answer.
    if (s.difficulty == kMedium || s.difficulty == kDifficult) {
        for (int i = 1; i <= 4; ++i) {
            std::int32_t one = 1;
            slot[i] = s.result - GenerateRandom(one, s.smallerOperand);
        }
        s.spareSlot = GenerateRandomIn(1, 4);
        std::int32_t one = 1;
        slot[s.spareSlot] = s.result + GenerateRandom(one, s.smallerOperand);
    }
    // Also overwrites the spare slot when the two random slots coincide.
    slot[s.correctSlot] = s.result;
}

}  // namespace

void DoTheExercise(DrillState& s, DrillView& view, BuildYield& yield) {
    view.StartBuildGuard();
    view.EnableChoices(false);

    // Only the operands are taken from the repeated problem; the operation comes from the state
    // and the choices are drawn afresh.
    if (s.repeatProblem) {
        // A problem asked again: its operands, with choices drawn anew.
        s.firstOperand = static_cast<std::int32_t>(s.repeatProblem->first);
        s.secondOperand = static_cast<std::int32_t>(s.repeatProblem->second);
    } else {
        const OperandRanges ranges = RangesFor(s.difficulty);
        s.firstOperand = GenerateRandomIn(ranges.first.low, ranges.first.high);
        s.secondOperand = GenerateRandomIn(ranges.second.low, ranges.second.high);
    }

    // Division and any other code leave operatorText and result from the previous build.
    switch (s.operation) {
        case kAddition:
            s.operatorText = "+";
            s.result = s.firstOperand + s.secondOperand;
            break;
        case kSubtraction:
            s.operatorText = "-";
            s.result = s.firstOperand - s.secondOperand;
            break;
        case kMultiplication:
            s.operatorText = "x";
            s.result = s.firstOperand * s.secondOperand;
            // The rest of the build, choices included, follows the addition rules.
            s.operation = kAddition;
            // Marks the swap so the operation can be restored after the choices are built.
            s.multiplying = kFlagSet;
            break;
        default:
            break;
    }

    // BuildChoices reads result, so it must come after the switch.
    if (s.answerStyle == kMultipleChoice) {
        BuildChoices(s, yield);
        view.ShowChoices(
            DecimalText(std::int64_t{s.choices[1]}), DecimalText(std::int64_t{s.choices[2]}),
            DecimalText(std::int64_t{s.choices[3]}), DecimalText(std::int64_t{s.choices[4]}));
    }
    if (s.answerStyle == kTypedAnswer) {
        view.ShowTypedAnswer();
    }
    // Restored before the question is written, so both the question and the state keep
    // multiplication for the next build.
    if (s.multiplying != kFlagClear) {
        s.operation = kMultiplication;
        s.multiplying = kFlagClear;
    }
    s.question = AskQuestion({s.operation, s.firstOperand, s.secondOperand}, s.notation);
    view.ShowQuestion(s.question.text);
    // Taken from the question, which for an answer-missing problem equals result.
    s.expectedAnswerText = DecimalText(s.question.answer);
    // Enabled whatever the answer style, unlike in the division builder.
    view.EnableChoices(true);
    view.StopBuildGuard();
}

}  // namespace tallimo
