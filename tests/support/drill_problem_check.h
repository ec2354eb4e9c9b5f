// SPDX-License-Identifier: GPL-3.0-or-later
// A drill problem read back from what the window shows (the question label, the four answer
// buttons) and checked against the drill's operation and level: operands in range, divisions
// that come out even, exactly one button carrying the answer. Each check returns an empty text
// when all is well, otherwise what is wrong.
#pragma once

#include <array>
#include <string>

namespace tallimo::testing {

struct DrillKind {
    int operation;   // 1 addition, 2 subtraction, 3 division, 4 multiplication
    int difficulty;  // 1 Easy, 2 Medium, 3 Difficult

    bool division() const { return operation == 3; }
};

struct ShownProblem {
    long long first = 0;
    long long second = 0;
    long long answer = 0;
};

// Reads a question such as "6 x 9 :" into problem.
std::string ReadQuestion(const std::string& text, const DrillKind& kind, ShownProblem& problem);

// Reads the four button captions into choices and checks them against the problem.
std::string CheckChoices(const std::array<std::string, 4>& captions, const DrillKind& kind,
                         const ShownProblem& problem, std::array<long long, 4>& choices);

}  // namespace tallimo::testing
