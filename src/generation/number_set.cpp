// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/number_set.h"

#include <algorithm>
#include <string>

namespace tallimo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A whole number of digits only, within 0-9999.
std::optional<int> ParseWhole(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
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
    for (char c : text) {
        if (!IsBlank(c)) {
            packed.push_back(c);
        }
    }
    if (packed.empty()) {
        return std::nullopt;
    }
    std::vector<bool> named(kLargestLevelNumber + 1, false);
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
        std::fill(named.begin() + *low, named.begin() + *high + 1, true);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    std::vector<int> numbers;
    for (int n = 0; n <= kLargestLevelNumber; ++n) {
        if (named[n]) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

}  // namespace tallimo
