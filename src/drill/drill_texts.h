// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's texts that are made from numbers and problems: the tally, the summary when the
// drill is left, and the wrong-answer message, in the pupil's language and signs.
#pragma once

#include <QString>

#include "generation/problem_notation.h"
#include "practice/drill_tally.h"

namespace tallimo {

// "Right: 7 of 9".
QString TallyText(const DrillTally& tally);

// "You answered 9 problems and got 7 right." and, where any were missed, a second line
// "Practise these again: 7 x 8, 56 / 7." (the problems as the drill asked them, a whole one
// without the question's tail, "? x 9 = 54" with its number missing; each kept on one line).
QString SummaryText(const DrillTally& tally, const ProblemNotation& notation);

// "Wrong, the correct awnser is 54." A catalog may also name the problem solved, "6 · 9 = 54"
// (with any missing number in its place).
QString WrongAnswerText(const QString& answer, const DrillProblem& problem,
                        const ProblemNotation& notation);

}  // namespace tallimo
