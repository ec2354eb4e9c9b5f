// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/level_drill.h"

#include "generation/asked_question.h"
#include "generation/problem_notation.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

const char* DrillSign(Operation operation) {
    switch (operation) {
        case kAddition:
            return "+";
        case kSubtraction:
            return "-";
        case kMultiplication:
            return "x";
        case kDivision:
            return "/";
    }
    return "";
}

std::string Text(std::int64_t value) {
    return DecimalText(value);
}

std::uint8_t MissingPartOf(AskedPart asked) {
    switch (asked) {
        case AskedPart::kFirst:
            return kMissingFirst;
        case AskedPart::kSecond:
            return kMissingSecond;
        case AskedPart::kAnswer:
            break;
    }
    return kMissingAnswer;
}

// The fields the standard builders keep, filled from the question so that a standard level that
// follows carries on from it: a division's dividend counts as the last one.
void FillBuilderFields(DrillState& s) {
    const DrillProblem& problem = s.question.problem;
    // Made whole, then moved in: assigning the pointer draws a false overlap warning from GCC 12.
    s.operatorText = std::string(DrillSign(static_cast<Operation>(problem.operation)));
    s.firstOperand = static_cast<std::int32_t>(problem.first);
    s.secondOperand = static_cast<std::int32_t>(problem.second);
    s.result = static_cast<std::int32_t>(problem.Result());
    if (problem.operation == kDivision) {
        s.dividend = static_cast<double>(problem.first);
        s.divisor = static_cast<double>(problem.second);
        s.quotient = static_cast<double>(problem.Result());
        s.lastDividend = s.dividend;
    }
}

}  // namespace

DrillProblem AsDrillProblem(const LevelProblem& problem) {
    return {static_cast<std::uint8_t>(problem.operation), problem.numbers.first,
            problem.numbers.second, MissingPartOf(problem.asked)};
}

std::string DrillQuestion(const LevelProblem& problem, const ProblemNotation& notation) {
    return QuestionText(AsDrillProblem(problem), notation);
}

void AskProblem(DrillState& s, const DrillProblem& problem, bool belowZeroAllowed,
                DrillView& view) {
    view.StartBuildGuard();
    view.EnableChoices(false);
    s.question = AskQuestion(problem, s.notation);
    FillBuilderFields(s);
    s.expectedAnswerText = Text(s.question.answer);

    if (s.answerStyle == kMultipleChoice) {
        const LevelChoices choices =
            DrawChoices(s.question.answer, belowZeroAllowed, CurrentRandomSource());
        for (int slot = 1; slot <= 4; ++slot) {
            s.choices[static_cast<std::size_t>(slot)] =
                static_cast<std::int32_t>(choices.values[static_cast<std::size_t>(slot)]);
        }
        s.correctSlot = choices.correctSlot;
        view.ShowChoices(Text(choices.values[1]), Text(choices.values[2]), Text(choices.values[3]),
                         Text(choices.values[4]));
    }
    if (s.answerStyle == kTypedAnswer) {
        view.ShowTypedAnswer();
    }
    view.ShowQuestion(s.question.text);
    view.EnableChoices(true);
    view.StopBuildGuard();
}

void DoTheLevelProblem(DrillState& s, LevelBook& levels, DrillView& view) {
    const auto operation = static_cast<Operation>(s.operation);
    const auto difficulty = static_cast<Difficulty>(s.difficulty);
    DrillProblem problem;
    if (s.repeatProblem && s.repeatProblem->operation == s.operation) {
        // A problem asked again comes back as it was asked, its choices drawn anew.
        problem = *s.repeatProblem;
    } else {
        problem =
            AsDrillProblem(levels.NextDrillProblem(operation, difficulty, CurrentRandomSource()));
    }
    // A missing number is never below zero; an answer may be where the level allows it.
    const bool belowZero = s.answerStyle == kMultipleChoice && problem.missing == kMissingAnswer &&
                           levels.Problems(operation, difficulty).AnswersCanBeNegative();
    AskProblem(s, problem, belowZero, view);
}

}  // namespace tallimo
