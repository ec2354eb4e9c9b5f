// SPDX-License-Identifier: GPL-3.0-or-later
// The printer sink of the composer: each worksheet line is drawn below the one before on the
// worksheet's pages (a printer's or a PDF file's); a line that would run past the bottom of the
// page starts a new page.
#pragma once

#include <string>

#include "generation/problem_notation.h"
#include "worksheet/composer.h"
#include "worksheet/worksheet_page_painter.h"

namespace tallimo {

class PrinterLineSink final : public WorksheetSink {
  public:
    explicit PrinterLineSink(WorksheetPagePainter& pages);
    bool PrintIt() const override { return true; }
    // False when nothing can be printed (no page begun, no new page to be had).
    bool WriteLine(const std::string& line) override { return pages_.drawLine(line); }
    // A problem's line in the school's digits and direction.
    bool WriteProblem(const SheetProblem& problem, const std::string& line) override;

  private:
    WorksheetPagePainter& pages_;
    ProblemNotation notation_;
};

}  // namespace tallimo
