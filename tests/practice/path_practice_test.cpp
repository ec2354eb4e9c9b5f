// SPDX-License-Identifier: GPL-3.0-or-later
// Today's practice and the sprint along the path: what comes next for a pupil on a set.
#include "practice/path_practice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "generation/drill_state.h"
#include "practice/fact_path.h"

namespace tallimo {

namespace {

// Tests of NextOnPath and NextInSprint against a PupilSchedule seeded with FactState records from
// Met. AskAndAnswer runs one whole turn: it picks the next problem, notes whether it was new,
// folds a recorded answer into the schedule through AfterAnswer, and remembers the problem as just
// shown. The tests check three things: due facts come before new ones, new facts come only from
// the current set, and a sprint draws only from facts already met on the sets reached.
constexpr std::int32_t kToday = 20800;

// Builds a fact met once and answered right, with its answered and promoted days equal, so the box
// alone sets when it falls due.
FactState Met(const DrillProblem& problem, int box, std::int32_t lastAnswered) {
    FactState fact;
    fact.problem = problem;
    fact.box = box;
    fact.lastAnsweredDay = lastAnswered;
    fact.lastPromotedDay = lastAnswered;
    fact.right = 1;
    return fact;
}

// Asks the next problem, answers it right and quickly, and moves the schedule on.
DrillProblem AskAndAnswer(PupilSchedule& schedule, std::size_t position,
                          std::optional<DrillProblem>& justShown, std::size_t& picks,
                          bool correct = true) {
    // The picker returns picks++ % count, so successive calls choose index 0, 1, 2 and onward,
    // wrapping at each call's candidate count.
    const DrillProblem problem =
        NextOnPath(schedule, kToday, position, position, justShown,
                   [&picks](std::size_t count) { return picks++ % count; });
    // Looked up before Update so NoteAsked learns whether the fact is new (null) and AfterAnswer
    // receives its prior state.
    const FactState* before = schedule.Find(problem);
    schedule.NoteAsked(problem, before == nullptr);
    RecordedAnswer answer;
    answer.problem = problem;
    answer.correct = correct;
    // At 1500 ms the answer falls under the six-second limit passed below, so it counts as quick.
    answer.milliseconds = 1500;
    schedule.Update(AfterAnswer(before ? std::optional(*before) : std::nullopt, answer,
                                QuickEnough::kSixSeconds, kToday));
    // The next call receives this so it can avoid asking the same problem twice running.
    justShown = problem;
    return problem;
}

using Key = std::tuple<int, std::int64_t, std::int64_t>;
// Drops the fourth DrillProblem field, so problems differing only in that field share a key.
Key KeyOf(const DrillProblem& problem) {
    return {problem.operation, problem.first, problem.second};
}

TEST(PathPractice, DueFactsOfEarlierSetsComeFirstAndNewOnesOnlyFromTheCurrentSet) {
    const auto sets = PathSets();
    const std::size_t position = PathIndexOf("sums-to-20");
    std::vector<FactState> facts;
    std::set<Key> due;
    for (const DrillProblem& fact : sets[0].facts) {
        // Every second sum to 10 is due today (box 3, answered four days ago), the rest later.
        const bool isDue = facts.size() % 2 == 0;
        facts.push_back(Met(fact, 3, isDue ? kToday - 4 : kToday - 1));
        if (isDue) {
            due.insert(KeyOf(fact));
        }
    }
    // This fact is in box 1 and was answered five days ago, but it lies off the path, so the test
    // requires it never to be asked.
    facts.push_back(Met({kMultiplication, 7, 8, kMissingAnswer}, 1, kToday - 5));  // off the path
    PupilSchedule schedule(facts);
    std::optional<DrillProblem> justShown;
    std::size_t picks = 0;
    std::set<Key> asked;
    // This gives room for new facts between the due ones. For example, 6 due facts give 6 + 2 + 2
    // = 10 turns.
    const std::size_t turns = due.size() + due.size() / 3 + 2;
    for (std::size_t turn = 0; turn < turns; ++turn) {
        const DrillProblem problem = AskAndAnswer(schedule, position, justShown, picks);
        EXPECT_NE(problem.operation, kMultiplication);
        const bool wasDue = due.contains(KeyOf(problem));
        const bool fromCurrentSet =
            std::ranges::find(sets[position].facts, problem) != sets[position].facts.end();
        EXPECT_TRUE(wasDue || fromCurrentSet) << problem.first << " + " << problem.second;
        asked.insert(KeyOf(problem));
    }
    for (const Key& key : due) {
        EXPECT_TRUE(asked.contains(key)) << std::get<1>(key) << " + " << std::get<2>(key);
    }
}

TEST(PathPractice, APupilAtTheStartMeetsTheFirstSetAndOneWhoStrugglesFewFactsOfIt) {
    const auto& first = PathSets()[0].facts;
    // The same thirty turns are run once with every answer right and once with every answer wrong.
    for (const bool correct : {true, false}) {
        PupilSchedule schedule({});
        std::optional<DrillProblem> justShown;
        std::size_t picks = 0;
        for (int turn = 0; turn < 30; ++turn) {
            const DrillProblem problem = AskAndAnswer(schedule, 0, justShown, picks, correct);
            EXPECT_NE(std::ranges::find(first, problem), first.end());
        }
        // Right and quick: each new fact starts in box 3 and the next may come at once. Wrong:
        // no more new facts once six are being learnt.
        if (correct) {
            EXPECT_EQ(schedule.facts().size(), 30u);
        } else {
            EXPECT_EQ(schedule.facts().size(), static_cast<std::size_t>(kMostFactsBeingLearnt));
        }
    }
}

TEST(PathPractice, ASprintAsksOnlyFactsMetOnTheSetsReached) {
    const DrillProblem known{kAddition, 3, 4, kMissingAnswer};
    const DrillProblem learning{kAddition, 2, 2, kMissingAnswer};
    const DrillProblem beyond{kMultiplication, 7, 8, kMissingAnswer};
    PupilSchedule schedule(
        {Met(known, 4, kToday - 1), Met(learning, 1, kToday - 1), Met(beyond, 4, kToday - 1)});
    std::optional<DrillProblem> justShown;
    std::set<Key> asked;
    // Each call gets a different fixed index modulo the candidate count, so the choice varies
    // across the 20 calls.
    for (std::size_t pick = 0; pick < 20; ++pick) {
        const DrillProblem problem = NextInSprint(
            schedule, 1, justShown, [pick](std::size_t count) { return pick % count; });
        EXPECT_FALSE(justShown && problem == *justShown);
        asked.insert(KeyOf(problem));
        justShown = problem;
    }
    // The multiplication fact is met and in box 4 but lies beyond the set reached, so it is never
    // drawn; the box-1 fact still is.
    EXPECT_EQ(asked, (std::set<Key>{KeyOf(known), KeyOf(learning)}));
    // Nothing met yet: the set the pupil is on.
    const DrillProblem fresh = NextInSprint(PupilSchedule({}), 0, std::nullopt,
                                            [](std::size_t) { return std::size_t{0}; });
    // With nothing met at all, index 0 of the candidates is the first fact of set 0.
    EXPECT_EQ(fresh, PathSets()[0].facts.front());
}

}  // namespace

}  // namespace tallimo
