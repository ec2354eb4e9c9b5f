// SPDX-License-Identifier: GPL-3.0-or-later
// The path's fact sets and a pupil's place on it.
#include "practice/fact_path.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "generation/drill_state.h"

namespace tallimo {

namespace {

// Builds one FactState for each of the first count facts of the set, all placed in the given box.
// A count above the set's size stops at the set's end, so asking for more simply yields every
// fact. Right and wrong counts and the last day keep FactState's defaults.
std::vector<FactState> InBox(const FactSet& set, std::size_t count, int box) {
    std::vector<FactState> facts;
    for (std::size_t i = 0; i < count && i < set.facts.size(); ++i) {
        FactState fact;
        fact.problem = set.facts[i];
        fact.box = box;
        facts.push_back(fact);
    }
    return facts;
}

// Checks the twelve sets in path order: each key and size, that PathIndexOf finds each set at its
// own index, and that no fact appears twice in one set or in two sets.
TEST(FactPath, SetsHoldEachFactOnceInTeachingOrder) {
    const auto sets = PathSets();
    const std::vector<std::pair<std::string, std::size_t>> expected{
        {"sums-to-10", 45},          {"sums-to-20", 55},       {"take-away-within-10", 45},
        {"take-away-within-20", 55}, {"times-0-1-2-5-10", 85}, {"times-3-4", 20},
        {"times-6-9", 12},           {"times-7-8", 4},         {"divide-1-2-5-10", 64},
        {"divide-3-4", 20},          {"divide-6-9", 12},       {"divide-7-8", 4}};
    ASSERT_EQ(sets.size(), expected.size());
    // The key is the operation and both numbers but not the missing part, because every fact on
    // the path asks for the answer. A repeat makes emplace's second false.
    std::set<std::tuple<int, std::int64_t, std::int64_t>> seen;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].key, expected[i].first);
        EXPECT_EQ(sets[i].facts.size(), expected[i].second) << expected[i].first;
        EXPECT_EQ(PathIndexOf(sets[i].key), i);
        for (const DrillProblem& fact : sets[i].facts) {
            EXPECT_EQ(fact.operation, sets[i].operation);
            EXPECT_EQ(fact.missing, kMissingAnswer);
            EXPECT_TRUE(seen.emplace(fact.operation, fact.first, fact.second).second)
                << sets[i].key << " repeats " << fact.first << "," << fact.second;
            // Division facts must divide exactly with a positive quotient. Subtraction facts must
            // leave 1 to 10, so 13 - 4 = 9 fits and 10 - 10 = 0 would not.
            if (fact.operation == kDivision) {
                EXPECT_EQ(fact.first % fact.second, 0);
                EXPECT_GT(fact.Result(), 0);
            } else if (fact.operation == kSubtraction) {
                EXPECT_GT(fact.Result(), 0);
                EXPECT_LE(fact.Result(), 10);
            }
        }
    }
    // An unknown key maps to sets.size(), one past the last index. That same value is passed at
    // the end of this test to mean the whole path.
    EXPECT_EQ(PathIndexOf("no-such-set"), sets.size());
    // 7 x 8 is the last times table a class learns; 6 x 7 comes with the 6s; 2 x 7 with the 2s.
    EXPECT_TRUE(
        OnPathUpTo({kMultiplication, 2, 7, kMissingAnswer}, PathIndexOf("times-0-1-2-5-10")));
    // The indices run sums-to-10 0, sums-to-20 1, take-away 2 and 3, times-0-1-2-5-10 4, times-3-4
    // 5, times-6-9 6, times-7-8 7. So 6 x 7 is off the path up to 5 and on it from 6, while 7 x 8
    // needs 7.
    EXPECT_FALSE(OnPathUpTo({kMultiplication, 6, 7, kMissingAnswer}, PathIndexOf("times-3-4")));
    EXPECT_TRUE(OnPathUpTo({kMultiplication, 6, 7, kMissingAnswer}, PathIndexOf("times-6-9")));
    EXPECT_FALSE(OnPathUpTo({kMultiplication, 7, 8, kMissingAnswer}, PathIndexOf("times-6-9")));
    // Even with every set open, the same fact asked with its first number missing is not on the
    // path.
    EXPECT_FALSE(OnPathUpTo({kMultiplication, 2, 7, kMissingFirst}, sets.size()));
}

TEST(FactPath, NextSetOpensAtFourFifthsInBoxThreeAndMasteryNeedsEveryFactKnown) {
    const FactSet& sumsTo10 = PathSets()[0];  // 45 facts: 36 are four fifths
    const std::size_t end = PathSets().size() - 1;
    struct Case {
        std::size_t count;
        int box;
        std::size_t position;
        bool mastered;
    };
    // Traced on the 45 facts: 35 in box 3 is below four fifths, so the position stays 0. 36 in box
    // 3 opens set 1, but 36 in box 2 does not. All 45 in box 3 open the next set without mastery.
    // 44 in box 5 miss one fact, and all 45 in box 4 are mastered.
    for (const Case& c : {Case{35, 3, 0, false}, Case{36, 3, 1, false}, Case{36, 2, 0, false},
                          Case{45, 3, 1, false}, Case{44, 5, 1, false}, Case{45, 4, 1, true}}) {
        const auto facts = InBox(sumsTo10, c.count, c.box);
        EXPECT_EQ(PathPosition(facts, 0, end), c.position) << c.count << " in box " << c.box;
        EXPECT_EQ(StandingOn(sumsTo10, facts).Mastered(), c.mastered) << c.count;
    }
}

TEST(FactPath, PlacementAndTheTeachersEndBoundThePosition) {
    const auto sets = PathSets();
    // All of sums-to-10 in box 4 and all of sums-to-20 in box 3: the first set is mastered and the
    // second passes four fifths, which opens index 2.
    std::vector<FactState> facts = InBox(sets[0], sets[0].facts.size(), 4);
    const auto more = InBox(sets[1], sets[1].facts.size(), 3);
    facts.insert(facts.end(), more.begin(), more.end());
    const std::size_t end = sets.size() - 1;
    EXPECT_EQ(PathPosition(facts, 0, end), 2u);  // both addition sets hold
    EXPECT_EQ(PathPosition(facts, 0, 1), 1u);    // the path ends at sums to 20
    EXPECT_EQ(PathPosition(facts, 5, end), 5u);  // placed at the 3s and 4s, not yet met
    // A placement past the end is clamped to end. With no facts at all, placement 0 stays at 0.
    EXPECT_EQ(PathPosition(facts, 99, end), end);
    EXPECT_EQ(PathPosition({}, 0, end), 0u);
    // The same fact asked with a number missing does not count for the set.
    std::vector<FactState> otherForm = InBox(sets[0], sets[0].facts.size(), 5);
    for (FactState& fact : otherForm) {
        fact.problem.missing = kMissingFirst;
    }
    EXPECT_EQ(PathPosition(otherForm, 0, end), 0u);
}

}  // namespace

}  // namespace tallimo
