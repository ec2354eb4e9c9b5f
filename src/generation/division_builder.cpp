// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/division_builder.h"

#include <cmath>

#include "generation/generate_random.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

// Easy draws dividends up to 80, medium and difficult up to 150.
std::int32_t DividendHigh(std::uint8_t difficulty) {
    return difficulty == kEasy ? 80 : 150;
}

// A wrong choice above the quotient: the quotient plus GenerateRandomIn(1, 5), truncated to a
// whole number.
std::int32_t AboveQuotient(double quotient) {
    return static_cast<std::int32_t>(quotient + GenerateRandomIn(1, 5));
}

std::string SlotText(std::int32_t value) {
    return DecimalText(std::int64_t{value});
}

}  // namespace

bool IsAcceptedDivision(double dividend, double divisor, double lastDividend) {
    // Only the divisibility test uses the rounded values; the other comparisons use the values as
    // passed. For example, 54 and 9 pass, while 9 and 9, 18 and 1, or 5 and 10 fail.
    const double wholeDividend = RoundHalfEven(dividend);
    const double wholeDivisor = RoundHalfEven(divisor);
    if (wholeDivisor == 0) {
        return false;
    }
    return std::fmod(wholeDividend, wholeDivisor) == 0 && dividend != lastDividend &&
           divisor != 1 && dividend != divisor && dividend > divisor;
}

void DoTheDivision(DrillState& s, DrillView& view, BuildYield& yield) {
    view.StartBuildGuard();
    if (s.answerStyle == kMultipleChoice) {
        view.EnableChoices(false);
    }
    if (s.answerStyle == kTypedAnswer) {
        view.ShowTypedAnswer();
    }

    if (s.repeatProblem) {
        // A problem asked again comes back as it is, whichever dividend came last.
        s.dividend = static_cast<double>(s.repeatProblem->first);
        s.divisor = static_cast<double>(s.repeatProblem->second);
    } else {
        // The check first runs on the values left in the state. Either the previous build left
        // lastDividend equal to dividend, or the start-up values have a divisor of 1, so at least
        // one pair is drawn.
        while (!IsAcceptedDivision(s.dividend, s.divisor, s.lastDividend)) {
            // Yielding before each draw lets the build guard abandon a long search.
            yield.Yield();
            s.dividend = GenerateRandomIn(20, DividendHigh(s.difficulty));
            s.divisor = GenerateRandomIn(2, 50);
        }
    }
    s.lastDividend = s.dividend;
    s.quotient = s.dividend / s.divisor;
    s.question = AskQuestion(
        {kDivision, static_cast<std::int64_t>(s.dividend), static_cast<std::int64_t>(s.divisor)},
        s.notation);
    view.ShowQuestion(s.question.text);

    auto& slot = s.choices;
    for (int i = 1; i <= 4; ++i) {
        slot[i] = AboveQuotient(s.quotient);
    }
    s.spareSlot = GenerateRandomIn(1, 4);
    // One wrong choice below the quotient goes into a random slot, which the correct answer,
    // placed next, may overwrite.
    slot[s.spareSlot] = static_cast<std::int32_t>(s.quotient - GenerateRandomIn(1, 5));
    s.spareSlot = GenerateRandomIn(1, 4);
    slot[s.spareSlot] = static_cast<std::int32_t>(s.quotient);

    // Repairs one duplicate per pass until all four differ; this can redraw the correct slot too,
    // which is why the quotient is put back after the loop.
    while (s.choicesSettled == kFlagClear) {
        yield.Yield();
        if (slot[1] == slot[2] || slot[1] == slot[3] || slot[1] == slot[4]) {
            slot[1] = AboveQuotient(s.quotient);
        } else if (slot[2] == slot[3] || slot[2] == slot[4]) {
            slot[2] = AboveQuotient(s.quotient);
        } else if (slot[3] == slot[4]) {
            slot[3] = AboveQuotient(s.quotient);
        } else {
            s.choicesSettled = kFlagSet;
        }
    }
    // Cleared again because the flag lives in the shared state and the next build's loop must run.
    s.choicesSettled = kFlagClear;
    slot[s.spareSlot] = static_cast<std::int32_t>(s.quotient);

    s.expectedAnswerText = DecimalText(s.quotient);
    view.ShowChoices(SlotText(slot[1]), SlotText(slot[2]), SlotText(slot[3]), SlotText(slot[4]));
    if (s.answerStyle == kMultipleChoice) {
        view.EnableChoices(true);
    }
    if (s.answerStyle == kTypedAnswer) {
        view.ShowTypedAnswer();
    }
    view.StopBuildGuard();
}

}  // namespace tallimo
