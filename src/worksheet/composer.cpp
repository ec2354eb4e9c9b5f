// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/composer.h"

#include <array>
#include <cstdint>

#include "generation/division_builder.h"
#include "generation/generate_random.h"
#include "text/number_text.h"

namespace tallimo {

namespace {

// `cell` is the plan cell whose text gives the section's count. The four bounds give the ranges of
// fresh draws for the first and second number.
struct Section {
    int cell;
    SheetOperation operation;
    std::int32_t firstLow, firstHigh, secondLow, secondHigh;
    Difficulty difficulty;
};

// Sections are written operation by operation, each from easy to difficult. The cells run by
// difficulty instead: cells 0–3 are the easy row for the four operations, 4–7 medium, and 8–11
// difficult.
constexpr std::array<Section, 12> kSections{{
    {0, SheetOperation::kAddition, 1, 9, 1, 9, kEasy},
    {4, SheetOperation::kAddition, 10, 99, 1, 9, kMedium},
    {8, SheetOperation::kAddition, 10, 99, 10, 99, kDifficult},
    {1, SheetOperation::kSubtraction, 1, 9, 1, 9, kEasy},
    {5, SheetOperation::kSubtraction, 10, 99, 1, 9, kMedium},
    {9, SheetOperation::kSubtraction, 10, 99, 10, 99, kDifficult},
    {2, SheetOperation::kMultiplication, 1, 9, 1, 9, kEasy},
    {6, SheetOperation::kMultiplication, 10, 99, 1, 9, kMedium},
    {10, SheetOperation::kMultiplication, 10, 99, 10, 99, kDifficult},
    {3, SheetOperation::kDivision, 20, 80, 2, 50, kEasy},
    {7, SheetOperation::kDivision, 20, 150, 2, 50, kMedium},
    {11, SheetOperation::kDivision, 20, 150, 2, 50, kDifficult},
}};

// The final return is reached only for a value outside the enum.
Operation OperationOf(SheetOperation operation) {
    switch (operation) {
        case SheetOperation::kAddition:
            return kAddition;
        case SheetOperation::kSubtraction:
            return kSubtraction;
        case SheetOperation::kMultiplication:
            return kMultiplication;
        case SheetOperation::kDivision:
            return kDivision;
    }
    return kAddition;
}

// A section of a teacher's level: a deck of its problems, each asked as the form says.
bool DrawLevelSection(ComposerState& s, const Section& section, WorksheetSink& sink, int from) {
    const Operation operation = OperationOf(section.operation);
    const LevelProblems& problems = s.levels->Problems(operation, section.difficulty);
    RandomSource& random = CurrentRandomSource();
    // A new deck for each section, sized by the level's problem count.
    LevelDeck deck(problems.Count());
    // The index counts on from `from` up to sheetCount inclusive. With a count of 5 and two chosen
    // problems already written, from is 3, and indices 3, 4 and 5 draw three more.
    for (s.sheetIndex = from; s.sheetIndex <= s.sheetCount; ++s.sheetIndex) {
        LevelProblem problem;
        problem.operation = operation;
        problem.numbers = problems.At(deck.Next(random));
        problem.asked = DrawAskedPart(s.levels->form(), operation, problem.numbers, random);
        s.sheetFirst = problem.numbers.first;
        s.sheetSecond = problem.numbers.second;
        if (section.operation == SheetOperation::kDivision) {
            // As after any division drawn: a standard section that follows draws afresh.
            s.sheetLastDividend = s.sheetFirst;
        }
        // The SheetProblem takes the section's operation from the state, while its line comes from
        // ProblemLine with the asked part left blank.
        if (!sink.WriteProblem(SheetProblem{s.sheetFirst, s.sheetOperation, s.sheetSecond},
                               ProblemLine(problem, sink.PrintIt()))) {
            return false;
        }
    }
    return true;
}

bool DrawSection(ComposerState& s, const Section& section, WorksheetSink& sink, BuildYield& yield,
                 int from) {
    for (s.sheetIndex = from; s.sheetIndex <= s.sheetCount; ++s.sheetIndex) {
        if (section.operation == SheetOperation::kDivision) {
            // The pair left in the state by the previous problem is tested before any draw. New
            // pairs are drawn until IsAcceptedDivision takes one against the last dividend, and
            // the yield gets a turn before each redraw.
            while (!IsAcceptedDivision(s.sheetFirst, s.sheetSecond, s.sheetLastDividend)) {
                yield.Yield();
                s.sheetFirst = GenerateRandomIn(section.firstLow, section.firstHigh);
                s.sheetSecond = GenerateRandomIn(section.secondLow, section.secondHigh);
            }
            // Stored before writing, so the next problem's test compares against this dividend.
            s.sheetLastDividend = s.sheetFirst;
        } else {
            // Other operations take one draw per problem with no test.
            s.sheetFirst = GenerateRandomIn(section.firstLow, section.firstHigh);
            s.sheetSecond = GenerateRandomIn(section.secondLow, section.secondHigh);
        }
        // The line is built with s.sheetOperator, the sign Compose chose for this sink.
        if (!WriteExToFile(s, sink, sink.PrintIt())) {
            return false;
        }
    }
    return true;
}

// Writes the problems chosen for the section, each as the problem it is (a missing number asked
// where the record has one); the fresh draws that follow go on after them. False when the sink
// failed.
bool WriteChosen(ComposerState& s, const std::vector<DrillProblem>& chosen, WorksheetSink& sink) {
    for (const DrillProblem& own : chosen) {
        LevelProblem problem;
        // The record's operation number is cast straight to Operation, so its numbering must match
        // that enum.
        problem.operation = static_cast<Operation>(own.operation);
        problem.numbers = {static_cast<int>(own.first), static_cast<int>(own.second)};
        // A missing value of 1 blanks the first number, 2 blanks the second, and any other value
        // asks for the answer.
        problem.asked = own.missing == 1   ? AskedPart::kFirst
                        : own.missing == 2 ? AskedPart::kSecond
                                           : AskedPart::kAnswer;
        s.sheetFirst = static_cast<double>(own.first);
        s.sheetSecond = static_cast<double>(own.second);
        // The SheetProblem takes the section's operation from the state, while the line text takes
        // the record's own operation.
        if (s.sheetOperation == SheetOperation::kDivision) {
            s.sheetLastDividend = s.sheetFirst;  // the next fresh division takes another dividend
        }
        if (!sink.WriteProblem(SheetProblem{s.sheetFirst, s.sheetOperation, s.sheetSecond},
                               ProblemLine(problem, sink.PrintIt()))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Each sign carries its own spaces, so callers join numbers to it directly. A value outside the
// enum gives an empty sign.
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

// The lambda maps the generation's operation back to a sheet operation; default covers addition
// and any other value.
std::string ProblemLine(const LevelProblem& problem, bool PrintIt) {
    const char* sign = SignFor(
        [&] {
            switch (problem.operation) {
                case kSubtraction:
                    return SheetOperation::kSubtraction;
                case kMultiplication:
                    return SheetOperation::kMultiplication;
                case kDivision:
                    return SheetOperation::kDivision;
                default:
                    return SheetOperation::kAddition;
            }
        }(),
        PrintIt);
    // A blank is five dots on paper and two underscores in a file.
    const std::string blank = PrintIt ? "....." : "__";
    const std::string first = DecimalText(std::int64_t{problem.numbers.first});
    const std::string second = DecimalText(std::int64_t{problem.numbers.second});
    // The answer is always worked out, though it is shown only when a number is the missing part.
    // With the first number asked in a file, 7 + 3 reads "__ + 3 = " followed by the answer.
    const std::string answer = " = " + DecimalText(problem.Answer());
    switch (problem.asked) {
        case AskedPart::kFirst:
            return blank + sign + second + answer;
        case AskedPart::kSecond:
            return first + sign + blank + answer;
        case AskedPart::kAnswer:
            break;
    }
    // Asking for the answer ends here, and so does any value outside the enum.
    return first + sign + second + (PrintIt ? " = ....." : " =");
}

// One state for the whole process, created on first use. Its fields, such as the last dividend,
// carry over from one composition to the next.
ComposerState& TheComposerState() {
    static ComposerState state;
    return state;
}

// The line always leaves the answer blank; only chosen and level problems can blank a number.
bool WriteExToFile(ComposerState& s, WorksheetSink& sink, bool PrintIt) {
    return sink.WriteProblem(SheetProblem{s.sheetFirst, s.sheetOperation, s.sheetSecond},
                             DecimalText(s.sheetFirst) + s.sheetOperator +
                                 DecimalText(s.sheetSecond) + (PrintIt ? " = ....." : " ="));
}

bool Compose(ComposerState& s, const PlanCellText& cells, WorksheetSink& sink, BuildYield& yield,
             const SectionChoice& own) {
    for (const Section& section : kSections) {
        s.sheetOperation = section.operation;
        // The sign is chosen for each section from this sink, so one state serves both a file and
        // the printer.
        s.sheetOperator = SignFor(section.operation, sink.PrintIt());
        // A count of 0 or less means own is not asked and both loops below write nothing.
        s.sheetCount = CountFromText(cells(section.cell));
        const Operation operation = OperationOf(section.operation);
        std::vector<DrillProblem> chosen;
        if (own && s.sheetCount > 0) {
            // own is asked for at most the count, and any surplus it returns is cut off, so the
            // section never runs past its count.
            chosen = own(operation, section.difficulty, s.sheetCount);
            if (chosen.size() > static_cast<std::size_t>(s.sheetCount)) {
                chosen.resize(static_cast<std::size_t>(s.sheetCount));
            }
        }
        if (!WriteChosen(s, chosen, sink)) {
            return false;
        }
        // Fresh draws are numbered after the chosen ones: with 2 chosen of 5, they start at 3.
        const int from = static_cast<int>(chosen.size()) + 1;
        // A level that draws its own problems replaces the ranged draws for that section only.
        // With no levels, every section draws from its ranges.
        const bool ownLevel = s.levels && s.levels->DrawsOwn(operation, section.difficulty);
        // The first failing write stops the whole composition, and the sections already written
        // stay in the sink.
        if (!(ownLevel ? DrawLevelSection(s, section, sink, from)
                       : DrawSection(s, section, sink, yield, from))) {
            return false;
        }
    }
    return true;
}

// Printing follows the same path as a file; only the sink's PrintIt changes the signs and the
// blanks.
bool GeneratePrintable(ComposerState& s, const PlanCellText& cells, WorksheetSink& printerSink,
                       BuildYield& yield, const SectionChoice& own) {
    return Compose(s, cells, printerSink, yield, own);
}

}  // namespace tallimo
