// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/level_drill.h"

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

}  // namespace

std::string DrillQuestion(const LevelProblem& problem, const ProblemNotation& notation) {
    const std::string sign = DrillSign(problem.operation);
    const std::string first = Text(problem.numbers.first);
    const std::string second = Text(problem.numbers.second);
    switch (problem.asked) {
        case AskedPart::kFirst:
            return "? " + sign + " " + second + " = " + Text(problem.Answer());
        case AskedPart::kSecond:
            return first + " " + sign + " ? = " + Text(problem.Answer());
        case AskedPart::kAnswer:
            break;
    }
    // A whole problem is asked in the school's signs, as the standard levels ask it.
    return QuestionText(DrillProblem{static_cast<std::uint8_t>(problem.operation),
                                     problem.numbers.first, problem.numbers.second},
                        notation);
}

void DoTheLevelProblem(DrillState& s, LevelBook& levels, DrillView& view) {
    view.StartBuildGuard();
    view.EnableChoices(false);
    const auto operation = static_cast<Operation>(s.operation);
    const auto difficulty = static_cast<Difficulty>(s.difficulty);
    RandomSource& random = CurrentRandomSource();
    LevelProblem problem;
    if (s.repeatProblem && s.repeatProblem->operation == s.operation) {
        // A missed problem comes back as itself, its answer asked for and its choices drawn anew.
        problem.operation = operation;
        problem.numbers = {static_cast<int>(s.repeatProblem->first),
                           static_cast<int>(s.repeatProblem->second)};
    } else {
        problem = levels.NextDrillProblem(operation, difficulty, random);
    }

    s.operatorText = DrillSign(operation);
    s.firstOperand = problem.numbers.first;
    s.secondOperand = problem.numbers.second;
    s.result = static_cast<std::int32_t>(problem.Answer());
    const std::int64_t expected = problem.Expected();
    s.expectedAnswerText = Text(expected);

    if (s.answerStyle == kMultipleChoice) {
        // A missing number is never below zero; an answer may be where the level allows it.
        const bool belowZero = problem.asked == AskedPart::kAnswer &&
                               levels.Problems(operation, difficulty).AnswersCanBeNegative();
        const LevelChoices choices = DrawChoices(expected, belowZero, random);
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
    view.ShowQuestion(DrillQuestion(problem, s.notation));
    view.EnableChoices(true);
    view.StopBuildGuard();
}

}  // namespace tallimo
