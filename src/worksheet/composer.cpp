// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/composer.h"

#include <array>
#include <cstdint>

#include "generation/division_builder.h"
#include "generation/generate_random.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

struct Section {
    int cell;
    SheetOperation operation;
    std::int32_t firstLow, firstHigh, secondLow, secondHigh;
};

constexpr std::array<Section, 12> kSections{{
    {0, SheetOperation::kAddition, 1, 9, 1, 9},
    {4, SheetOperation::kAddition, 10, 99, 1, 9},
    {8, SheetOperation::kAddition, 10, 99, 10, 99},
    {1, SheetOperation::kSubtraction, 1, 9, 1, 9},
    {5, SheetOperation::kSubtraction, 10, 99, 1, 9},
    {9, SheetOperation::kSubtraction, 10, 99, 10, 99},
    {2, SheetOperation::kMultiplication, 1, 9, 1, 9},
    {6, SheetOperation::kMultiplication, 10, 99, 1, 9},
    {10, SheetOperation::kMultiplication, 10, 99, 10, 99},
    {3, SheetOperation::kDivision, 20, 80, 2, 50},
    {7, SheetOperation::kDivision, 20, 150, 2, 50},
    {11, SheetOperation::kDivision, 20, 150, 2, 50},
}};

bool DrawSection(ComposerState& s, const Section& section, WorksheetSink& sink, BuildYield& yield) {
    for (s.sheetIndex = 1; s.sheetIndex <= s.sheetCount; ++s.sheetIndex) {
        if (section.operation == SheetOperation::kDivision) {
            while (!IsAcceptedDivision(s.sheetFirst, s.sheetSecond, s.sheetLastDividend)) {
                yield.Yield();
                s.sheetFirst = GenerateRandomIn(section.firstLow, section.firstHigh);
                s.sheetSecond = GenerateRandomIn(section.secondLow, section.secondHigh);
            }
            s.sheetLastDividend = s.sheetFirst;
        } else {
            s.sheetFirst = GenerateRandomIn(section.firstLow, section.firstHigh);
            s.sheetSecond = GenerateRandomIn(section.secondLow, section.secondHigh);
        }
        if (!WriteExToFile(s, sink, sink.PrintIt())) {
            return false;
        }
    }
    return true;
}

}  // namespace

const char* SignFor(SheetOperation operation, bool PrintIt) {
    switch (operation) {
        case SheetOperation::kAddition:
            return " + ";
        case SheetOperation::kSubtraction:
            return " - ";
        case SheetOperation::kMultiplication:
            return PrintIt ? " * " : " x ";
        case SheetOperation::kDivision:
            return PrintIt ? " / " : " : ";
    }
    return "";
}

ComposerState& TheComposerState() {
    static ComposerState state;
    return state;
}

bool WriteExToFile(ComposerState& s, WorksheetSink& sink, bool PrintIt) {
    return sink.WriteProblem(SheetProblem{s.sheetFirst, s.sheetOperation, s.sheetSecond},
                             DecimalText(s.sheetFirst) + s.sheetOperator +
                                 DecimalText(s.sheetSecond) + (PrintIt ? " = ....." : " ="));
}

bool Compose(ComposerState& s, const PlanCellText& cells, WorksheetSink& sink, BuildYield& yield) {
    for (const Section& section : kSections) {
        s.sheetOperation = section.operation;
        s.sheetOperator = SignFor(section.operation, sink.PrintIt());
        s.sheetCount = CountFromText(cells(section.cell));
        if (!DrawSection(s, section, sink, yield)) {
            return false;
        }
    }
    return true;
}

bool GeneratePrintable(ComposerState& s, const PlanCellText& cells, WorksheetSink& printerSink,
                       BuildYield& yield) {
    return Compose(s, cells, printerSink, yield);
}

}  // namespace tallimo
