// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key of a worksheet: each problem's line with its answer ("7 + 3 = 10", "84 : 12 = 7"
// in a file, "6 * 7 = 42" on paper), worked out from the very problems the composer draws.
#pragma once

#include <string>
#include <vector>

#include "worksheet/composer.h"

namespace tallimo {

// The answer of a problem. Divisions drawn by the composer always come out even.
double AnswerOf(const SheetProblem& problem);

// The problem with its answer, in the signs of the file or of the printer.
std::string AnswerLine(const SheetProblem& problem, bool PrintIt);

// Passes every line and problem on to the worksheet's sink and, once a problem is written there,
// its answer line to the answers' sink, in that sink's signs. Either sink failing stops the
// composition.
class AnswerKeySink final : public WorksheetSink {
  public:
    AnswerKeySink(WorksheetSink& worksheet, WorksheetSink& answers)
        : worksheet_(worksheet), answers_(answers) {}
    bool PrintIt() const override { return worksheet_.PrintIt(); }
    bool WriteLine(const std::string& line) override { return worksheet_.WriteLine(line); }
    bool WriteProblem(const SheetProblem& problem, const std::string& line) override;

  private:
    WorksheetSink& worksheet_;
    WorksheetSink& answers_;
};

// Keeps the lines it is given, for answers that are printed after the problems.
class LineListSink final : public WorksheetSink {
  public:
    explicit LineListSink(bool printIt) : printIt_(printIt) {}
    bool PrintIt() const override { return printIt_; }
    bool WriteLine(const std::string& line) override {
        lines_.push_back(line);
        return true;
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    bool printIt_;
    std::vector<std::string> lines_;
};

}  // namespace tallimo
