// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/fact_path.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "generation/drill_state.h"

namespace tallimo {

namespace {

// The times tables in the groups a class learns them: the easy ones with a pattern of their own
// first, the 7s and 8s last. A product belongs to the earliest group holding either number.
constexpr std::array<std::array<int, 5>, 4> kTimesGroups{{
    {0, 1, 2, 5, 10},
    {3, 4, -1, -1, -1},
    {6, 9, -1, -1, -1},
    {7, 8, -1, -1, -1},
}};
constexpr int kLargestFactor = 10;

// The index of the first group listing the number; the -1 fillers never match a factor from 0 to
// 10, and a number in no group gets kTimesGroups.size(), which matches no group.
std::size_t TimesGroupOf(int number) {
    for (std::size_t group = 0; group < kTimesGroups.size(); ++group) {
        if (std::ranges::find(kTimesGroups[group], number) != kTimesGroups[group].end()) {
            return group;
        }
    }
    return kTimesGroups.size();
}

// A product goes to the earlier group of its two factors: for 7 x 3 the groups are 3 and 1, so it
// belongs to group 1, "times-3-4".
bool InTimesGroup(int a, int b, std::size_t group) {
    return std::min(TimesGroupOf(a), TimesGroupOf(b)) == group;
}

DrillProblem Asked(std::uint8_t operation, int first, int second) {
    return {operation, first, second, kMissingAnswer};
}

// Both numbers from 1 to 10, the sum in [lowest, highest].
FactSet Sums(std::string_view key, int lowest, int highest) {
    // With lowest 2 and highest 10 this gives 45 facts (9 + 8 + ... + 1); with 11 to 20 it gives
    // the other 55 of the 100 pairs.
    FactSet set{key, kAddition, {}};
    for (int a = 1; a <= kLargestFactor; ++a) {
        for (int b = 1; b <= kLargestFactor; ++b) {
            if (a + b >= lowest && a + b <= highest) {
                set.facts.push_back(Asked(kAddition, a, b));
            }
        }
    }
    return set;
}

// The sums turned round: every difference of the sums from lowest to highest, never below 1.
FactSet Differences(std::string_view key, int lowest, int highest) {
    FactSet set{key, kSubtraction, {}};
    for (int whole = lowest; whole <= highest; ++whole) {
        // taken < whole keeps every difference at 1 or more, and whole - taken <= 10 keeps the
        // other addend within 10, so each fact turns round a sum from Sums: for whole 15, taken
        // runs from 5 to 10, which gives 6 facts.
        for (int taken = 1; taken <= kLargestFactor && taken < whole; ++taken) {
            if (whole - taken <= kLargestFactor) {
                set.facts.push_back(Asked(kSubtraction, whole, taken));
            }
        }
    }
    return set;
}

FactSet Products(std::string_view key, std::size_t group) {
    FactSet set{key, kMultiplication, {}};
    // Factors start at 0 here, and 0 is in group 0, so every product with a 0 lands in
    // "times-0-1-2-5-10".
    for (int a = 0; a <= kLargestFactor; ++a) {
        for (int b = 0; b <= kLargestFactor; ++b) {
            if (InTimesGroup(a, b, group)) {
                set.facts.push_back(Asked(kMultiplication, a, b));
            }
        }
    }
    return set;
}

// The products turned round; nothing is divided by 0 and no quotient is 0.
FactSet Quotients(std::string_view key, std::size_t group) {
    FactSet set{key, kDivision, {}};
    for (int divisor = 1; divisor <= kLargestFactor; ++divisor) {
        for (int quotient = 1; quotient <= kLargestFactor; ++quotient) {
            if (InTimesGroup(divisor, quotient, group)) {
                // The dividend is divisor times quotient: divisor 8 and quotient 3 ask 24 / 8,
                // which belongs to group 1 because of the 3.
                set.facts.push_back(Asked(kDivision, divisor * quotient, divisor));
            }
        }
    }
    return set;
}

// Positions in this list are the path indices that placements and PathPosition work with; the keys
// are what the record stores.
std::vector<FactSet> MakePath() {
    return {
        Sums("sums-to-10", 2, 10),
        Sums("sums-to-20", 11, 20),
        Differences("take-away-within-10", 2, 10),
        Differences("take-away-within-20", 11, 20),
        Products("times-0-1-2-5-10", 0),
        Products("times-3-4", 1),
        Products("times-6-9", 2),
        Products("times-7-8", 3),
        Quotients("divide-1-2-5-10", 0),
        Quotients("divide-3-4", 1),
        Quotients("divide-6-9", 2),
        Quotients("divide-7-8", 3),
    };
}

struct ProblemHash {
    std::size_t operator()(const DrillProblem& problem) const {
        // Combines the fields in a fixed order; the sets use it only for lookup, and equality
        // decides the matches.
        std::size_t hash = problem.operation * 4u + problem.missing;
        hash = hash * 1000003u ^ static_cast<std::size_t>(problem.first);
        return hash * 1000003u ^ static_cast<std::size_t>(problem.second);
    }
};

}  // namespace

// Built once, on the first call; the span points into the static vector, which lives until the
// program ends.
std::span<const FactSet> PathSets() {
    static const std::vector<FactSet> path = MakePath();
    return path;
}

std::size_t PathIndexOf(std::string_view key) {
    const auto sets = PathSets();
    const auto found =
        std::ranges::find_if(sets, [key](const FactSet& set) { return set.key == key; });
    // When no set has the key, find_if gives the end, so the result is sets.size().
    return static_cast<std::size_t>(found - sets.begin());
}

SetStanding StandingOn(const FactSet& set, std::span<const FactState> facts) {
    std::unordered_set<DrillProblem, ProblemHash> holding;
    std::unordered_set<DrillProblem, ProblemHash> known;
    for (const FactState& fact : facts) {
        // Only facts of the set's operation that ask for the answer count; for these, the set's
        // facts use the same missing value.
        if (fact.problem.operation != set.operation || fact.problem.missing != kMissingAnswer) {
            continue;
        }
        if (fact.box >= 3) {
            holding.insert(fact.problem);
        }
        // A fact in box 4 or 5 is in both sets, so known never exceeds holding.
        if (fact.box >= 4) {
            known.insert(fact.problem);
        }
    }
    SetStanding standing;
    standing.facts = static_cast<int>(set.facts.size());
    // Only the set's own facts are counted. Sums-to-10 opens the next set when 36 of its 45 facts
    // hold, since 36 * 100 >= 45 * 80.
    for (const DrillProblem& problem : set.facts) {
        standing.holding += holding.contains(problem) ? 1 : 0;
        standing.known += known.contains(problem) ? 1 : 0;
    }
    return standing;
}

std::size_t PathPosition(std::span<const FactState> facts, std::size_t placement,
                         std::size_t lastIndex) {
    const auto sets = PathSets();
    // A lastIndex past the path's end is clamped to the final set, and the placement is then
    // clamped to last.
    const std::size_t last = std::min(lastIndex, sets.size() - 1);
    std::size_t position = std::min(placement, last);
    // Moves on only while each set in turn opens the next: from placement 0, if sets 0 and 1 open
    // and set 2 does not, the position is 2.
    while (position < last && StandingOn(sets[position], facts).OpensNext()) {
        ++position;
    }
    return position;
}

bool OnPathUpTo(const DrillProblem& problem, std::size_t upTo) {
    const auto sets = PathSets();
    const std::size_t end = std::min(upTo + 1, sets.size());
    for (std::size_t index = 0; index < end; ++index) {
        // Equality includes how the problem is asked, so a form with a missing operand matches no
        // fact here.
        if (std::ranges::find(sets[index].facts, problem) != sets[index].facts.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace tallimo
