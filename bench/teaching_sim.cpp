// SPDX-License-Identifier: GPL-3.0-or-later
// Does it teach? A class of simulated pupils practises the times tables for 12 weeks of school
// days, ten minutes a day, once along the path with its schedule (today's practice) and once with
// a random drill of the same facts and minutes. Both record every answer through the schedule, so
// "known" means the same in both: box 4 or 5. It prints, for each group of pupils and each way of
// practising, the days until 90 % of the multiplication facts are known, the answers spent until
// then, and how many of the facts counted as known are still recalled a month after practice
// stops. It exits 1 when the path does not beat the random drill on all three.
//
// The memory model (one fact, one pupil), deliberately simple:
//  - A fact has a strength S in days and the day L it was last seen; the chance to recall it on
//    day d is 2^(-(d - L) / S) (S is the half-life). A fact never met is never recalled.
//  - Recalled: right, in 1.5 s + 6 s x (1 - chance) (a weak memory is slow). Not recalled: worked
//    out (counting on, skip counting) with the pupil's chance, right but slow (9 s); else wrong.
//  - After a success the strength grows by 1 + growth x (1 - chance): an answer that came hard
//    strengthens the memory most, one repeated while still fresh hardly at all (the spacing
//    effect). A fact not recalled is learnt anew from the answer shown: S = the pupil's first
//    strength, divided by the facts in play beyond eight (facts met and not yet held: similar
//    facts learnt at once get in each other's way), or halved if that is more.
//  - Every answer takes its time and 2 s more to read the next problem; a wrong one 4 s more for
//    the message. Today's practice and the drill stop after 600 s.
//  - Typical pupils: growth 4, first strength 0.6 days, works out 70 %; slow learners: growth 2.5,
//    first strength 0.35 days, works out 50 %.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "generation/drill_state.h"
#include "practice/fact_path.h"
#include "practice/path_practice.h"
#include "practice/pupil_schedule.h"
#include "practice/schedule_choice.h"

namespace {

using namespace tallimo;

constexpr int kWeeks = 12;
constexpr int kSchoolDaysAWeek = 5;
constexpr double kSessionSeconds = 600;
constexpr int kMonthAfter = 30;
constexpr int kFactsInPlayBeforeInterference = 8;
// A success later on a day the fact was already seen strengthens it a little (rehearsal), up to
// a few times a day.
constexpr double kSameDayGain = 0.2;
constexpr int kSameDaySuccessesThatCount = 3;
constexpr std::int32_t kFirstDay = 20'800;  // a Sunday: school days are days 1 to 5 of each week

struct Learner {
    const char* group;
    double growth;
    double firstStrength;
    double worksOut;
    // What the class taught before practice starts: each times group's strength in days, seen
    // the day before the first school day (0: not learnt yet).
    std::array<double, 4> taught;
};

struct Memory {
    double strength = 0;
    std::int32_t lastSeen = 0;
    int successesToday = 0;
};

enum class Way { kPath, kRandom };

struct Outcome {
    std::optional<int> schoolDaysTo90;
    long answersTo90 = 0;
    long answers = 0;
    int known = 0;
    double recalledAfterAMonth = 0;  // expected count among the facts counted as known
};

double Chance(const Memory& memory, std::int32_t day) {
    if (memory.strength <= 0) {
        return 0;
    }
    return std::exp2(-static_cast<double>(day - memory.lastSeen) / memory.strength);
}

class SimulatedPupil {
  public:
    SimulatedPupil(const Learner& learner, unsigned seed) : learner_(learner), random_(seed) {}

    Outcome Practise(Way way) {
        const auto sets = PathSets();
        const std::size_t placement = PathIndexOf("times-0-1-2-5-10");
        const std::size_t pathEnd = PathIndexOf("times-7-8");
        std::vector<DrillProblem> timesFacts;
        for (std::size_t index = placement; index <= pathEnd; ++index) {
            timesFacts.insert(timesFacts.end(), sets[index].facts.begin(), sets[index].facts.end());
        }
        for (std::size_t group = 0; group < learner_.taught.size(); ++group) {
            for (const DrillProblem& fact : sets[placement + group].facts) {
                memory_[Key(fact)] = {learner_.taught[group], kFirstDay};
            }
        }
        PupilSchedule schedule({});
        Outcome outcome;
        int schoolDay = 0;
        const auto pick = [this](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
        };
        for (int week = 0; week < kWeeks; ++week) {
            for (int weekday = 1; weekday <= kSchoolDaysAWeek; ++weekday) {
                const std::int32_t today = kFirstDay + week * 7 + weekday;
                ++schoolDay;
                const int inPlay = FactsInPlay(today);
                std::optional<DrillProblem> justShown;
                double seconds = 0;
                schedule = PupilSchedule(schedule.facts());  // a new drill: nothing asked yet
                while (seconds < kSessionSeconds) {
                    DrillProblem problem;
                    if (way == Way::kPath) {
                        const std::size_t position =
                            PathPosition(schedule.facts(), placement, pathEnd);
                        problem = NextOnPath(schedule, today, placement, position, justShown, pick);
                    } else {
                        do {
                            problem = timesFacts[pick(timesFacts.size())];
                        } while (justShown && problem == *justShown);
                    }
                    const FactState* before = schedule.Find(problem);
                    schedule.NoteAsked(problem, before == nullptr);
                    const RecordedAnswer answer = Answer(problem, today, inPlay, seconds);
                    schedule.Update(AfterAnswer(before ? std::optional(*before) : std::nullopt,
                                                answer, QuickEnough::kSixSeconds, today));
                    justShown = problem;
                    ++outcome.answers;
                }
                if (!outcome.schoolDaysTo90 &&
                    KnownOf(schedule, timesFacts) * 10 >= static_cast<int>(timesFacts.size()) * 9) {
                    outcome.schoolDaysTo90 = schoolDay;
                    outcome.answersTo90 = outcome.answers;
                }
            }
        }
        if (!outcome.schoolDaysTo90) {
            outcome.answersTo90 = outcome.answers;
        }
        const std::int32_t monthLater = kFirstDay + kWeeks * 7 + kMonthAfter;
        for (const FactState& fact : schedule.facts()) {
            if (IsKnown(fact)) {
                ++outcome.known;
                outcome.recalledAfterAMonth += Chance(memory_[Key(fact.problem)], monthLater);
            }
        }
        return outcome;
    }

