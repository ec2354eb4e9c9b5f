// SPDX-License-Identifier: GPL-3.0-or-later
// The digits schools write numbers with, and the way back from any of them to the ASCII text the
// numeric-value rule reads. A pupil in Cairo writes ٤٢, one in Tehran ۴۲, and a Japanese input
// method may type ４２ and ー４; all of them mean 42 and -4.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallimo {

enum class DigitSet : std::uint8_t {
    kWestern,        // 0-9
    kEasternArabic,  // ٠-٩ (U+0660...U+0669)
    kPersian,        // ۰-۹ (U+06F0...U+06F9)
};

// The text with every ASCII digit written in the digit set (UTF-8); everything else unchanged.
std::string WithDigits(std::string_view ascii, DigitSet digits);

// A typed text (UTF-8) made readable by the numeric-value rule: Eastern Arabic, Persian and
// full-width digits become 0-9, the minus signs U+2212, U+30FC and U+FF0D become "-", the
// full-width plus "+", the Arabic decimal separator and the full-width stop ".", the
// ideographic space a blank, and the invisible direction marks an input method or a paste may
// add are left out. ASCII text comes back as it was.
std::string AsciiDigits(std::string_view typed);

}  // namespace tallimo
