// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's schedule across days: where a problem goes after an answer, when it comes back, and
// which problem is asked next, walked day by day with a calendar the test turns.
#include "practice/pupil_schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_set>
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
        // Answered long ago: due, whatever the box.
        FactState before = Fact(Product(6, 7), c.box, kMonday - 30, c.lastPromoted);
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

TEST(PupilSchedule, KnownTakesRightAndQuickAnswersOnTheDaysTheProblemIsDue) {
    // One problem answered right and quick again and again: it climbs one box a day at most, and
    // only on or after its due day; answered early it stays where it is.
    struct Step {
        std::int32_t day;
        bool correct;
        int box;
        std::int32_t dueDay;
    };
    const Step steps[] = {
        {0, true, 3, 4},   {0, true, 3, 4},   {1, true, 3, 4},  // early: stays
        {3, true, 3, 4},   {4, true, 4, 11},  {4, true, 4, 11},  {5, false, 1, 6},
        {5, true, 1, 6},   {6, true, 2, 8},   {8, true, 3, 12},  {12, true, 4, 19},
        {19, true, 5, 33}, {20, true, 5, 33}, {33, true, 5, 63},
    };
    std::optional<FactState> fact;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "day " << step.day << ", right " << step.correct);
        fact = AfterAnswer(fact, Answer(Product(8, 7), step.correct, 1'500),
                           QuickEnough::kThreeSeconds, kMonday + step.day);
        EXPECT_EQ(fact->box, step.box);
        EXPECT_EQ(DueDay(*fact, kMonday + step.day), kMonday + step.dueDay);
        EXPECT_EQ(IsKnown(*fact), step.box >= 4);
    }
    EXPECT_EQ(fact->right, 13);
    EXPECT_EQ(fact->wrong, 1);
}

