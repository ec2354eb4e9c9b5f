// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window and "Who is practising?" over a large record, offscreen: 30 pupils with
// 10,000 answers each (300,000 in all) spread over two months. Opening the class table reads
// every pupil's facts; opening a pupil's grids reads one pupil's and shows each operation in turn.
// Both should take under 300 ms; the "target_ms" counter says so beside the time measured. The
// first "Exercise" of a run opens the record and shows "Who is practising?" within 100 ms while
// every page is checked aside; beside it, the record opened with that check first, as before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <memory>
#include <optional>
#include <random>

#include "app/program.h"
#include "app/progress_window.h"
#include "drill/drill_mode.h"
#include "generation/drill_state.h"
#include "practice/local_day.h"
#include "record/record_schema.h"
#include "record/sqlite_pupil_record.h"
#include "run_benchmarks.h"
#include "window/control_names.h"

namespace {

using namespace tallimo;

constexpr int kPupils = 30;
constexpr int kAnswersEach = 10'000;
constexpr int kDaysSpread = 60;
constexpr double kTargetMilliseconds = 300;

QString NoonOf(std::int32_t day) {
    return QDateTime(QDate(1970, 1, 1).addDays(day), QTime(12, 0)).toUTC().toString(Qt::ISODate);
}

// The record file made once through the store, then filled in one transaction of its own (one
// answer at a time through the store would take minutes): the answers and the facts they leave.
class LargeRecord {
  public:
    LargeRecord() {
        {
            SqlitePupilRecord store(path_);
            for (int pupil = 0; pupil < kPupils; ++pupil) {
                store.AddPupil({PupilId(pupil), "Pupil " + std::to_string(pupil), ""});
            }
        }
        Fill();
        record_ = std::make_unique<SqlitePupilRecord>(path_);
    }
    PupilRecord& record() { return *record_; }
    const QString& path() const { return path_; }
    static std::string PupilId(int pupil) { return "pupil-" + std::to_string(pupil); }

  private:
    void Fill() {
        const QString connection = QStringLiteral("progress-bench-fill");
        {
            QSqlDatabase database =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(path_);
            database.open();
            database.transaction();
            QSqlQuery answer(database);
            answer.prepare(QStringLiteral(
                "INSERT INTO answers (id, pupil_id, operation, first_number, second_number, "
                "missing, given, correct, milliseconds, answered_at, answered_day, level, "
                "answer_style) VALUES (?, ?, ?, ?, ?, 0, '1', ?, ?, ?, ?, 'medium', 'typed')"));
            QSqlQuery fact(database);
            fact.prepare(QStringLiteral(
                "INSERT OR REPLACE INTO facts (pupil_id, operation, first_number, second_number, "
                "missing, box, last_answered_day, last_promoted_day, times_right, times_wrong, "
                "last_answered_at) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"));
            std::mt19937 random(20261213);
            const std::int32_t today = LocalToday();
            const std::uint8_t operations[] = {kAddition, kSubtraction, kMultiplication, kDivision};
            for (int pupil = 0; pupil < kPupils; ++pupil) {
                const QString pupilId = QString::fromStdString(PupilId(pupil));
                for (int i = 0; i < kAnswersEach; ++i) {
                    const std::uint8_t operation = operations[random() % 4];
                    const int a = int(random() % 16);
                    const int b = int(random() % 13) + (operation == kDivision ? 1 : 0);
                    const std::int64_t first = operation == kDivision ? a * b : a;
                    const bool correct = random() % 4 != 0;
                    const std::int32_t day = today - std::int32_t(random() % kDaysSpread);
                    answer.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
                    answer.addBindValue(pupilId);
                    answer.addBindValue(OperationWord(operation));
                    answer.addBindValue(qlonglong(first));
                    answer.addBindValue(b);
                    answer.addBindValue(correct ? 1 : 0);
                    answer.addBindValue(int(500 + random() % 8000));
                    answer.addBindValue(NoonOf(day));
                    answer.addBindValue(day);
                    answer.exec();
                    fact.addBindValue(pupilId);
                    fact.addBindValue(OperationWord(operation));
                    fact.addBindValue(qlonglong(first));
                    fact.addBindValue(b);
                    fact.addBindValue(int(1 + random() % 5));
                    fact.addBindValue(day);
                    fact.addBindValue(day);
                    fact.addBindValue(int(random() % 20));
                    fact.addBindValue(int(random() % 5));
                    fact.addBindValue(NoonOf(day));
                    fact.exec();
                }
            }
            database.commit();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("pupils.sqlite"));
    std::unique_ptr<SqlitePupilRecord> record_;
};

LargeRecord& TheLargeRecord() {
    static LargeRecord record;
    return record;
}

void OpenClassTable(benchmark::State& state) {
    PupilRecord& record = TheLargeRecord().record();
    for (auto _ : state) {
        ProgressWindow window(record, {}, LocalToday());
        benchmark::DoNotOptimize(&window);
    }
    state.counters["target_ms"] = kTargetMilliseconds;
}

void OpenPupilGrids(benchmark::State& state) {
    PupilRecord& record = TheLargeRecord().record();
    for (auto _ : state) {
        ProgressWindow window(record, LargeRecord::PupilId(7), LocalToday());
        for (int operation = 1; operation < window.operations()->count(); ++operation) {
            window.operations()->setCurrentRow(operation);
        }
        benchmark::DoNotOptimize(&window);
    }
    state.counters["target_ms"] = kTargetMilliseconds;
}

// The first "Exercise" of a run, from the click to "Who is practising?" on screen with the
// class's names: the record opened, its class list read, its pages checked aside.
void ExerciseToWhoIsPractising(benchmark::State& state) {
    ProgramSeams seams;
    seams.pupilRecordPath = TheLargeRecord().path();
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(seams);
        program->show();
        auto* exercise = program->form1().control<QPushButton>(kExerciseButton);
        state.ResumeTiming();
        exercise->click();
        const WhoIsPractising* chooser = program->drillMode().whoIsPractising();
        state.PauseTiming();
        if (chooser == nullptr) {
            state.SkipWithError("\"Who is practising?\" did not open");
            break;
        }
        program.reset();  // waits for the check aside, untimed
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 100;
}

// The record opened and its class list read, the check of every page first or aside: the ratio
// of the two is what the check aside takes out of the pupil's way.
void OpenRecordAndReadPupils(benchmark::State& state) {
    const auto check = state.range(0) == 0 ? PageCheck::kAtOpen : PageCheck::kAside;
    state.SetLabel(check == PageCheck::kAtOpen ? "every page checked first"
                                               : "every page checked aside");
    for (auto _ : state) {
        std::optional<SqlitePupilRecord> record;
        record.emplace(TheLargeRecord().path(), KeepsOutbox::kNo, check);
        const bool opened = record->Pupils().size() == kPupils;
        state.PauseTiming();
        record.reset();  // waits for the check aside, untimed
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the record did not open");
            break;
        }
    }
}

}  // namespace

BENCHMARK(OpenClassTable)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPupilGrids)->Unit(benchmark::kMillisecond);
BENCHMARK(ExerciseToWhoIsPractising)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OpenRecordAndReadPupils)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    tallimo::bench::DrawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    TheLargeRecord();  // made once, before any timing
    return tallimo::bench::RunBenchmarks(argc, argv);
}
