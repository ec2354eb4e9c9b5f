// SPDX-License-Identifier: GPL-3.0-or-later
// Number text rules shared by every part of Tallimo: how a text reads as a number, and how a
// number is written. Windows never re-implement these; they call them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallimo {

// Numeric value of a text: blanks, tabs and line feeds are skipped wherever they stand; an
// optional sign, then the longest run of digits holding at most one "."; reading stops at the
// first other character. No digit read gives 0. "4 2" reads 42, "3 apples" 3, ".5" 0.5.
// A number beyond the range of reals reads as the largest real; one too small for it, as 0.
double NumericValue(std::string_view text);

// Decimal text of a finite number: a whole number (also a real that holds one) as all its digits
// with a leading "-" when negative; any other real rounded to 15 significant digits, without
// trailing zeros or an exponent, with the given separator (2.3 - 1 shows "1.3", not
// "1.2999999999999998"; one that rounds to a whole number shows as one).
std::string DecimalText(double value, char decimalSeparator = '.');
std::string DecimalText(std::int64_t value);

// The text without its leading and trailing blanks.
std::string TrimBlanks(std::string_view text);

// Round to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);

// A count held in 16 bits: the numeric value of the text rounded half-to-even; a value above
// what 16 bits hold counts as 32767, one below counts as -32768.
std::int16_t CountFromText(std::string_view text);

}  // namespace tallimo
