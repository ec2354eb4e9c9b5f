// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' SQLite record on this machine's disk: recording one answer as the drill does
// (median per answer), reading the facts of a pupil with 10,000 answers, and opening a record of
// 30 pupils and 300,000 answers. The large records are filled in one transaction beforehand;
// only the store's own work is timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "generation/drill_state.h"
#include "record/record_schema.h"
#include "record/sqlite_pupil_record.h"
#include "run_benchmarks.h"

namespace {

using namespace tallimo;

// Days are whole numbers from here: the filled answers fall on kFirstDay to kFirstDay + 59, and
// the recorded answer in BM_RecordAnswer falls on kFirstDay + 60, the day after.
constexpr std::int32_t kFirstDay = 20400;

// Index 0 to 675 is one pass over every operation (fastest), first number and second number, so 4
// × 13 × 13 = 676 distinct problems before they repeat. Example: index 57 gives kSubtraction (57 %
// 4 = 1), first 14 % 13 = 1, second 57 / 52 = 1.
DrillProblem NthProblem(int index) {
    static const std::uint8_t kOperations[] = {kAddition, kSubtraction, kMultiplication, kDivision};
    DrillProblem problem;
    problem.operation = kOperations[index % 4];
    problem.first = (index / 4) % 13;
    problem.second = (index / 52) % 13;
    return problem;
}

// The pupil part is always seven digits while the pupil is below 9,000,000, so the answer number
// appended after it cannot make two ids equal. Answer 0 is the pupil's own id, and answers start
// at 1.
std::string Uuid(int pupil, int answer) {
    return "00000000-0000-4000-8000-" + std::to_string(1000000 + pupil) + std::to_string(answer);
}

// A record with the pupils given, each with as many answers spread over 60 days, and a fact for
// each problem they met.
class FilledRecord {
  public:
    // The store is opened and closed in its own scope before the raw connection writes, so the
    // file is not held by both at once.
    FilledRecord(int pupils, int answersEach) {
        {
            SqlitePupilRecord record(path());
            for (int pupil = 0; pupil < pupils; ++pupil) {
                record.AddPupil({Uuid(pupil, 0), "Pupil " + std::to_string(pupil), "4a"});
            }
        }
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kFill);
        database.setDatabaseName(path());
        database.open();
        // All rows go in under one transaction, committed at the end.
        QSqlQuery(database).exec(QStringLiteral("BEGIN"));
        QSqlQuery answer(database);
        answer.prepare(QStringLiteral(
            "INSERT INTO answers (id, pupil_id, operation, first_number, second_number, missing, "
            "given, correct, milliseconds, answered_at, answered_day, level, answer_style) "
            "VALUES (?, ?, ?, ?, ?, 0, '7', ?, ?, '2026-01-05T09:00:00Z', ?, 'medium', 'typed')"));
        QSqlQuery fact(database);
        fact.prepare(QStringLiteral(
            "INSERT OR REPLACE INTO facts (pupil_id, operation, first_number, second_number, "
            "missing, box, last_answered_day, last_promoted_day, times_right, times_wrong, "
            "last_answered_at) VALUES (?, ?, ?, ?, 0, ?, ?, ?, 3, 1, '2026-01-05T09:00:00Z')"));
        for (int pupil = 0; pupil < pupils; ++pupil) {
            for (int index = 0; index < answersEach; ++index) {
                const DrillProblem problem = NthProblem(index);
                // Spreads the answers evenly over 60 days: with 1000 answers, index 500 lands on
                // kFirstDay + 30.
                const int day = kFirstDay + index * 60 / answersEach;
                answer.addBindValue(QString::fromStdString(Uuid(pupil, index + 1)));
                answer.addBindValue(QString::fromStdString(Uuid(pupil, 0)));
                answer.addBindValue(OperationWord(problem.operation));
                answer.addBindValue(static_cast<qlonglong>(problem.first));
                answer.addBindValue(static_cast<qlonglong>(problem.second));
                // Every fifth answer (index 0, 5, 10, …) is recorded wrong.
                answer.addBindValue(index % 5 == 0 ? 0 : 1);
                answer.addBindValue(800 + index % 3000);
                answer.addBindValue(day);
                answer.exec();
                fact.addBindValue(QString::fromStdString(Uuid(pupil, 0)));
                fact.addBindValue(OperationWord(problem.operation));
                fact.addBindValue(static_cast<qlonglong>(problem.first));
                fact.addBindValue(static_cast<qlonglong>(problem.second));
                // Boxes run from 1 to 5.
                fact.addBindValue(1 + index % 5);
                fact.addBindValue(day);
                fact.addBindValue(day);
                fact.exec();
            }
        }
        QSqlQuery(database).exec(QStringLiteral("COMMIT"));
        answer.finish();
        fact.finish();
        database.close();
        // Qt removes a connection only once no QSqlDatabase handle to it remains, so this handle
        // is emptied first. Removing the connection also lets the next FilledRecord add kFill
        // again.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(kFill);
    }
    QString path() const { return folder_.filePath(QStringLiteral("Tallimo/pupils.sqlite")); }