  private:
    using FactKey = std::tuple<int, std::int64_t, std::int64_t>;
    static FactKey Key(const DrillProblem& problem) {
        return {problem.operation, problem.first, problem.second};
    }

    static int KnownOf(const PupilSchedule& schedule, const std::vector<DrillProblem>& facts) {
        return static_cast<int>(std::ranges::count_if(facts, [&](const DrillProblem& problem) {
            const FactState* fact = schedule.Find(problem);
            return fact != nullptr && IsKnown(*fact);
        }));
    }

    // Facts met and not yet held (a chance below one half) at the start of the day.
    int FactsInPlay(std::int32_t today) const {
        return static_cast<int>(std::ranges::count_if(
            memory_, [today](const auto& entry) { return Chance(entry.second, today) < 0.5; }));
    }

    RecordedAnswer Answer(const DrillProblem& problem, std::int32_t today, int inPlay,
                          double& seconds) {
        Memory& memory = memory_[Key(problem)];
        const double chance = Chance(memory, today);
        std::uniform_real_distribution<double> unit(0, 1);
        RecordedAnswer answer;
        answer.problem = problem;
        double taken = 0;
        if (unit(random_) < chance) {
            answer.correct = true;
            taken = 1.5 + 6 * (1 - chance);
            if (memory.lastSeen != today) {
                memory.strength *= 1 + learner_.growth * (1 - chance);
                memory.successesToday = 1;
            } else if (memory.successesToday++ < kSameDaySuccessesThatCount) {
                memory.strength *= 1 + kSameDayGain;
            }
        } else {
            memory.successesToday = 0;
            answer.correct = unit(random_) < learner_.worksOut;
            taken = answer.correct ? 9 : 6;
            const double interference =
                std::max(1.0, static_cast<double>(inPlay) / kFactsInPlayBeforeInterference);
            memory.strength = std::max(learner_.firstStrength / interference, memory.strength / 2);
        }
        memory.lastSeen = today;
        answer.milliseconds = static_cast<std::int64_t>(taken * 1000);
        seconds += taken + 2 + (answer.correct ? 0 : 4);
        return answer;
    }

    Learner learner_;
    std::mt19937_64 random_;
    std::map<FactKey, Memory> memory_;
};

struct Summary {
    std::vector<int> days;  // school days to 90 %, kWeeks * 5 + 1 for "not within 12 weeks"
    double answers = 0;
    double known = 0;
    double recalled = 0;
    int reached = 0;
    int pupils = 0;
};

double Median(std::vector<int> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main() {
    const Learner learners[] = {{"typical", 3.0, 1.0, 0.7, {20, 3, 1, 0.5}},
                                {"slow", 2.0, 0.5, 0.5, {6, 1, 0.3, 0}}};
    const int pupilsOfGroup[] = {20, 10};
    bool pathWins = true;
    std::printf("%-8s %-7s %8s %16s %13s %10s %18s\n", "pupils", "way", "reached",
                "median days 90%", "answers 90%", "known", "recalled a month on");
    for (int group = 0; group < 2; ++group) {
        std::map<Way, Summary> summaries;
        for (const Way way : {Way::kPath, Way::kRandom}) {
            Summary& summary = summaries[way];
            for (int pupil = 0; pupil < pupilsOfGroup[group]; ++pupil) {
                SimulatedPupil simulated(learners[group], 1000u * group + pupil);
                const Outcome outcome = simulated.Practise(way);
                summary.days.push_back(
                    outcome.schoolDaysTo90.value_or(kWeeks * kSchoolDaysAWeek + 1));
                summary.reached += outcome.schoolDaysTo90 ? 1 : 0;
                summary.answers += outcome.answersTo90;
                summary.known += outcome.known;
                summary.recalled += outcome.recalledAfterAMonth;
                ++summary.pupils;
            }
            std::printf("%-8s %-7s %5d/%-2d %16.1f %13.0f %10.1f %17.0f%%\n", learners[group].group,
                        way == Way::kPath ? "path" : "random", summary.reached, summary.pupils,
                        Median(summary.days), summary.answers / summary.pupils,
                        summary.known / summary.pupils,
                        summary.known > 0 ? 100 * summary.recalled / summary.known : 0.0);
        }
        const Summary& path = summaries[Way::kPath];
        const Summary& random = summaries[Way::kRandom];
        const double pathShare = path.known > 0 ? path.recalled / path.known : 0;
        const double randomShare = random.known > 0 ? random.recalled / random.known : 0;
        pathWins = pathWins && Median(path.days) < Median(random.days) &&
                   path.answers < random.answers && pathShare > randomShare;
    }
    std::printf("%s\n", pathWins ? "The path beats the random drill on all three."
                                 : "The path does NOT beat the random drill on all three.");
    return pathWins ? 0 : 1;
}
