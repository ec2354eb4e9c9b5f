// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the Progress window, its PDF pages and its grid cells' names, in one place so the
// window, the printed pages and the screen reader say the same.
#pragma once

#include <QString>
#include <cstdint>

#include "generation/drill_problem.h"
#include "practice/fact_progress.h"

namespace tallimo {

// "Addition", ... by the drill state's operation code.
QString OperationName(std::uint8_t operation);

// "not yet", "learning", "known": how a cell is read out.
QString StandingName(FactStanding standing);
// "Not yet", "Learning", "Known": the legend.
QString StandingLegend(FactStanding standing);

// "7 x 8", "56 / 8", and for a missing number "7 x ? = 56".
QString FactProblemText(const DrillProblem& problem);

// "7 x 8: learning, 3 right, 2 wrong".
QString CellName(const DrillProblem& problem, const FactCell& cell);

// "Known: 42 · Learning: 17 · Answers in the last 7 days: 83 on 4 days".
QString SummaryLine(int known, int learning, int answers, int days);

// "2.4 s"; empty when nothing was timed.
QString SecondsText(std::int64_t milliseconds);

// A local calendar day (days since 1970-01-01) as the locale writes a short date; "never" for -1.
QString DayText(std::int32_t day);

QString WholeClassText();

// The line under a PDF page's title: the day it was made as the locale writes a long date, and
// the class where there is one ("Sunday, 13 December 2026 · Class 3B").
QString SheetDateLine(std::int32_t day, const QString& schoolClass);

}  // namespace tallimo