TEST(PupilSchedule, ARightAnswerBeforeTheDueDayKeepsTheBoxAndTheDueDay) {
    struct Case {
        int box;
        std::int32_t lastAnswered;  // days before today
        bool correct;
        std::int64_t milliseconds;
        int boxAfter;
        std::int32_t dueAfter;  // days after today
    };
    const Case cases[] = {
        {2, 1, true, 1'000, 2, 1},  // due tomorrow: quick and right, yet asked early
        {3, 3, true, 1'000, 3, 1},   {4, 0, true, 1'000, 4, 7},
        {5, 13, true, 1'000, 5, 17},  // right again in box 5: thirty days from then
        {1, 0, true, 9'000, 1, 1},    // missed today, right later the same day
        {3, 3, false, 1'000, 1, 1},   // wrong: box 1 all the same
        {3, 4, true, 1'000, 4, 7},    // on its due day it moves up
        {3, 9, true, 1'000, 4, 7},    // overdue too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "box " << c.box << ", answered " << c.lastAnswered
                                          << " days ago, right " << c.correct);
        FactState before = Fact(Product(6, 8), c.box, kMonday - c.lastAnswered, kMonday - 20);
        before.right = 3;
        const FactState after =
            AfterAnswer(before, Answer(Product(6, 8), c.correct, c.milliseconds),
                        QuickEnough::kSixSeconds, kMonday);
        EXPECT_EQ(after.box, c.boxAfter);
        EXPECT_EQ(DueDay(after, kMonday), kMonday + c.dueAfter);
        EXPECT_EQ(after.right, c.correct ? 4 : 3);
        EXPECT_EQ(after.lastAnsweredAt, "2025-12-08T09:41:07Z");
    }
}

TEST(PupilSchedule, ADayInTheFutureIsReadAsToday) {
    // A clock once set a year ahead left the problem moved up and answered "next December".
    constexpr std::int32_t kAhead = kMonday + 365;
    FactState fact = Fact(Product(7, 6), 2, kAhead, kAhead);
    // Its due day is not a year away but two days from today, as though answered today.
    EXPECT_EQ(DueDay(fact, kMonday), kMonday + 2);
    // Answered today it stays (it counts as moved up today) and its days come back to today.
    fact = AfterAnswer(fact, Answer(Product(7, 6), true, 1'000), QuickEnough::kSixSeconds, kMonday);
    EXPECT_EQ(fact.box, 2);
    EXPECT_EQ(fact.lastAnsweredDay, kMonday);
    EXPECT_EQ(fact.lastPromotedDay, kMonday);
    // On its due day it moves up again, and again after that.
    fact = AfterAnswer(fact, Answer(Product(7, 6), true, 1'000), QuickEnough::kSixSeconds,
                       kMonday + 2);
    EXPECT_EQ(fact.box, 3);
    fact = AfterAnswer(fact, Answer(Product(7, 6), true, 1'000), QuickEnough::kSixSeconds,
                       kMonday + 6);
    EXPECT_EQ(fact.box, 4);
    EXPECT_EQ(DueDay(fact, kMonday + 6), kMonday + 13);
    // In box 5, a step up "in the future" does not hold back the thirty days either.
    const FactState settled = Fact(Product(7, 7), 5, kMonday, kAhead);
    EXPECT_EQ(DueDay(settled, kMonday), kMonday + 14);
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
        EXPECT_EQ(DueDay(Fact(Product(3, 4), c.box, kMonday, c.lastPromoted), kMonday),
                  kMonday + c.daysUntilDue);
    }
}

TEST(PupilSchedule, BoxFiveAnsweredRightOnALaterDayComesBackAfterThirtyDays) {
    std::optional<FactState> fact = Fact(Product(9, 9), 4, kMonday - 7, kMonday - 7);
    fact = AfterAnswer(fact, Answer(Product(9, 9), true, 800), QuickEnough::kSixSeconds, kMonday);
    ASSERT_EQ(fact->box, 5);
    EXPECT_EQ(DueDay(*fact, kMonday), kMonday + 14);
    fact =
        AfterAnswer(fact, Answer(Product(9, 9), true, 800), QuickEnough::kSixSeconds, kMonday + 14);
    EXPECT_EQ(DueDay(*fact, kMonday + 14), kMonday + 14 + 30);
    // Slow but right still counts as right there.
    fact = AfterAnswer(fact, Answer(Product(9, 9), true, 20'000), QuickEnough::kSixSeconds,
                       kMonday + 44);
    EXPECT_EQ(fact->box, 5);
    EXPECT_EQ(DueDay(*fact, kMonday + 44), kMonday + 44 + 30);
    fact = AfterAnswer(fact, Answer(Product(9, 9), false, 800), QuickEnough::kSixSeconds,
                       kMonday + 74);
    EXPECT_EQ(DueDay(*fact, kMonday + 74), kMonday + 75);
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
    // Five of them are being learnt (boxes 1 and 2): one new one may come, and then no more.
    const DrillProblem kNewOne = Product(11, 14);
    const std::vector<NextChoice> expected = {
        {NextKind::kDue, Product(2, 3)},
        {NextKind::kDue, Product(2, 2)},
        {NextKind::kDue, Product(2, 1)},
        {NextKind::kNew, {}},
        {NextKind::kDue, Product(2, 6)},
        {NextKind::kDue, Product(2, 4)},
        // Nothing due, six being learnt: what this drill has not asked yet, due soonest first,
        // then what it asked longest ago.
        {NextKind::kNotDue, Product(2, 7)},
        {NextKind::kNotDue, Product(2, 5)},
        {NextKind::kNotDue, Product(2, 3)},
        {NextKind::kNotDue, Product(2, 2)},
    };
    std::optional<DrillProblem> shown;
    for (std::size_t turn = 0; turn < expected.size(); ++turn) {
        SCOPED_TRACE(::testing::Message() << "turn " << turn);
        const NextChoice choice = schedule.ChooseNext(today, AnyProblem, shown);
        ASSERT_EQ(choice.kind, expected[turn].kind);
        // Each answered right and slow.
        shown = choice.kind == NextKind::kNew ? kNewOne : choice.problem;
        if (choice.kind != NextKind::kNew) {
            ASSERT_EQ(choice.problem, expected[turn].problem);
        }
        schedule.NoteAsked(*shown, choice.kind == NextKind::kNew);
        schedule.Update(AfterAnswer(
            schedule.Find(*shown) ? std::optional(*schedule.Find(*shown)) : std::nullopt,
            Answer(*shown, true, 9'000), QuickEnough::kSixSeconds, today));
    }
    EXPECT_EQ(schedule.facts().size(), 8u);  // one new one met
    EXPECT_EQ(schedule.Find(Product(2, 5))->box, 4);
}

TEST(PupilSchedule, NewFactsComeOnlyWhileFewerThanSixAreBeingLearntAtTheLevelInForce) {
    // Nothing is due: everything met was answered today.
    struct Case {
        std::vector<int> boxes;  // of Easy products met today
        int mediumLearnt;        // Medium products in box 1 (another level)
        NextKind next;
    };
    const Case cases[] = {
        {{}, 0, NextKind::kNew},
        {{1, 1, 2, 2, 1}, 0, NextKind::kNew},
        {{1, 1, 2, 2, 1, 2}, 0, NextKind::kNotDue},
        {{1, 1, 2, 2, 1, 3, 4, 5}, 0, NextKind::kNew},  // boxes 3 to 5 are not being learnt
        {{1, 1, 2, 2, 1}, 9, NextKind::kNew},           // another level's facts do not count
        {{3, 3, 3, 3, 3, 3, 3}, 0, NextKind::kNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.boxes.size() << " Easy facts, " << c.mediumLearnt << " Medium ones");
        std::vector<FactState> facts;
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            facts.push_back(
                Fact(Product(3, static_cast<std::int64_t>(i) + 1), c.boxes[i], kMonday, kMonday));
        }
        for (int i = 0; i < c.mediumLearnt; ++i) {
            facts.push_back(Fact(Product(20 + i, 3), 1, kMonday));
        }
        const PupilSchedule schedule(facts);
        const auto easy = [](const DrillProblem& problem) {
            return StandardLevelAllows(problem, kMultiplication, kEasy);
        };
        const NextChoice choice = schedule.ChooseNext(kMonday, easy, std::nullopt);
        EXPECT_EQ(choice.kind, c.next);
        // Even with room for new ones, when none can be found a fact met before comes.
        const NextChoice noneNew =
            schedule.ChooseNext(kMonday, easy, std::nullopt, NewFacts::kNoneFound);
        EXPECT_EQ(noneNew.kind, c.boxes.empty() ? NextKind::kNew : NextKind::kNotDue);
    }
}

TEST(PupilSchedule, NeverTheSameProblemTwiceRunning) {
    PupilSchedule schedule({Fact(Product(3, 3), 1, kMonday - 1),
                            Fact({kDivision, 36, 4}, 1, kMonday - 1),
                            Fact({kDivision, 36, 9}, 2, kMonday - 5)});
    const auto next = [&](const std::optional<DrillProblem>& shown) {
        const NextChoice choice = schedule.ChooseNext(kMonday, AnyProblem, shown);
        EXPECT_EQ(choice.kind, NextKind::kDue);
        return choice.problem;
    };
    // The one due problem of the lowest box was just shown: the next one comes instead.
    EXPECT_EQ(next(Product(3, 3)), (DrillProblem{kDivision, 36, 4}));
    // A division never follows one with its dividend.
    EXPECT_EQ(next(DrillProblem{kDivision, 36, 4}), Product(3, 3));
    EXPECT_EQ(next(DrillProblem{kDivision, 36, 6}), Product(3, 3));

    // The schedule remembers what it was told was asked, even when the caller forgets to say.
    schedule.NoteAsked(Product(3, 3), false);
    EXPECT_EQ(next(std::nullopt), (DrillProblem{kDivision, 36, 4}));

    // Only the problem just shown is due: a new one comes rather than it again.
    PupilSchedule single({Fact(Product(3, 3), 1, kMonday - 1)});
    EXPECT_EQ(single.ChooseNext(kMonday, AnyProblem, Product(3, 3)).kind, NextKind::kNew);
    EXPECT_FALSE(single.IsNew(Product(3, 3), Product(3, 3)));
    EXPECT_TRUE(single.IsNew(Product(3, 4), Product(3, 3)));
    // And when no new one can be found, a new one is drawn all the same: the drill goes on.
    EXPECT_EQ(single.ChooseNext(kMonday, AnyProblem, Product(3, 3), NewFacts::kNoneFound).kind,
              NextKind::kNew);
}

TEST(PupilSchedule, AFreshDrawIsNewOnlyWhenThePupilNeverMetIt) {
    PupilSchedule schedule({Fact(Product(2, 2), 4, kMonday), Fact(Product(2, 3), 5, kMonday),
                            Fact(Product(2, 4), 3, kMonday), Fact(Product(2, 5), 1, kMonday)});
    struct Case {
        DrillProblem drawn;
        bool isNew;
    };
    const Case cases[] = {
        {Product(2, 2), false}, {Product(2, 3), false}, {Product(2, 4), false},
        {Product(2, 5), false}, {Product(2, 6), true},  {{kMultiplication, 2, 2, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drawn.first << " x " << c.drawn.second);
        EXPECT_EQ(schedule.IsNew(c.drawn, std::nullopt), c.isNew);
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
    EXPECT_EQ(schedule.ChooseNext(kMonday, easy, std::nullopt).problem, Product(4, 6));
    EXPECT_EQ(schedule.ChooseNext(kMonday, easy, Product(4, 6)).problem, Product(5, 6));
    EXPECT_EQ(schedule.ChooseNext(kMonday, medium, std::nullopt).problem, Product(12, 3));
    EXPECT_EQ(schedule
                  .ChooseNext(
                      kMonday, [](const DrillProblem&) { return false; }, std::nullopt)
                  .kind,
              NextKind::kNew);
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
    // As the drill does: a new fact's turn draws afresh while the draw lands on a fact met
    // before; when none is found, the schedule chooses among those met.
    const auto next = [&](std::int32_t today, const std::optional<DrillProblem>& shown) {
        const NextChoice choice = schedule.ChooseNext(today, allowed, shown);
        if (choice.kind != NextKind::kNew) {
            return choice;
        }
        DrillProblem drawn = draws[nextDraw++ % draws.size()];
        for (int again = 0; again < kMostRedrawsForNew && !schedule.IsNew(drawn, shown); ++again) {
            drawn = draws[nextDraw++ % draws.size()];
        }
        if (schedule.IsNew(drawn, shown)) {
            return NextChoice{NextKind::kNew, drawn};
        }
        const NextChoice instead = schedule.ChooseNext(today, allowed, shown, NewFacts::kNoneFound);
        return instead.kind != NextKind::kNew ? instead : NextChoice{NextKind::kNew, drawn};
    };
    const auto dueAndAllowed = [&](const FactState& fact, std::int32_t today,
                                   const std::optional<DrillProblem>& shown) {
        return DueDay(fact, today) <= today && allowed(fact.problem) &&
               !(shown && fact.problem == *shown);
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
            int learnt = 0;
            for (const FactState& fact : schedule.facts()) {
                anyDue = anyDue || dueAndAllowed(fact, today, shown);
                learnt += fact.box <= 2 ? 1 : 0;
            }
            const NextChoice choice = next(today, shown);
            const DrillProblem problem = choice.problem;
            const FactState* before = schedule.Find(problem);
            if (choice.kind == NextKind::kDue) {
                // The one asked is due, and no due problem the level allows comes before it.
                ASSERT_LE(DueDay(*before, today), today);
                for (const FactState& fact : schedule.facts()) {
                    if (!dueAndAllowed(fact, today, shown)) {
                        continue;
                    }
                    EXPECT_TRUE(
                        fact.box > before->box ||
                        (fact.box == before->box && DueDay(fact, today) >= DueDay(*before, today)))
                        << fact.problem.first << " x " << fact.problem.second << " waits";
                }
            }
            // Early only when nothing is due and no new fact may come.
            if (choice.kind == NextKind::kNotDue) {
                EXPECT_FALSE(anyDue);
            }
            if (before == nullptr) {
                EXPECT_LT(learnt, kMostFactsBeingLearnt);
            }
            ASSERT_FALSE(shown && problem == *shown);
            if (anyDue) {
                newWhileDue.push_back(before == nullptr);
                const std::size_t n = newWhileDue.size();
                if (n >= 4) {
                    EXPECT_LE(newWhileDue[n - 1] + newWhileDue[n - 2] + newWhileDue[n - 3] +
                                  newWhileDue[n - 4],
                              1);
                }
            }
            schedule.NoteAsked(problem, choice.kind == NextKind::kNew);
            const RecordedAnswer answer = answers(problem);
            const FactState after = AfterAnswer(before ? std::optional(*before) : std::nullopt,
                                                answer, QuickEnough::kSixSeconds, today);
            // A right answer before the due day never moves a problem up.
            if (before != nullptr && DueDay(*before, today) > today && answer.correct) {
                EXPECT_EQ(after.box, before->box);
                EXPECT_EQ(DueDay(after, today), DueDay(*before, today));
            }
            schedule.Update(after);
            asked[today].push_back(problem);
            shown = problem;
        }
    }

    // Day 0 met six of the 7 times table and missed each, then worked on those six alone; on
    // day 1 the first six asked are those six.
    EXPECT_EQ((std::unordered_set<DrillProblem, DrillProblemHash>(asked[kMonday].begin(),
                                                                  asked[kMonday].end())
                   .size()),
              6u);
    for (std::size_t turn = 0; turn < 6; ++turn) {
        EXPECT_EQ(asked[kMonday + 1][turn].first, 7) << "turn " << turn;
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
