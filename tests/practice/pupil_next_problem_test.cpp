// SPDX-License-Identifier: GPL-3.0-or-later
// A named pupil's drill through the path the drill itself takes to each problem (the schedule's
// choice, the real builders, fresh draws from a seeded generator), day by day with a calendar
// the test turns: what is due comes first and comes back on its day, new facts come a few at a
// time, and the drill always has a problem to ask.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "generation/drill_state.h"
#include "generation/random_source.h"
#include "practice/level_allows.h"
#include "practice/next_problem.h"
#include "practice/pupil_schedule.h"
#include "support/scripted_random.h"

namespace tallimo {
namespace {

using testing::CountingYield;
using testing::FixedSeedClock;
using testing::RecordingDrillView;
using testing::ScriptedRandom;

constexpr std::int32_t kMonday = 20'430;

DrillProblem Product(std::int64_t a, std::int64_t b) {
    return {kMultiplication, a, b};
}

using Key = std::tuple<std::int64_t, std::int64_t>;
Key KeyOf(const DrillProblem& problem) {
    return {problem.first, problem.second};
}

std::string Text(const DrillProblem& problem) {
    return std::to_string(problem.first) + " x " + std::to_string(problem.second);
}

bool EasyProduct(const DrillProblem& problem) {
    return StandardLevelAllows(problem, kMultiplication, kEasy);
}

class FakeCalendar final : public Calendar {
  public:
    std::int32_t Today() const override { return today; }
    std::int32_t today = kMonday;
};

// How the pupil answers: right or not, and in how many milliseconds.
using Pupil = std::function<std::pair<bool, std::int64_t>(const DrillProblem&, int timesMet)>;

// One pupil practising Easy multiplication, one drill a day, each problem built as the drill
// builds it and answered as the pupil would.
class PupilDrill {
  public:
    PupilDrill(std::vector<FactState> facts, std::uint64_t seed)
        : schedule_(std::move(facts)), random_(seed) {}

    struct Asked {
        DrillProblem problem;
        bool met = false;      // met before this problem
        bool due = false;      // met, and due when asked
        bool dueLeft = false;  // another problem the level allows was due meanwhile
        int boxBefore = 0;
        int boxAfter = 0;
    };

    // A drill of `problems` problems on the calendar's day.
    std::vector<Asked> Practise(int problems, const Pupil& pupil) {
        schedule_ = PupilSchedule(schedule_.facts());  // each drill starts from the record
        DrillState state;
        state.operation = kMultiplication;
        state.difficulty = kEasy;
        state.answerStyle = kMultipleChoice;
        std::optional<DrillProblem> shown;
        std::vector<Asked> asked;
        const std::int32_t today = calendar.Today();
        for (int i = 0; i < problems; ++i) {
            const bool newTurn =
                BuildPupilProblem(state, nullptr, schedule_, today, shown, view_, yield_);
            Asked one;
            one.problem = state.question.problem;
            const FactState* before = schedule_.Find(one.problem);
            one.met = before != nullptr;
            one.due = before != nullptr && DueDay(*before, today) <= today;
            one.boxBefore = before != nullptr ? before->box : 0;
            for (const FactState& fact : schedule_.facts()) {
                one.dueLeft = one.dueLeft ||
                              (DueDay(fact, today) <= today && EasyProduct(fact.problem) &&
                               fact.problem != one.problem && !(shown && fact.problem == *shown));
            }
            EXPECT_FALSE(shown && one.problem == *shown) << "the same problem twice running";
            schedule_.NoteAsked(one.problem, newTurn);
            const auto [correct, milliseconds] =
                pupil(one.problem, timesMet_[KeyOf(one.problem)]++);
            RecordedAnswer answer;
            answer.problem = one.problem;
            answer.correct = correct;
            answer.milliseconds = milliseconds;
            const FactState after =
                AfterAnswer(before != nullptr ? std::optional(*before) : std::nullopt, answer,
                            QuickEnough::kSixSeconds, today);
            one.boxAfter = after.box;
            schedule_.Update(after);
            shown = one.problem;
            asked.push_back(one);
        }
        return asked;
    }

