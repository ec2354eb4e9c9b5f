// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet composer: turns the twelve plan counts into worksheet lines, section by section,
// for one of two sinks (the worksheet file, the printed page). Its state is program-wide and
// carries the last division pair from one section, and one worksheet, to the next.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generation/build_yield.h"
#include "generation/drill_problem.h"
#include "generation/level_book.h"

namespace tallimo {

enum class SheetOperation { kAddition, kSubtraction, kMultiplication, kDivision };

struct ComposerState {
    int sheetIndex = 0;
    std::int16_t sheetCount = 0;
    std::string sheetOperator;
    // The operation sheetOperator stands for, so a sink can work with the problem itself.
    SheetOperation sheetOperation = SheetOperation::kAddition;
    double sheetFirst = 0;
    double sheetSecond = 0;
    double sheetLastDividend = 0;
    // The levels in use; none means the standard levels. A section whose level the book draws
    // itself never repeats a problem while unused ones remain.
    std::shared_ptr<LevelBook> levels;
};

// One drawn problem, as the composer hands it to a sink beside its line.
struct SheetProblem {
    double first = 0;
    SheetOperation operation = SheetOperation::kAddition;
    double second = 0;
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
    // Each drawn problem with its finished line. A sink that needs more than the line (an answer
    // key) takes the problem from here; by default only the line is written.
    virtual bool WriteProblem(const SheetProblem& problem, const std::string& line) {
        static_cast<void>(problem);
        return WriteLine(line);
    }
};

// The text of plan cell 0-11, read when its section begins.
using PlanCellText = std::function<std::string(int cellIndex)>;

// The operator sign of an operation, blanks included: " x " in a file, " * " on paper.
const char* SignFor(SheetOperation operation, bool PrintIt);

// The line of a problem whose part is asked for: "7 + 5 =" or "7 + __ = 12" in a file,
// "7 + 5 = ....." or "7 + ..... = 12" on paper.
std::string ProblemLine(const LevelProblem& problem, bool PrintIt);

// Writes one line for the problem held in sheetFirst, sheetOperator and sheetSecond, handing the
// sink the problem (with sheetOperation) along with it.
bool WriteExToFile(ComposerState& state, WorksheetSink& sink, bool PrintIt);

// A section's own problems, asked before its fresh draws: at most count of them for the operation
// and level (a pupil's due and learning problems). Empty: every problem is drawn afresh.
using SectionChoice =
    std::function<std::vector<DrillProblem>(Operation operation, Difficulty difficulty, int count)>;

// Runs the twelve sections into the sink, yielding between division attempts; each section asks
// what own chooses for it first and draws the rest. Returns false when the sink failed and the
// rest of the composition was dropped.
bool Compose(ComposerState& state, const PlanCellText& cells, WorksheetSink& sink,
             BuildYield& yield, const SectionChoice& own = {});

// The printer's entry point: Compose with a sink whose PrintIt is set.
bool GeneratePrintable(ComposerState& state, const PlanCellText& cells, WorksheetSink& printerSink,
                       BuildYield& yield, const SectionChoice& own = {});

}  // namespace tallimo
