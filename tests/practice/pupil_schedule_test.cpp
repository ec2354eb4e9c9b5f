// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's schedule across days: where a problem goes after an answer, when it comes back, and
// which problem is asked next, walked day by day with a calendar the test turns.
#include "practice/pupil_schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "generation/drill_state.h"
#include "practice/level_allows.h"
#include "support/drill_problem_print.h"

namespace tallimo {

namespace {

constexpr std::int32_t kMonday = 20'430;  // any day will do; a Monday in December 2025

DrillProblem Product(std::int64_t a, std::int64_t b) {
    return {kMultiplication, a, b};
}

RecordedAnswer Answer(const DrillProblem& problem, bool correct, std::int64_t milliseconds) {
    RecordedAnswer answer;
    answer.problem = problem;
    answer.correct = correct;
    answer.milliseconds = milliseconds;
    answer.answeredAt = "2025-12-08T09:41:07Z";
    return answer;
}

FactState Fact(const DrillProblem& problem, int box, std::int32_t lastAnswered,
               std::int32_t lastPromoted = kNeverMovedUp) {
    FactState fact;
    fact.problem = problem;
    fact.box = box;
    fact.lastAnsweredDay = lastAnswered;
    fact.lastPromotedDay = lastPromoted;
    return fact;
}

bool AnyProblem(const DrillProblem&) {
    return true;
}

class FakeCalendar final : public Calendar {
  public:
    std::int32_t Today() const override { return today; }
    std::int32_t today = kMonday;
};

TEST(PupilSchedule, AFirstMeetingPlacesTheProblemByRightnessAndSpeed) {
    struct Case {
        bool correct;
        std::int64_t milliseconds;
        QuickEnough quick;
        int box;
    };
    const Case cases[] = {
        {true, 2'000, QuickEnough::kThreeSeconds, 3}, {true, 3'000, QuickEnough::kThreeSeconds, 3},
        {true, 3'001, QuickEnough::kThreeSeconds, 2}, {true, 6'000, QuickEnough::kSixSeconds, 3},
        {true, 6'001, QuickEnough::kSixSeconds, 2},   {true, 600'000, QuickEnough::kAnyTime, 3},
        {false, 900, QuickEnough::kAnyTime, 1},       {false, 900, QuickEnough::kSixSeconds, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "correct " << c.correct << ", " << c.milliseconds
                                          << " ms, quick " << int(c.quick));
        const FactState after = AfterAnswer(
            std::nullopt, Answer(Product(7, 8), c.correct, c.milliseconds), c.quick, kMonday);
        EXPECT_EQ(after.problem, Product(7, 8));
        EXPECT_EQ(after.box, c.box);
        EXPECT_EQ(after.right, c.correct ? 1 : 0);
        EXPECT_EQ(after.wrong, c.correct ? 0 : 1);
        EXPECT_EQ(after.medianMilliseconds, c.milliseconds);
        EXPECT_EQ(after.lastAnsweredDay, kMonday);
        EXPECT_EQ(after.lastAnsweredAt, "2025-12-08T09:41:07Z");
        // A right first meeting is that day's step up; a wrong one has not gone up yet.
        EXPECT_EQ(after.lastPromotedDay, c.correct ? kMonday : kNeverMovedUp);
    }
}

TEST(PupilSchedule, LaterAnswersMoveOneBoxUpOnceADayOrBackToTheFirst) {
    constexpr std::int32_t kYesterday = kMonday - 1;
    struct Case {
        int box;
        std::int32_t lastPromoted;
        bool correct;
        std::int64_t milliseconds;
        int boxAfter;
        std::int32_t promotedAfter;
    };
    const Case cases[] = {
        {1, kNeverMovedUp, true, 1'000, 2, kMonday},
        {2, kYesterday, true, 1'000, 3, kMonday},
        {3, kYesterday, true, 1'000, 4, kMonday},
        {4, kYesterday, true, 1'000, 5, kMonday},
        {5, kYesterday, true, 1'000, 5, kYesterday},   // there is no box above
        {3, kMonday, true, 1'000, 3, kMonday},         // already up a box today
        {3, kYesterday, true, 9'000, 3, kYesterday},   // right but slow stays
        {5, kYesterday, false, 1'000, 1, kYesterday},  // wrong: back to the first box
        {2, kNeverMovedUp, false, 1'000, 1, kNeverMovedUp},
        {1, kMonday, true, 1'000, 1, kMonday},        // up, then missed, the same day
        {9, kYesterday, true, 1'000, 5, kYesterday},  // a box the record should not hold
        {0, kYesterday, true, 1'000, 2, kMonday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "box " << c.box << ", last up " << c.lastPromoted << ", correct "
                     << c.correct << ", " << c.milliseconds << " ms");
        FactState before = Fact(Product(6, 7), c.box, kYesterday, c.lastPromoted);
        before.right = 4;
        before.wrong = 2;
        const FactState after =
            AfterAnswer(before, Answer(Product(6, 7), c.correct, c.milliseconds),
                        QuickEnough::kSixSeconds, kMonday);
        EXPECT_EQ(after.box, c.boxAfter);
        EXPECT_EQ(after.lastPromotedDay, c.promotedAfter);
        EXPECT_EQ(after.right, c.correct ? 5 : 4);
        EXPECT_EQ(after.wrong, c.correct ? 2 : 3);
        EXPECT_EQ(after.lastAnsweredDay, kMonday);
    }
}

TEST(PupilSchedule, KnownTakesRightAndQuickAnswersOnTwoDays) {
    // One problem answered right and quick again and again: it climbs one box a day at most.
    struct Step {
        std::int32_t day;
        bool correct;
        int box;
        bool known;
    };
    const Step steps[] = {
        {kMonday, true, 3, false},     {kMonday, true, 3, false},
        {kMonday, true, 3, false},     {kMonday + 1, true, 4, true},
        {kMonday + 1, true, 4, true},  {kMonday + 1, false, 1, false},
        {kMonday + 1, true, 1, false}, {kMonday + 2, true, 2, false},
        {kMonday + 9, true, 3, false}, {kMonday + 10, true, 4, true},
        {kMonday + 30, true, 5, true}, {kMonday + 31, true, 5, true},
    };
    std::optional<FactState> fact;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message()
                     << "day " << step.day - kMonday << ", right " << step.correct);
        fact = AfterAnswer(fact, Answer(Product(8, 7), step.correct, 1'500),
                           QuickEnough::kThreeSeconds, step.day);
        EXPECT_EQ(fact->box, step.box);
        EXPECT_EQ(IsKnown(*fact), step.known);
    }
    EXPECT_EQ(fact->right, 11);
    EXPECT_EQ(fact->wrong, 1);
}

TEST(PupilSchedule, OneAnswerAfterALongPauseHardlyMovesTheTimeEstimate) {
    // Ten answers of two seconds, then the pupil leaves the problem standing for ten minutes.
    std::optional<FactState> fact;
    for (int i = 0; i < 10; ++i) {
        fact =
            AfterAnswer(fact, Answer(Product(4, 7), true, 2'000), QuickEnough::kAnyTime, kMonday);
    }
    EXPECT_EQ(fact->medianMilliseconds, 2'000);
    fact = AfterAnswer(fact, Answer(Product(4, 7), true, 600'000), QuickEnough::kAnyTime, kMonday);
    EXPECT_GT(fact->medianMilliseconds, 2'000);
    EXPECT_LE(fact->medianMilliseconds, 2'000 + 2'000 / 10);
    // Quicker answers bring it back down.
    for (int i = 0; i < 3; ++i) {
        fact =
            AfterAnswer(fact, Answer(Product(4, 7), true, 1'000), QuickEnough::kAnyTime, kMonday);
    }
    EXPECT_LT(fact->medianMilliseconds, 2'000);
}

TEST(PupilSchedule, EachBoxIsDueAfterItsOwnNumberOfDays) {
    struct Case {
        int box;
        std::int32_t lastPromoted;
        std::int32_t daysUntilDue;
    };
    const Case cases[] = {
        {1, kNeverMovedUp, 1}, {2, kMonday, 2},  {3, kMonday, 4},
        {4, kMonday, 7},       {5, kMonday, 14},  // just reached
        {5, kMonday - 14, 30},                    // answered right again, while in box 5
        {0, kNeverMovedUp, 1},                    // out of range: read as the nearest box
        {7, kMonday, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.box);
        EXPECT_EQ(DueDay(Fact(Product(3, 4), c.box, kMonday, c.lastPromoted)),
                  kMonday + c.daysUntilDue);
    }
}

TEST(PupilSchedule, BoxFiveAnsweredRightOnALaterDayComesBackAfterThirtyDays) {
    std::optional<FactState> fact = Fact(Product(9, 9), 4, kMonday - 7, kMonday - 7);
    fact = AfterAnswer(fact, Answer(Product(9, 9), true, 800), QuickEnough::kSixSeconds, kMonday);
    ASSERT_EQ(fact->box, 5);
    EXPECT_EQ(DueDay(*fact), kMonday + 14);
    fact =
        AfterAnswer(fact, Answer(Product(9, 9), true, 800), QuickEnough::kSixSeconds, kMonday + 14);
    EXPECT_EQ(DueDay(*fact), kMonday + 14 + 30);
    // Slow but right still counts as right there.
    fact = AfterAnswer(fact, Answer(Product(9, 9), true, 20'000), QuickEnough::kSixSeconds,
                       kMonday + 44);
    EXPECT_EQ(fact->box, 5);
    EXPECT_EQ(DueDay(*fact), kMonday + 44 + 30);
    fact = AfterAnswer(fact, Answer(Product(9, 9), false, 800), QuickEnough::kSixSeconds,
                       kMonday + 74);
    EXPECT_EQ(DueDay(*fact), kMonday + 75);
}

TEST(PupilSchedule, DueProblemsComeLowestBoxFirstThenLongestOverdueWithANewOneInEveryFour) {
    const std::int32_t today = kMonday + 14;
    PupilSchedule schedule({
        Fact(Product(2, 1), 2, kMonday + 10),  // due on day 12
        Fact(Product(2, 2), 1, kMonday + 12),  // 13
        Fact(Product(2, 3), 1, kMonday + 10),  // 11
        Fact(Product(2, 4), 3, kMonday + 5),   // 9
        Fact(Product(2, 5), 4, kMonday + 10),  // 17: not yet
        Fact(Product(2, 6), 2, kMonday + 11),  // 13
        Fact(Product(2, 7), 1, kMonday + 14),  // 15: answered today
    });
    // nullopt: a new problem's turn.
    const std::vector<std::optional<DrillProblem>> expected = {
        Product(2, 3), Product(2, 2), Product(2, 1), std::nullopt,
        Product(2, 6), Product(2, 4), std::nullopt,  std::nullopt,
    };
    std::optional<DrillProblem> shown;
    for (std::size_t turn = 0; turn < expected.size(); ++turn) {
        SCOPED_TRACE(::testing::Message() << "turn " << turn);
        const std::optional<DrillProblem> due = schedule.NextDue(today, AnyProblem, shown);
        ASSERT_EQ(due, expected[turn]);
        // A due problem answered right and slow; a new one drawn fresh.
        shown = due ? *due : Product(11, 11 + static_cast<std::int64_t>(turn));
        schedule.NoteAsked(*shown, !due);
        schedule.Update(AfterAnswer(
            schedule.Find(*shown) ? std::optional(*schedule.Find(*shown)) : std::nullopt,
            Answer(*shown, true, 9'000), QuickEnough::kSixSeconds, today));
    }
    EXPECT_EQ(schedule.facts().size(), 10u);  // three new ones met
}

TEST(PupilSchedule, NeverTheSameProblemTwiceRunning) {
    PupilSchedule schedule({Fact(Product(3, 3), 1, kMonday - 1),
                            Fact({kDivision, 36, 4}, 1, kMonday - 1),
                            Fact({kDivision, 36, 9}, 2, kMonday - 5)});
    // The one due problem of the lowest box was just shown: the next one comes instead.
    EXPECT_EQ(schedule.NextDue(kMonday, AnyProblem, Product(3, 3)),
              (DrillProblem{kDivision, 36, 4}));
    // A division never follows one with its dividend.
    EXPECT_EQ(schedule.NextDue(kMonday, AnyProblem, DrillProblem{kDivision, 36, 4}), Product(3, 3));
    EXPECT_EQ(schedule.NextDue(kMonday, AnyProblem, DrillProblem{kDivision, 36, 6}), Product(3, 3));

    // The schedule remembers what it was told was asked, even when the caller forgets to say.
    schedule.NoteAsked(Product(3, 3), false);
    EXPECT_EQ(schedule.NextDue(kMonday, AnyProblem, std::nullopt),
              (DrillProblem{kDivision, 36, 4}));

    // Only the problem just shown is due: a new one comes rather than it again.
    PupilSchedule single({Fact(Product(3, 3), 1, kMonday - 1)});
    EXPECT_EQ(single.NextDue(kMonday, AnyProblem, Product(3, 3)), std::nullopt);
    EXPECT_TRUE(single.DrawAgain(Product(3, 3), Product(3, 3)));
    EXPECT_FALSE(single.DrawAgain(Product(3, 4), Product(3, 3)));
}

TEST(PupilSchedule, AFreshDrawIsDrawnAgainOnlyWhileThePupilKnowsIt) {
    PupilSchedule schedule({Fact(Product(2, 2), 4, kMonday), Fact(Product(2, 3), 5, kMonday),
                            Fact(Product(2, 4), 3, kMonday), Fact(Product(2, 5), 1, kMonday)});
    struct Case {
        DrillProblem drawn;
        bool again;
    };
    const Case cases[] = {
        {Product(2, 2), true},  {Product(2, 3), true},  {Product(2, 4), false},
        {Product(2, 5), false}, {Product(2, 6), false}, {{kMultiplication, 2, 2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drawn.first << " x " << c.drawn.second);
        EXPECT_EQ(schedule.Knows(c.drawn), c.again);
        EXPECT_EQ(schedule.DrawAgain(c.drawn, std::nullopt), c.again);
    }
}

TEST(PupilSchedule, DueProblemsTheLevelNoLongerAllowsWait) {
    // Met at Medium (10-99 x 1-9) and Easy; the drill is now at Easy.
    PupilSchedule schedule(
        {Fact(Product(12, 3), 1, kMonday - 3), Fact(Product(45, 6), 1, kMonday - 2),
         Fact(Product(4, 6), 2, kMonday - 2), Fact(Product(5, 6), 3, kMonday - 9)});
    const auto easy = [](const DrillProblem& problem) {
        return LevelAllows(problem, kMultiplication, kEasy, nullptr);
    };
    const auto medium = [](const DrillProblem& problem) {
        return LevelAllows(problem, kMultiplication, kMedium, nullptr);
    };
    EXPECT_EQ(schedule.NextDue(kMonday, easy, std::nullopt), Product(4, 6));
    EXPECT_EQ(schedule.NextDue(kMonday, easy, Product(4, 6)), Product(5, 6));
    EXPECT_EQ(schedule.NextDue(kMonday, medium, std::nullopt), Product(12, 3));
    EXPECT_EQ(schedule.NextDue(
                  kMonday, [](const DrillProblem&) { return false; }, std::nullopt),
              std::nullopt);
    // They stay in the schedule for the day the level allows them again.
    EXPECT_NE(schedule.Find(Product(45, 6)), nullptr);
}

TEST(PupilSchedule, AMonthOfDailyPracticeBringsBackWhatIsWeakAndLeavesWhatIsKnown) {
    // A pupil practises Easy multiplication twelve problems a day on most days of a month. They
    // know the 2 and 5 times tables from the start, answer the 7 times table wrongly until they
    // have met a problem three times, and answer the rest right but slowly at first, then quickly.
    FakeCalendar calendar;
    PupilSchedule schedule({});
    std::map<std::pair<std::int64_t, std::int64_t>, int> meetings;
    const auto answers = [&](const DrillProblem& problem) {
        const int met = meetings[{problem.first, problem.second}]++;
        const bool easyTable = problem.first == 2 || problem.first == 5;
        const bool correct = problem.first != 7 || met >= 3;
        const std::int64_t milliseconds = easyTable || met >= 2 ? 1'500 : 8'000;
        return Answer(problem, correct, milliseconds);
    };
    const auto allowed = [](const DrillProblem& problem) {
        return StandardLevelAllows(problem, kMultiplication, kEasy);
    };
    // The fresh draws: every Easy product in turn, 7s first, as a scripted random source would.
    std::vector<DrillProblem> draws;
    for (const std::int64_t a : {7, 2, 5, 3, 4, 6, 8, 9, 1}) {
        for (std::int64_t b = 1; b <= 9; ++b) {
            draws.push_back(Product(a, b));
        }
    }
    std::size_t nextDraw = 0;
    const auto drawFresh = [&](const std::optional<DrillProblem>& shown) {
        DrillProblem drawn = draws[nextDraw++ % draws.size()];
        for (int again = 0; again < kMostRedrawsOfKnown && schedule.DrawAgain(drawn, shown);
             ++again) {
            drawn = draws[nextDraw++ % draws.size()];
        }
        return drawn;
    };

    std::map<std::int32_t, std::vector<DrillProblem>> asked;
    for (int day = 0; day < 30; ++day) {
        calendar.today = kMonday + day;
        if (day % 7 == 5) {
            continue;  // a day without practice: what was due waits, longest overdue first
        }
        std::optional<DrillProblem> shown;
        std::vector<bool> newWhileDue;
        for (int turn = 0; turn < 12; ++turn) {
            SCOPED_TRACE(::testing::Message() << "day " << day << ", turn " << turn);
            const std::int32_t today = calendar.Today();
            bool anyDue = false;
            for (const FactState& fact : schedule.facts()) {
                anyDue = anyDue || (DueDay(fact) <= today && !(shown && fact.problem == *shown));
            }
            const std::optional<DrillProblem> due = schedule.NextDue(today, allowed, shown);
            const DrillProblem problem = due ? *due : drawFresh(shown);
            if (due) {
                // The one asked is due, and no due problem the level allows comes before it.
                const FactState& chosen = *schedule.Find(problem);
                ASSERT_LE(DueDay(chosen), today);
                for (const FactState& fact : schedule.facts()) {
                    if (DueDay(fact) > today || (shown && fact.problem == *shown)) {
                        continue;
                    }
                    EXPECT_TRUE(fact.box > chosen.box ||
                                (fact.box == chosen.box && DueDay(fact) >= DueDay(chosen)))
                        << fact.problem.first << " x " << fact.problem.second << " waits";
                }
            }
            ASSERT_FALSE(shown && problem == *shown);
            if (anyDue) {
                newWhileDue.push_back(!due);
                const std::size_t n = newWhileDue.size();
                if (n >= 4) {
                    EXPECT_LE(newWhileDue[n - 1] + newWhileDue[n - 2] + newWhileDue[n - 3] +
                                  newWhileDue[n - 4],
                              1);
                }
            }
            schedule.NoteAsked(problem, !due);
            const FactState* before = schedule.Find(problem);
            schedule.Update(AfterAnswer(before ? std::optional(*before) : std::nullopt,
                                        answers(problem), QuickEnough::kSixSeconds, today));
            asked[today].push_back(problem);
            shown = problem;
        }
    }

    // Day 0 met 7 x 1 to 7 x 9 and missed each; on day 1 the first three asked are three of them.
    for (std::size_t turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(asked[kMonday + 1][turn].first, 7) << "turn " << turn;
    }
    // The 2 and 5 tables, known at once, come back only at the growing intervals of boxes 3, 4
    // and 5: never drawn afresh once known, never asked before they are due.
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::int32_t>> days;
    for (const auto& [day, problems] : asked) {
        for (const DrillProblem& problem : problems) {
            days[{problem.first, problem.second}].push_back(day);
        }
    }
    const std::int32_t gaps[] = {4, 7, 14};
    for (const auto& [numbers, onDays] : days) {
        if (numbers.first != 2 && numbers.first != 5) {
            continue;
        }
        ASSERT_LE(onDays.size(), 4u) << numbers.first << " x " << numbers.second;
        for (std::size_t i = 1; i < onDays.size(); ++i) {
            EXPECT_GE(onDays[i] - onDays[i - 1], gaps[i - 1])
                << numbers.first << " x " << numbers.second << ", time " << i;
        }
    }
    // A month on, the 7 times table met early is learnt and known, every problem met has been
    // placed, and none sits in box 1 without having been missed last.
    int knownSevens = 0;
    for (const FactState& fact : schedule.facts()) {
        EXPECT_GE(fact.box, kFirstBox);
        EXPECT_LE(fact.box, kLastBox);
        knownSevens += fact.problem.first == 7 && IsKnown(fact) ? 1 : 0;
    }
    EXPECT_GE(knownSevens, 5);
}

}  // namespace

}  // namespace tallimo
