// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/number_set.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tallimo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A whole number of digits only, within 0-9999.
std::optional<int> ParseWhole(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > kLargestLevelNumber) {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::optional<std::vector<int>> ParseNumberSet(std::string_view text) {
    std::string packed;
    bool blankBefore = false;  // a blank since the last character kept
    for (char c : text) {
        if (IsBlank(c)) {
            blankBefore = true;
            continue;
        }
        // "2 3 4" is no list, and "10 000" no number a teacher would expect taken apart.
        if (blankBefore && IsDigit(c) && !packed.empty() && IsDigit(packed.back())) {
            return std::nullopt;
        }
        packed.push_back(c);
        blankBefore = false;
    }
    if (packed.empty()) {
        return std::nullopt;
    }
    // The ranges as written, then put in order and joined where they meet: the work grows with
    // the numbers named, not with the 10 000 there could be.
    std::vector<std::pair<int, int>> ranges;
    std::string_view rest = packed;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::size_t dash = item.find('-');
        const std::optional<int> low = ParseWhole(item.substr(0, dash));
        const std::optional<int> high =
            dash == std::string_view::npos ? low : ParseWhole(item.substr(dash + 1));
        if (!low || !high || *low > *high) {
            return std::nullopt;
        }
        ranges.emplace_back(*low, *high);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<int> numbers;
    int next = 0;  // the lowest number not yet listed
    for (const auto& [low, high] : ranges) {
        for (int n = std::max(low, next); n <= high; ++n) {
            numbers.push_back(n);
        }
        next = std::max(next, high + 1);
    }
    return numbers;
}

}  // namespace tallimo
