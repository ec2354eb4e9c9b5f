// SPDX-License-Identifier: GPL-3.0-or-later
// The titles a class list's header row gives its columns: the pupils' names ("Name", "Pupil")
// and their class ("Class"), in English and in each language of the program, in any case.
#pragma once

#include <cstdint>
#include <string_view>

namespace tallimo {

enum class ColumnTitle : std::uint8_t { kOther, kName, kPupil, kClass };

// What a trimmed UTF-8 column title stands for.
ColumnTitle ReadColumnTitle(std::string_view title);

}  // namespace tallimo
