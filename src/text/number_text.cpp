// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_text.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace tallimo {

namespace {

bool IsSkippedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr int kSignificantDigits = 15;

}  // namespace

double NumericValue(std::string_view text) {
    // Gather the sign and the digit run with every blank left out, then convert once.
    std::string number;
    bool negative = false;
    bool signAllowed = true;
    bool pointSeen = false;
    bool digitSeen = false;
    for (char c : text) {
        if (IsSkippedBlank(c)) {
            continue;
        }
        if (signAllowed && (c == '+' || c == '-')) {
            negative = c == '-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (IsDigit(c)) {
            number.push_back(c);
            digitSeen = true;
        } else if (c == '.' && !pointSeen) {
            number.push_back(c);
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digitSeen) {
        return 0.0;
    }
    if (number.front() == '.') {
        number.insert(number.begin(), '0');
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Hundreds of whole digits make a number larger than any real: it reads as the largest
        // there is. Hundreds of zeros after the point make one smaller than any real: it reads
        // as 0, never as a huge count.
        const auto firstSignificant = number.find_first_not_of('0');
        const bool hasWholePart =
            firstSignificant != std::string::npos && number[firstSignificant] != '.';
        value = hasWholePart ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

std::string DecimalText(double value, char decimalSeparator) {
    if (value == 0.0) {
        return "0";  // also for -0, which would otherwise show as "-0"
    }
    if (value == std::trunc(value)) {
        // Every digit of a whole number, however large: no exponent, no point.
        char buffer[400];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return std::string(buffer, result.ptr);
    }
    // Fifteen significant digits are as many as every real holds faithfully, so the noise of a
    // sum like 0.1 + 0.2 rounds away. The scientific form rounds correctly and tells where the
    // point goes; the text is then laid out without an exponent, which the reading rule ignores.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto exponentMark = scientific.find('e');
    int exponent = 0;
    std::from_chars(
        scientific.data() + exponentMark + 1 + (scientific[exponentMark + 1] == '+' ? 1 : 0),
        scientific.data() + scientific.size(), exponent);
    std::string digits;
    for (const char c : scientific.substr(0, exponentMark)) {
        if (IsDigit(c)) {
            digits.push_back(c);
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);  // the first digit is never 0

    std::string text = value < 0 ? "-" : "";
    if (exponent < 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // Rounded to a whole number (1.9999999999999998 shows "2").
        text += digits;
        text.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(exponent) + 1);
        text += decimalSeparator;
        text.append(digits, static_cast<std::size_t>(exponent) + 1);
    }
    return text;
}

std::string DecimalText(std::int64_t value) {
    return std::to_string(value);
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    return std::nearbyint(value);
}

std::int16_t CountFromText(std::string_view text) {
    const double rounded = RoundHalfEven(NumericValue(text));
    if (rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (rounded < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tallimo
