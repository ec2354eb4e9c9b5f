// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet composer: turns the twelve plan counts into worksheet lines, section by section,
// for one of two sinks (the worksheet file, the printed page). Its state is program-wide and
// carries the last division pair from one section, and one worksheet, to the next.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "generation/build_yield.h"

namespace tallimo {

struct ComposerState {
    int sheetIndex = 0;
    std::int16_t sheetCount = 0;
    std::string sheetOperator;
    double sheetFirst = 0;
    double sheetSecond = 0;
    double sheetLastDividend = 0;
};

// The one composer state of the program.
ComposerState& TheComposerState();

// Where worksheet lines go. PrintIt selects the printer's signs and tail.
class WorksheetSink {
  public:
    virtual ~WorksheetSink() = default;
    virtual bool PrintIt() const = 0;
    // False when the line could not be written; the composition then stops.
    virtual bool WriteLine(const std::string& line) = 0;
};

// The text of plan cell 0-11, read when its section begins.
using PlanCellText = std::function<std::string(int cellIndex)>;

// Writes one line for the problem held in sheetFirst, sheetOperator and sheetSecond.
bool WriteExToFile(ComposerState& state, WorksheetSink& sink, bool PrintIt);

// Runs the twelve sections into the sink, yielding between division attempts. Returns false when
// the sink failed and the rest of the composition was dropped.
bool Compose(ComposerState& state, const PlanCellText& cells, WorksheetSink& sink,
             BuildYield& yield);

// The printer's entry point: Compose with a sink whose PrintIt is set.
bool GeneratePrintable(ComposerState& state, const PlanCellText& cells, WorksheetSink& printerSink,
                       BuildYield& yield);

}  // namespace tallimo