  private:
    static inline const QString kFill = QStringLiteral("fill");
    QTemporaryDir folder_;
};

// The filling happens before the loop, so only recording is timed. Each call is also timed on its
// own, so the median and the 90th percentile can be reported beside the mean.
void BM_RecordAnswer(benchmark::State& state) {
    const FilledRecord filled(30, 1000);
    SqlitePupilRecord record(filled.path());
    std::vector<double> milliseconds;
    int index = 0;
    for (auto _ : state) {
        RecordedAnswer answer;
        // Pupil 99's answer ids never meet the filled pupils' ids (0 to 29), and the pre-increment
        // starts at answer 1.
        answer.id = Uuid(99, ++index);
        // Answers go to filled pupil 3, who already has 1000 answers.
        answer.pupilId = Uuid(3, 0);
        answer.problem = NthProblem(index);
        answer.given = "42";
        answer.correct = true;
        answer.milliseconds = 1800;
        answer.answeredAt = "2026-03-02T10:15:00Z";
        answer.level = "medium";
        answer.answerStyle = "typed";
        FactState after;
        after.problem = answer.problem;
        after.box = 3;
        after.lastAnsweredDay = after.lastPromotedDay = kFirstDay + 60;
        after.right = 4;
        after.lastAnsweredAt = answer.answeredAt;
        const auto start = std::chrono::steady_clock::now();
        const bool recorded = record.RecordAnswer(answer, after);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (!recorded) {
            state.SkipWithError("the answer was not recorded");
            break;
        }
    }
    // With 300 iterations the median is element 150 and p90 is element 270 of the sorted times.
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    }
}
BENCHMARK(BM_RecordAnswer)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_FactsOfPupilWith10000Answers(benchmark::State& state) {
    const FilledRecord filled(1, 10000);
    SqlitePupilRecord record(filled.path());
    for (auto _ : state) {
        const std::vector<FactState> facts = record.Facts(Uuid(0, 0));
        // 10,000 answers cover every one of the 676 problems that NthProblem yields, so each
        // should come back as a fact.
        if (facts.size() != 676) {
            state.SkipWithError("not every problem met came back");
            break;
        }
        benchmark::DoNotOptimize(facts.data());
    }
}
BENCHMARK(BM_FactsOfPupilWith10000Answers)->Unit(benchmark::kMillisecond);

// Opening the record as the program does when it is first needed, and reading the class list.
void BM_OpenRecordOf30PupilsAnd300000Answers(benchmark::State& state) {
    // Static, so the 300,000 answers are written once on the first run, not on every repetition.
    static const FilledRecord filled(30, 10000);
    for (auto _ : state) {
        SqlitePupilRecord record(filled.path());
        // A record that opened without being writable, or that lists a different number of pupils,
        // ends the run with an error rather than a misleading time.
        if (record.health() != RecordHealth::kWritable || record.Pupils().size() != 30) {
            state.SkipWithError("the record did not open");
            break;
        }
    }
}
BENCHMARK(BM_OpenRecordOf30PupilsAnd300000Answers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The SQL drivers need a Qt application object; no window is shown, so a core application is
    // enough.
    QCoreApplication application(argc, argv);
    return tallimo::bench::RunBenchmarks(argc, argv);
}
