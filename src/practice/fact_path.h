// SPDX-License-Identifier: GPL-3.0-or-later
// The path: the fact sets a class meets, in the order teachers teach them (sums to 10 before sums
// to 20, the 2, 5 and 10 times tables before the 7s and 8s), and where one pupil stands on it.
// A set opens the next once most of its facts hold (box 3 or above) and is mastered once every
// one of them is known (box 4 or 5). A teacher may place a pupil further along and may end the
// path earlier; nothing here knows of windows or of the record's stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "generation/drill_problem.h"
#include "practice/pupil_record.h"

namespace tallimo {

// One set of facts on the path. Every fact asks for the answer ("7 x 8", never "7 x ? = 56").
struct FactSet {
    std::string_view key;  // stable, stored in the record: "sums-to-10", "times-3-4"
    std::uint8_t operation = 0;
    std::vector<DrillProblem> facts;
};

// The whole path, from the first set a class meets to the last: addition, subtraction,
// multiplication, division. The same list every time it is asked for.
std::span<const FactSet> PathSets();

// The set's place on the path, or the path's length when no set has the key.
std::size_t PathIndexOf(std::string_view key);

// The next set opens when at least this share of the current set's facts is in box 3 or above.
constexpr int kOpensNextPercent = 80;

struct SetStanding {
    int facts = 0;
    int holding = 0;  // box 3 or above
    int known = 0;    // box 4 or 5
    bool OpensNext() const { return facts > 0 && holding * 100 >= facts * kOpensNextPercent; }
    bool Mastered() const { return facts > 0 && known == facts; }
};

// How the pupil stands on one set, from the places of the problems they met.
SetStanding StandingOn(const FactSet& set, std::span<const FactState> facts);

// Where a pupil is: the set after the last one opened in a row from the teacher's placement,
// never beyond the set where the teacher ends the path (lastIndex, inclusive). A placement beyond
// the end counts as the end.
std::size_t PathPosition(std::span<const FactState> facts, std::size_t placement,
                         std::size_t lastIndex);

// True when the problem, as asked, is one of the facts of the sets from the first up to and
// including upTo.
bool OnPathUpTo(const DrillProblem& problem, std::size_t upTo);

}  // namespace tallimo
