// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a teacher allows for one side of a level, written as ranges and lists of whole
// numbers from 0 to 9999: "1-9", "6", "2, 5, 10", "2-5, 10". Blanks may stand anywhere but
// inside a number.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tallimo {

constexpr int kLargestLevelNumber = 9999;

// The numbers the text names, ascending and each once; nothing when the text is not such a list
// (empty, an empty item, a letter or sign, a number above 9999 or with a blank inside, a range
// running downwards).
std::optional<std::vector<int>> ParseNumberSet(std::string_view text);

}  // namespace tallimo
