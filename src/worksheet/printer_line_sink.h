// SPDX-License-Identifier: GPL-3.0-or-later
// The printer sink of the composer: each worksheet line is printed below the one before, in the
// painter's font; a line that would run past the bottom of the page starts a new page.
#pragma once

#include <string>

#include "worksheet/composer.h"

class QPainter;
class QPrinter;

namespace tallimo {

class PrinterLineSink final : public WorksheetSink {
  public:
    // Lines are printed only while the painter is active on the printer; the printer may be null
    // when there is none, and every line then fails.
    PrinterLineSink(QPrinter* printer, QPainter& painter) : printer_(printer), painter_(painter) {}
    bool PrintIt() const override { return true; }
    // False when nothing can be printed (no active painter, no new page to be had).
    bool WriteLine(const std::string& line) override;

  private:
    QPrinter* printer_;
    QPainter& painter_;
    int top_ = 0;  // of the next line, in device pixels from the top of the printable area
};

}  // namespace tallimo
