// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/printer_line_sink.h"

#include "language/school_notation.h"

namespace tallimo {

PrinterLineSink::PrinterLineSink(WorksheetPagePainter& pages)
    : pages_(pages), notation_(SchoolNotation()) {}

// Only the line is used: it is rewritten in the notation taken at construction, then drawn like a
// plain line.
bool PrinterLineSink::WriteProblem(const SheetProblem&, const std::string& line) {
    return pages_.drawLine(WrittenLine(line, notation_));
}

}  // namespace tallimo
