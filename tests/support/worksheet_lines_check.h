// SPDX-License-Identifier: GPL-3.0-or-later
// The problem lines of one worksheet, written or printed, checked against the counts of its plan:
// section order, signs, operand ranges, even divisions that never repeat a dividend. Shared by
// the long worksheet run and the random-input run; each check returns an empty text when all is
// well, otherwise what is wrong.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tallimo::testing {

constexpr int kPlanCells = 12;

// The counts the composer takes from the plan's cell texts (a count below 0 writes nothing).
std::array<int, kPlanCells> PlanCounts(const std::array<std::string, kPlanCells>& cellTexts);

std::string CheckProblemLines(const std::vector<std::string>& lines,
                              const std::array<int, kPlanCells>& counts, bool printed);

// A whole worksheet file: "Math Test", then the problem lines, every line ended by CR LF and
// nothing after the last one.
std::string CheckWorksheetFile(const std::string& bytes, const std::array<int, kPlanCells>& counts);

}  // namespace tallimo::testing
