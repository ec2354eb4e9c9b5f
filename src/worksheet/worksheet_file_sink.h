// SPDX-License-Identifier: GPL-3.0-or-later
// The file sink of the composer: each worksheet line goes to a device as 8-bit text ended by
// CR LF, whatever platform the program runs on.
#pragma once

#include <string>

#include "generation/problem_notation.h"
#include "worksheet/composer.h"

class QIODevice;

namespace tallimo {

class WorksheetFileSink final : public WorksheetSink {
  public:
    // Problems are written as the notation writes them (the school's digits and direction).
    explicit WorksheetFileSink(QIODevice& device, ProblemNotation notation = {})
        : device_(device), notation_(std::move(notation)) {}
    bool PrintIt() const override { return false; }
    // False as soon as the device takes less than the whole line.
    bool WriteLine(const std::string& line) override;
    bool WriteProblem(const SheetProblem& problem, const std::string& line) override;

  private:
    QIODevice& device_;
    ProblemNotation notation_;
};

}  // namespace tallimo