    // The facts due today that the level allows.
    std::set<Key> DueToday() const {
        std::set<Key> due;
        for (const FactState& fact : schedule_.facts()) {
            if (DueDay(fact, calendar.Today()) <= calendar.Today() && EasyProduct(fact.problem)) {
                due.insert(KeyOf(fact.problem));
            }
        }
        return due;
    }
    const PupilSchedule& schedule() const { return schedule_; }

    FakeCalendar calendar;

  private:
    PupilSchedule schedule_;
    std::map<Key, int> timesMet_;
    ScriptedRandom random_;  // nothing scripted: a seeded generator
    FixedSeedClock seedClock_;
    ScopedRandomSource useRandom_{random_};
    ScopedSeedClock useSeedClock_{seedClock_};
    RecordingDrillView view_;
    CountingYield yield_;
};

std::pair<bool, std::int64_t> RightAndQuick(const DrillProblem&, int) {
    return {true, 1'500};
}

// Ana has met all 81 Easy products; 21 of them are due (four still being learnt), the rest
// answered in the last days and not due.
std::vector<FactState> AnaMetEveryEasyProduct(std::set<Key>* due) {
    std::vector<FactState> facts;
    int dueSoFar = 0;
    for (std::int64_t a = 1; a <= 9; ++a) {
        for (std::int64_t b = 1; b <= 9; ++b) {
            FactState fact;
            fact.problem = Product(a, b);
            fact.right = 4;
            const int index = static_cast<int>((a - 1) * 9 + (b - 1));
            if (index % 4 == 0) {
                fact.box = dueSoFar < 4 ? 1 + dueSoFar % 2 : 3 + dueSoFar % 3;
                fact.lastAnsweredDay = kMonday - 15 - dueSoFar % 5;  // overdue by days
                fact.lastPromotedDay = fact.lastAnsweredDay;
                due->insert(KeyOf(fact.problem));
                ++dueSoFar;
            } else {
                fact.box = 3 + index % 3;
                fact.lastAnsweredDay = kMonday - index % 2;
                fact.lastPromotedDay = fact.lastAnsweredDay;
            }
            facts.push_back(fact);
        }
    }
    return facts;
}

TEST(PupilNextProblem, TwentyOneDueFactsOfEightyOneAllComeBeforeAnyOtherWithinTheFirstTwentyEight) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 42u, 2025u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::set<Key> due;
        PupilDrill drill(AnaMetEveryEasyProduct(&due), seed);
        ASSERT_EQ(due.size(), 21u);
        ASSERT_EQ(drill.DueToday(), due);
        const std::vector<PupilDrill::Asked> asked = drill.Practise(28, RightAndQuick);
        std::set<Key> dueAsked;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "problem " << i << ": " << Text(asked[i].problem));
            if (asked[i].due) {
                dueAsked.insert(KeyOf(asked[i].problem));
            } else {
                // Nothing that is not due comes while something due waits.
                EXPECT_FALSE(asked[i].dueLeft);
            }
        }
        EXPECT_EQ(dueAsked, due);
        // Every problem is met already, so nothing new can come: the first 21 are the 21.
        for (std::size_t i = 0; i < 21; ++i) {
            EXPECT_TRUE(asked[i].due) << "problem " << i;
        }
        // Asked before its due day, a right answer moved nothing up.
        for (const PupilDrill::Asked& one : asked) {
            if (!one.due) {
                EXPECT_EQ(one.boxAfter, one.boxBefore) << Text(one.problem);
            }
        }
    }
}

