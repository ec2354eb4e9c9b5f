// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/worksheet_lines_check.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "text/number_text.h"

namespace tallimo::testing {

namespace {

// The cell each section reads, in the order the sections are written.
constexpr int kSectionCells[] = {0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11};

// Accepts one to nine ASCII digits and nothing else, so a sign, a blank or an empty word fails;
// nine digits at most keeps the value below 10^9, well inside what std::atoll returns.
bool AllDigits(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One problem line as read: both operands and the one-character sign between them.
struct ProblemLine {
    long long first = 0;
    char sign = 0;
    long long second = 0;
};

// "a op b =" in a file, "a op b = ....." on paper.
bool ReadProblemLine(const std::string& line, bool printed, ProblemLine& problem) {
    // Reads three blank-separated words, then rebuilds the line from them plus the expected tail
    // and compares it with the original. Extra or missing spaces therefore fail: "12 + 7 =" passes
    // as a file line, but "12  + 7 =" reads the same words and fails the comparison.
    std::istringstream words(line);
    std::string first;
    std::string sign;
    std::string second;
    words >> first >> sign >> second;
    const std::string tail = printed ? " = ....." : " =";
    if (!AllDigits(first) || sign.size() != 1 || !AllDigits(second) ||
        line != first + " " + sign + " " + second + tail) {
        return false;
    }
    // The digits were already checked, so std::atoll sees only plain digits here.
    problem.first = std::atoll(first.c_str());
    problem.sign = sign[0];
    problem.second = std::atoll(second.c_str());
    return true;
}

}  // namespace

// A cell whose text reads below zero counts 0, matching how the composer skips it.
std::array<int, kPlanCells> PlanCounts(const std::array<std::string, kPlanCells>& cellTexts) {
    std::array<int, kPlanCells> counts{};
    for (int i = 0; i < kPlanCells; ++i) {
        counts[i] = std::max<int>(0, CountFromText(cellTexts[i]));
    }
    return counts;
}

std::string CheckProblemLines(const std::vector<std::string>& lines,
                              const std::array<int, kPlanCells>& counts, bool printed) {
    // Indexed by operation. A file writes "x" and ":" for multiplication and division, and paper
    // writes "*" and "/".
    const char* const signs = printed ? "+-*/" : "+-x:";
    // next walks through the lines across all sections. lastDividend starts at -1, so the first
    // division can never repeat it.
    std::size_t next = 0;
    long long lastDividend = -1;
    // Sections run through each operation's three difficulties in turn, and section s reads cell
    // kSectionCells[s] = difficulty * 4 + operation. Section 3 (subtraction, easy) reads cell 1,
    // and section 4 (subtraction, medium) reads cell 5.
    for (int section = 0; section < 12; ++section) {
        const int operation = section / 3;  // addition, subtraction, multiplication, division
        const int difficulty = section % 3;
        for (int i = 0; i < counts[kSectionCells[section]]; ++i, ++next) {
            if (next >= lines.size()) {
                return "only " + std::to_string(lines.size()) + " problem lines";
            }
            const std::string& line = lines[next];
            ProblemLine problem;
            if (!ReadProblemLine(line, printed, problem)) {
                return "line \"" + line + "\" is not a problem line";
            }
            if (problem.sign != signs[operation]) {
                return "line \"" + line + "\" is out of section order";
            }
            const long long first = problem.first;
            const long long second = problem.second;
            bool inRange = true;
            if (operation == 3) {
                // A division must be exact, with a divisor of at least 2 and a dividend larger
                // than the divisor. It must not reuse the dividend just before it, even across a
                // section boundary, since lastDividend is never reset: "12 : 3 =" followed by "12
                // : 4 =" fails.
                if (second < 2 || first % second != 0 || first <= second || first == lastDividend) {
                    return "division \"" + line + "\" is not sound";
                }
                lastDividend = first;
                // A section's first division may be the pair left over from the line before.
                inRange = i == 0 ||
                          ((first >= 20 && first <= (difficulty == 0 ? 80 : 150)) && second <= 50);
            } else {
                // Easy takes two one-digit operands, medium a two-digit one then a one-digit one,
                // and hard two two-digit ones. "34 + 7" is medium, while "34 + 17" fails as
                // medium.
                const bool firstSmall = difficulty == 0;
                const bool secondSmall = difficulty != 2;
                inRange = first >= (firstSmall ? 1 : 10) && first <= (firstSmall ? 9 : 99) &&
                          second >= (secondSmall ? 1 : 10) && second <= (secondSmall ? 9 : 99);
            }
            if (!inRange) {
                return "operand out of range in \"" + line + "\"";
            }
        }
    }
    // Every planned problem was found, but lines remain after them.
    if (next != lines.size()) {
        return std::to_string(lines.size()) + " problem lines where the plan asks for " +
               std::to_string(next);
    }
    return {};
}

std::string CheckWorksheetFile(const std::string& bytes,
                               const std::array<int, kPlanCells>& counts) {
    // The heading is compared byte for byte, including its CR LF.
    const std::string heading = "Math Test\r\n";
    if (bytes.compare(0, heading.size(), heading) != 0) {
        return "the file does not begin with the line \"Math Test\"";
    }
    // Because the file ends in CR LF, every find below succeeds before the end, so end is never
    // npos.
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) {
        return "the file's last line is not ended by CR LF";
    }
    std::vector<std::string> lines;
    // Only the heading yields no lines, which passes only when every count is 0.
    for (std::size_t from = heading.size(); from < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", from);
        lines.push_back(bytes.substr(from, end - from));
        from = end + 2;
    }
    for (const std::string& line : lines) {
        // The split was on CR LF pairs only, so any CR or LF still inside a line stood alone.
        if (line.find_first_of("\r\n") != std::string::npos) {
            return "a line of the file holds a lone CR or LF";
        }
    }
    return CheckProblemLines(lines, counts, false);
}

}  // namespace tallimo::testing
