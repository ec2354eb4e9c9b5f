// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz entry point for the number text rules and the plan cell rules: any text a user can type
// into a cell or an answer box goes through these, so each must hold its promises for every input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "text/number_text.h"
#include "worksheet/plan_cell_rules.h"

namespace {

void Require(bool holds, const char* what, std::string_view text) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s for a text of %zu characters\n", what, text.size());
        std::abort();
    }
}

bool HasBlankAtAnEnd(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// How many digits the whole part of the text's number has, leading zeros left out: it fixes the
// value's power of ten. -1 when the text holds no digit to read.
int WholeDigitCount(std::string_view text) {
    bool signAllowed = true;
    bool pointSeen = false;
    bool digitSeen = false;
    int count = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            continue;
        }
        if (signAllowed && (c == '+' || c == '-')) {
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        digitSeen = true;
        if (!pointSeen && (count > 0 || c != '0')) {
            ++count;
        }
    }
    return digitSeen ? count : -1;
}

// Digits from the first to the last that is not 0.
int SignificantDigits(const std::string& written) {
    const auto first = written.find_first_of("123456789");
    if (first == std::string::npos) {
        return 0;
    }
    const auto last = written.find_last_of("123456789");
    int count = 0;
    for (auto i = first; i <= last; ++i) {
        count += written[i] != '.' ? 1 : 0;
    }
    return count;
}

// Rounding to 15 significant digits moves a value by at most half a unit of the 15th digit;
// reading the text back adds at most half a unit of the real's last place.
bool WithinFifteenDigits(double readBack, double value) {
    const double slack = 6e-15 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    return std::fabs(readBack - value) <= slack;
}

void CheckNumericValue(std::string_view text) {
    using namespace tallimo;
    const double value = NumericValue(text);
    Require(std::isfinite(value), "numeric value is finite", text);
    // Rounding to the nearest real can carry a value across a power of ten, never further.
    const int wholeDigits = WholeDigitCount(text);
    const double slack = 1e-15;
    if (wholeDigits == 0) {
        Require(std::fabs(value) <= 1, "a number without a whole part is at most 1", text);
    } else if (wholeDigits > 309) {
        Require(std::fabs(value) == std::numeric_limits<double>::max(),
                "a number too large for a real reads as the largest one", text);
    } else if (wholeDigits > 0) {
        Require(std::fabs(value) >= std::pow(10.0, wholeDigits - 1) * (1 - slack),
                "a number is at least the power of ten of its whole digits", text);
        if (wholeDigits <= 308) {
            Require(std::fabs(value) <= std::pow(10.0, wholeDigits) * (1 + slack),
                    "a number is at most the next power of ten", text);
        }
    }

    const std::string written = DecimalText(value);
    Require(written.find(' ') == std::string::npos, "decimal text holds no blank", text);
    Require(written != "-0", "decimal text never shows -0", text);
    if (value == std::trunc(value)) {
        Require(written.find('.') == std::string::npos, "whole number has no point", text);
        Require(NumericValue(written) == value, "a whole number reads back as itself", text);
    } else {
        Require(SignificantDigits(written) <= 15, "other reals show 15 significant digits", text);
        Require(WithinFifteenDigits(NumericValue(written), value),
                "other reals read back within their 15th digit", text);
    }

    const std::int16_t count = CountFromText(text);
    if (std::fabs(value) < 32767) {
        Require(std::fabs(count - value) <= 0.5, "count is the nearest whole number", text);
    } else {
        Require(count == (value > 0 ? 32767 : -32768), "count outside 16 bits is clamped", text);
    }
}

void CheckTrimBlanks(std::string_view text) {
    using namespace tallimo;
    const std::string trimmed = TrimBlanks(text);
    Require(!HasBlankAtAnEnd(trimmed), "trimmed text has no outer blank", text);
    Require(text.find(trimmed) != std::string_view::npos, "trimmed text is part of the text", text);
    Require(TrimBlanks(trimmed) == trimmed, "trimming twice is trimming once", text);
    Require(NumericValue(trimmed) == NumericValue(text), "outer blanks do not count", text);
}

void CheckCellRules(std::string_view text) {
    using namespace tallimo;
    const std::string shown = ApplyCellRules(text);
    Require(ApplyCellRules(shown) == shown, "cell rules applied twice equal once", text);
    Require(!(NumericValue(shown) < 0), "a cell never counts below 0", text);
    Require(!HasBlankAtAnEnd(shown), "a cell shows no outer blank", text);
    if (!(NumericValue(text) < 0)) {
        Require(shown == TrimBlanks(text), "a cell that is not negative keeps its text", text);
    }

    for (const int step : {+1, -1}) {
        const std::string spun = SpinCellText(shown, step);
        Require(WithinFifteenDigits(NumericValue(spun), NumericValue(shown) + step),
                "spin moves the value by one", text);
        Require(spun.find(',') == std::string::npos, "spin writes a point", text);
        Require(!(NumericValue(ApplyCellRules(spun)) < 0), "a spun cell never counts below 0",
                text);
    }

    const std::string pair[] = {std::string(text), std::string(text)};
    const double total = PlanTotal(pair, 2);
    Require(std::isfinite(total), "the total is a number", text);
    const double doubled = NumericValue(text) * 2;
    if (std::isfinite(doubled)) {
        Require(total == doubled, "the total sums the cells", text);
    } else {
        Require(std::fabs(total) == std::numeric_limits<double>::max(),
                "a total beyond the reals is the largest one", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckNumericValue(text);
    CheckTrimBlanks(text);
    CheckCellRules(text);
    return 0;
}