TEST(PupilNextProblem, APupilWhoStrugglesWorksOnSixFactsAtATime) {
    // Every answer wrong: six facts come in, then those six again and again, never one twice
    // running, and the drill goes on.
    PupilDrill drill({}, 7);
    const auto wrong = [](const DrillProblem&, int) {
        return std::pair<bool, std::int64_t>{false, 2'000};
    };
    const std::vector<PupilDrill::Asked> asked = drill.Practise(40, wrong);
    ASSERT_EQ(asked.size(), 40u);
    std::set<Key> met;
    for (const PupilDrill::Asked& one : asked) {
        met.insert(KeyOf(one.problem));
    }
    EXPECT_EQ(met.size(), static_cast<std::size_t>(kMostFactsBeingLearnt));
    // Six asked once each before any comes again.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(asked[i].met) << "problem " << i;
    }
    for (std::size_t i = 6; i < asked.size(); ++i) {
        EXPECT_TRUE(asked[i].met) << "problem " << i;
    }

    // A pupil who knows much meets new facts fast: a right, quick first meeting starts in box 3
    // and leaves room for the next.
    PupilDrill quick({}, 7);
    std::set<Key> metQuick;
    for (const PupilDrill::Asked& one : quick.Practise(30, RightAndQuick)) {
        EXPECT_FALSE(one.met) << Text(one.problem);
        EXPECT_EQ(one.boxAfter, 3);
        metQuick.insert(KeyOf(one.problem));
    }
    EXPECT_EQ(metQuick.size(), 30u);
}

TEST(PupilNextProblem, WithNothingDueAndNothingNewTheDrillAsksWhatItAskedLongestAgo) {
    // All 81 met and none due: a fact that is not due comes, each once before any comes again,
    // and a right answer leaves its box as it was.
    std::vector<FactState> facts;
    for (std::int64_t a = 1; a <= 9; ++a) {
        for (std::int64_t b = 1; b <= 9; ++b) {
            FactState fact;
            fact.problem = Product(a, b);
            fact.box = 3 + static_cast<int>((a + b) % 3);
            fact.lastAnsweredDay = kMonday;
            fact.lastPromotedDay = kMonday;
            facts.push_back(fact);
        }
    }
    PupilDrill drill(facts, 11);
    const std::vector<PupilDrill::Asked> asked = drill.Practise(100, RightAndQuick);
    ASSERT_EQ(asked.size(), 100u);
    std::set<Key> first81;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_TRUE(asked[i].met);
        EXPECT_FALSE(asked[i].due);
        EXPECT_EQ(asked[i].boxAfter, asked[i].boxBefore) << Text(asked[i].problem);
        if (i < 81) {
            first81.insert(KeyOf(asked[i].problem));
        }
    }
    EXPECT_EQ(first81.size(), 81u);
    EXPECT_TRUE(drill.DueToday().empty());
}

TEST(PupilNextProblem, AWeekOfDailyPracticeBringsEachDueFactBackOnItsDay) {
    // Thirty problems a day for nine days. The pupil misses the 7 times table the first two
    // times they meet a fact of it and is slow the first time with the 8s; the rest right and
    // quick.
    const auto pupil = [](const DrillProblem& problem, int timesMet) {
        const bool correct = problem.first != 7 || timesMet >= 2;
        const std::int64_t milliseconds = problem.first == 8 && timesMet == 0 ? 9'000 : 1'500;
        return std::pair<bool, std::int64_t>{correct, milliseconds};
    };
    PupilDrill drill({}, 5);
    for (int day = 0; day < 9; ++day) {
        SCOPED_TRACE(::testing::Message() << "day " << day);
        drill.calendar.today = kMonday + day;
        const std::set<Key> dueAtStart = drill.DueToday();
        const std::vector<PupilDrill::Asked> asked = drill.Practise(30, pupil);
        std::set<Key> dueAsked;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "problem " << i << ": " << Text(asked[i].problem));
            if (asked[i].met && !asked[i].due) {
                EXPECT_FALSE(asked[i].dueLeft) << "asked early while something was due";
                EXPECT_LE(asked[i].boxAfter, asked[i].boxBefore) << "moved up early";
            }
            if (dueAtStart.count(KeyOf(asked[i].problem)) != 0) {
                dueAsked.insert(KeyOf(asked[i].problem));
            }
        }
        // With at most one new fact in four, 22 of the 30 are enough for what is due.
        if (dueAtStart.size() <= 22) {
            EXPECT_EQ(dueAsked, dueAtStart);
        } else {
            EXPECT_GE(dueAsked.size(), 22u);
        }
    }
    // The week left some known, and what was met on the first day came back on its day.
    int known = 0;
    for (const FactState& fact : drill.schedule().facts()) {
        known += IsKnown(fact) ? 1 : 0;
    }
    EXPECT_GT(known, 0);
}

}  // namespace
}  // namespace tallimo
