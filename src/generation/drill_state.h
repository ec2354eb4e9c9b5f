// SPDX-License-Identifier: GPL-3.0-or-later
// The drill state: the one record through which the drill screen and the two problem builders
// talk. The main window owns exactly one for the whole run; every user reads and writes it
// directly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "generation/asked_question.h"
#include "generation/drill_problem.h"
#include "generation/problem_notation.h"

namespace tallimo {

enum Operation : std::uint8_t {
    kAddition = 1,
    kSubtraction = 2,
    kDivision = 3,
    kMultiplication = 4
};
enum Difficulty : std::uint8_t { kEasy = 1, kMedium = 2, kDifficult = 3 };
enum AnswerStyle : std::uint8_t { kMultipleChoice = 1, kTypedAnswer = 2 };

// A 16-bit flag holds 0 (clear) or -1 (set).
constexpr std::int16_t kFlagSet = -1;
constexpr std::int16_t kFlagClear = 0;

struct DrillState {
    std::string operatorText;
    std::int32_t firstOperand = 1;
    double dividend = 1;
    double lastDividend = 0;
    std::int32_t secondOperand = 1;
    double divisor = 1;
    std::int32_t result = 0;
    double quotient = 0;
    // Slots 1 to 4 live at indices 1 to 4; index 0 is unused so the code reads like the slots.
    std::array<std::int32_t, 5> choices{};
    std::int32_t largerOperand = 0;
    std::int32_t smallerOperand = 0;
    std::int32_t correctSlot = 0;
    std::int32_t spareSlot = 0;
    std::int16_t multiplying = kFlagClear;
    std::int16_t choicesSettled = kFlagClear;
    std::uint8_t operation = 0;
    std::uint8_t difficulty = 0;
    std::uint8_t answerStyle = 0;
    std::string expectedAnswerText;

    // Beyond the record the builders share: how the question is written (English unless the
    // windows say otherwise), a problem to ask again in place of a fresh draw (exactly as it
    // was asked, its missing part too), and the question the last build asked, the one value
    // everything after the build reads; the fields above are the builders' working parts.
    ProblemNotation notation;
    std::optional<DrillProblem> repeatProblem;
    AskedQuestion question;
};

}  // namespace tallimo
