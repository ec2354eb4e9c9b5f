// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's signs and question form as the pupil's school writes them, from the catalogs:
// English keeps "6 x 9 :" and "84 / 12 :", German asks "6 · 9 = ?" and "84 : 12 = ?". The plan's
// column headings and the wrong-answer message use the same signs; files and printed pages keep
// their own. The digits and the direction of a sum are the school's too: the language's usual
// ones (Eastern Arabic digits right to left in Cairo, Western ones left to right in Rabat, Persian
// ones in Tehran), unless the Settings dialog's Drill tab says otherwise. Every number the drill,
// the worksheets and the Progress window show is written with them.
#pragma once

#include <QString>
#include <cstdint>

#include "generation/problem_notation.h"

namespace tallimo {

class SettingsStore;

ProblemNotation SchoolNotation();

// The sign of one operation (the drill state's code), as the drill shows it.
QString SchoolSign(std::uint8_t operation);

// How the school writes numbers: its digits, and where the first number of a sum stands.
struct SchoolWriting {
    DigitSet digits = DigitSet::kWestern;
    bool rightToLeft = false;

    static const QString kDigitsKey;
    static const QString kDirectionKey;

    // The language's usual writing, as the desktop's locale names its country.
    static SchoolWriting Standard();
    // As stored, each value falling back to the language's usual one.
    static SchoolWriting Read(const SettingsStore& store);
    // Stores what differs from the school's default (or the standard) and forgets the rest.
    void write(SettingsStore& store) const;

    friend bool operator==(const SchoolWriting&, const SchoolWriting&) = default;
};

// The languages whose schools may write other digits or right to left: the Drill tab offers the
// choice of digits and direction in these, and where a choice was stored.
bool OffersSchoolWriting(const SettingsStore& store);

// A number, or a text of ASCII digits (a count, "12.5"), as the school writes it; for a whole
// expression see SchoolNotation().
QString SchoolNumber(std::int64_t value);
QString SchoolNumberText(const QString& asciiNumber);
// A text built of numbers and signs set in the school's direction, isolated where needed.
QString SchoolExpression(const QString& text);

// Tests: the locale whose country decides the language's usual writing ("ar_MA"); empty goes
// back to the desktop's.
void SetSchoolLocaleForTests(const QString& locale);

}  // namespace tallimo
