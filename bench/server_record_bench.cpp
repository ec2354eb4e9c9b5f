// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record on a school's PostgreSQL server on this machine (a cluster of the bench's
// own, tests/support/postgres_cluster.sh): an answer committed to the outbox (median), the time
// from an answer to its row on the server, 40 machines each giving an answer every 2 s, and the
// Progress window's class table (a class of 30 pupils with 10,000 answers each) and a pupil's
// grids (their facts).
//   tallimo_server_bench [--full]
// The 40 machines run for 30 s by default; --full runs them for 5 minutes. TALLIMO_BENCH_ANSWERS
// sets the number of answers loaded for the class table, 10,000 a pupil in classes of 30
// (300,000 by default, one class; 0 leaves it out).
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/progress_report.h"
#include "generation/drill_state.h"
#include "record/server_pupil_record.h"

namespace {

using namespace tallimo;
using Clock = std::chrono::steady_clock;

const QString kClusterScript =
    QStringLiteral(TALLIMO_SOURCE_DIR "/tests/support/postgres_cluster.sh");

// Runs the cluster script under bash with the given subcommand and waits up to 600,000 ms (ten
// minutes). It returns nullopt if the script does not finish in time or exits non-zero; otherwise
// it returns its trimmed standard output, which for "start" is the connection string every record
// and Watch below uses.
std::optional<QString> Cluster(const QStringList& arguments) {
    QProcess script;
    script.start(QStringLiteral("bash"), QStringList{kClusterScript} + arguments);
    if (!script.waitForFinished(600'000) || script.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

// A fresh random UUID without braces, used for pupil ids and answer ids alike; the server casts
// these strings to uuid.
std::string NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

std::string NowIso() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

// The index picks the problem: first = index % 10 and second = (index / 10) % 10, so index 37
// gives 7 x 3, and indices 0 to 99 cover each pair once before repeating. Every call draws a new
// id, so a repeated problem still makes a distinct row.
RecordedAnswer AnswerOf(const std::string& pupilId, int index) {
    RecordedAnswer answer;
    answer.id = NewId();
    answer.pupilId = pupilId;
    answer.problem.operation = kMultiplication;
    answer.problem.first = index % 10;
    answer.problem.second = (index / 10) % 10;
    answer.given = "42";
    answer.correct = true;
    answer.milliseconds = 1500;
    answer.answeredAt = NowIso();
    answer.level = "medium";
    answer.answerStyle = "typed";
    return answer;
}

// The fact state sent along with the answer has fixed values, box 3 and one right, so every answer
// writes the same shape of fact.
FactState FactOf(const RecordedAnswer& answer) {
    FactState fact;
    fact.problem = answer.problem;
    fact.box = 3;
    fact.right = 1;
    fact.lastAnsweredAt = answer.answeredAt;
    return fact;
}

// Sorts a copy and takes the value at floor(share x (n - 1)), with no interpolation. For 20
// values, share 0.5 gives index 9 (the lower median), 0.95 gives index 18 and 1.0 the largest. An
// empty list gives 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A connection of the bench's own, to watch the server and to load it.
class Watch {
  public:
    // Every Watch registers its connection under the one name "watch", so the functions below
    // create them one at a time, each destroyed when its function ends. A failed open is not
    // checked here; it shows up as failed queries.
    explicit Watch(const QString& connection) {
        database_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("watch"));
        database_.setConnectOptions(connection);
        database_.open();
    }
    // The handle is dropped before removeDatabase because Qt expects no QSqlDatabase copy of the
    // connection to remain when it is removed.
    ~Watch() {
        database_.close();
        database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("watch"));
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // A query that fails reads the same as a row not yet there, so callers polling on this simply
    // keep waiting.
    bool Holds(const std::string& answerId) {
        QSqlQuery query(database_);
        query.prepare(QStringLiteral("SELECT 1 FROM answers WHERE id = CAST(? AS uuid)"));
        query.addBindValue(QString::fromStdString(answerId));
        return query.exec() && query.next();
    }
    // Prints the server's error to stderr and returns false; the callers in this file do not check
    // the result.
    bool Run(const QString& statement) {
        QSqlQuery query(database_);
        if (!query.exec(statement)) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
        return true;
    }
    QSqlDatabase& database() { return database_; }

  private:
    QSqlDatabase database_;
};

// One machine with its own outbox file records 200 answers for one pupil. Commit time is measured
// around RecordAnswer alone. For every tenth answer (indices 0, 10, ..., 190: 20 samples) the
// server is polled every 0.5 ms until the row appears, timed from just before the answer was
// given.
void OutboxCommitAndArrival(const QString& folder, const QString& connection) {
    ServerPupilRecord machine(folder + QStringLiteral("/one/outbox.sqlite"), {connection, {}},
                              QuickEnough::kSixSeconds);
    const std::string pupilId = NewId();
    machine.AddPupil({pupilId, "Ana", ""});
    Watch watch(connection);
    std::vector<double> commits;
    std::vector<double> arrivals;
    for (int index = 0; index < 200; ++index) {
        const RecordedAnswer answer = AnswerOf(pupilId, index);
        const Clock::time_point given = Clock::now();
        machine.RecordAnswer(answer, FactOf(answer));
        commits.push_back(Milliseconds(Clock::now() - given));
        if (index % 10 == 0) {
            while (!watch.Holds(answer.id)) {
                QThread::usleep(500);
            }
            arrivals.push_back(Milliseconds(Clock::now() - given));
        }
    }
    std::printf("outbox commit, median of %zu: %.2f ms (goal < 5 ms)\n", commits.size(),
                Percentile(commits, 0.5));
    std::printf(
        "answer to its row on the server, median of %zu: %.1f ms, slowest %.1f ms "
        "(goal < 100 ms)\n",
        arrivals.size(), Percentile(arrivals, 0.5), Percentile(arrivals, 1.0));
}

// The class's single pupil is added by a teacher record in its own scope, so that record is gone
// before the 40 threads start. Each thread then opens its own record with its own outbox file. At
// 30 s each machine gives 15 answers (600 in all); with --full, 300 s gives 150 each (6,000 in
// all).
void FortyMachines(const QString& folder, const QString& connection, int seconds) {
    constexpr int kMachines = 40;
    const std::string pupilId = NewId();
    {
        ServerPupilRecord teacher(folder + QStringLiteral("/teacher/outbox.sqlite"),
                                  {connection, {}}, QuickEnough::kSixSeconds);
        if (!teacher.AddPupil({pupilId, "Class", ""})) {
            std::fprintf(stderr, "the class's pupil could not be added: %s\n",
                         teacher.problemText().c_str());
        }
    }
    // The mutex guards givenAt, which all 40 threads fill. It maps each answer id to the UTC
    // wall-clock time just before recording. Wall-clock time is used, not the steady clock,
    // because it is compared later with the server's received_at.
    std::mutex mutex;
    std::map<std::string, QDateTime> givenAt;
    std::vector<std::thread> machines;
    for (int machine = 0; machine < kMachines; ++machine) {
        // Everything is captured by reference except machine, which each thread takes by value as
        // its own index.
        machines.emplace_back([&, machine] {
            ServerPupilRecord record(
                folder + QStringLiteral("/machine-%1/outbox.sqlite").arg(machine), {connection, {}},
                QuickEnough::kSixSeconds);
            // The pupil is chosen from the class list, as in "Who is practising?".
            if (record.Pupils().empty()) {
                std::fprintf(stderr, "machine %d: no class list: %s\n", machine,
                             record.problemText().c_str());
            }
            // Spread over the first two seconds, as pupils do not all answer at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(machine * 2000 / kMachines));
            const Clock::time_point start = Clock::now();
            for (int index = 0; index < seconds / 2; ++index) {
                // Sleeping until start + 2k seconds keeps answer k on a fixed beat, however long
                // the previous RecordAnswer took.
                std::this_thread::sleep_until(start + std::chrono::seconds(2 * index));
                const RecordedAnswer answer = AnswerOf(pupilId, index);
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    givenAt.emplace(answer.id, QDateTime::currentDateTimeUtc());
                }
                if (!record.RecordAnswer(answer, FactOf(answer))) {
                    std::fprintf(stderr, "machine %d: an answer not recorded: %s\n", machine,
                                 record.problemText().c_str());
                }
            }
            // A thread ends only once its outbox is empty, so after the joins every answer the
            // thread gave has been sent before the server's rows are counted.
            while (record.WaitingAnswers() > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    for (std::thread& machine : machines) {
        machine.join();
    }
    // Runs after all threads have joined. received_at minus the recorded given time is the
    // latency; both clocks belong to this machine, since the cluster is local.
    Watch watch(connection);
    QSqlQuery rows(watch.database());
    rows.prepare(
        QStringLiteral("SELECT CAST(id AS text), received_at FROM answers "
                       "WHERE pupil_id = CAST(? AS uuid)"));
    rows.addBindValue(QString::fromStdString(pupilId));
    rows.exec();
    if (!rows.isActive()) {
        std::fprintf(stderr, "%s\n", qPrintable(rows.lastError().text()));
    }
    std::vector<double> latencies;
    int onServer = 0;
    // Every row of the pupil counts as on the server. Only rows whose id was recorded in givenAt
    // add a latency.
    while (rows.next()) {
        ++onServer;
        const auto found = givenAt.find(rows.value(0).toString().toStdString());
        if (found != givenAt.end()) {
            latencies.push_back(
                static_cast<double>(found->second.msecsTo(rows.value(1).toDateTime())));
        }
    }
    std::printf(
        "%d machines, an answer every 2 s for %d s: %zu given, %d on the server "
        "(distinct ids); answer to server p50 %.0f ms, p95 %.0f ms (goal < 1 s)\n",
        kMachines, seconds, givenAt.size(), onServer, Percentile(latencies, 0.5),
        Percentile(latencies, 0.95));
}

// The answers a class gives in a day, loaded by the server after every other answer: what the
// places kept on the server have not met yet when a teacher opens the class table.
void GiveADaysAnswers(Watch& watch, int pupils, int perPupil, int day) {
    // Inserts pupils x perPupil rows, n = 0 to pupils x perPupil - 1, with the pupil taken as n %
    // pupils. For example, 30 pupils and 40 a pupil give n = 0 to 1,199, with 40 rows each. The
    // pupil ids are derived from the same md5 expression as the loaded pupils, and %3 shifts both
    // answered_at and answered_day by the day.
    watch.Run(QStringLiteral(
                  "INSERT INTO answers (id, pupil_id, operation, first_number, second_number, "
                  "missing, given, correct, milliseconds, answered_at, answered_day, level, "
                  "answer_style, machine) SELECT gen_random_uuid(), "
                  "CAST(md5('pupil' || (n % %1)) AS uuid), 'multiplication', n % 10, "
                  "(n / 7) % 10, 0, '42', (n % 7 <> 0)::int, 1000 + n % 5000, "
                  "timestamptz '2026-11-01' + %3 * interval '1 day' + n * interval '1 second', "
                  "20758 + %3, 'medium', 'typed', 'pc-1' FROM generate_series(0, %2) AS n")
                  .arg(pupils)
                  .arg(pupils * perPupil - 1)
                  .arg(day));
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

// The number of pupils is answers / 10,000, at least 1. 300,000 gives 30 pupils, and 5,000 gives
// one pupil with 5,000 answers.
void ClassTableAndGrids(const QString& folder, const QString& connection, long answers) {
    constexpr int kAnswersAPupil = 10'000;
    constexpr int kClassSize = 30;
    const int pupils = static_cast<int>(std::max(1L, answers / kAnswersAPupil));
    {
        // The tables made as a machine makes them, then loaded by the server itself.
        ServerPupilRecord maker(folder + QStringLiteral("/maker/outbox.sqlite"), {connection, {}},
                                QuickEnough::kSixSeconds);
        // Asking a fresh record for its pupils makes the server's tables; the maker is destroyed
        // before the bulk load.
        maker.Pupils();
    }
    Watch watch(connection);
    QElapsedTimer loading;
    loading.start();
    // Pupil n gets a deterministic id and the class "class " + n / 30: pupils 0 to 29 form class 0
    // and 30 to 59 class 1.
    watch.Run(QStringLiteral("INSERT INTO pupils (id, name, class) SELECT "
                             "CAST(md5('pupil' || n) AS uuid), 'Pupil ' || n, 'class ' || (n / %1) "
                             "FROM generate_series(0, %2) AS n")
                  .arg(kClassSize)
                  .arg(pupils - 1));
    // Answer n goes to pupil n % pupils, 5 s after the previous one. At that spacing 17,280
    // answers fill a day, which is why answered_day advances by n / 17,280. Answers with n % 7 = 0
    // are wrong (six in seven right), and the machines cycle through 40 names.
    watch.Run(
        QStringLiteral("INSERT INTO answers (id, pupil_id, operation, first_number, second_number, "
                       "missing, given, correct, milliseconds, answered_at, answered_day, level, "
                       "answer_style, machine) SELECT "
                       "CAST(md5('answer' || n) AS uuid), CAST(md5('pupil' || (n % %1)) AS uuid), "
                       "'multiplication', n % 10, (n / 10) % 10, 0, '42', (n % 7 <> 0)::int, "
                       "1000 + n % 5000, timestamptz '2026-09-01' + n * interval '5 seconds', "
                       "20697 + n / 17280, 'medium', 'typed', 'pc-' || (n % 40) "
                       "FROM generate_series(0, %2) AS n")
            .arg(pupils)
            .arg(answers - 1));
    // Refreshes the planner's statistics after the bulk load, so the timed queries are planned for
    // the loaded sizes.
    watch.Run(QStringLiteral("VACUUM ANALYZE answers"));
    std::printf("loaded %ld answers of %d pupils in %.0f s\n", answers, pupils,
                static_cast<double>(loading.elapsed()) / 1000.0);

    // This record's connection names "class 0", and the size of its pupil list is what the results
    // report as the class size.
    ServerPupilRecord machine(folder + QStringLiteral("/classroom/outbox.sqlite"),
                              {connection, QStringLiteral("class 0")}, QuickEnough::kSixSeconds);
    const int classSize = static_cast<int>(machine.Pupils().size());
    // What the Progress window does on the window's thread: the class list, then the table.
    const auto openClassTable = [&machine] {
        QElapsedTimer took;
        took.start();
        ProgressReport report(machine, {}, 20760, 1);
        report.classRows();
        return static_cast<double>(took.nsecsElapsed()) / 1e6;
    };
    // The first opening is timed once and kept out of the median of the five that follow.
    const double firstOpening = openClassTable();
    std::vector<double> tables;
    for (int run = 0; run < 5; ++run) {
        tables.push_back(openClassTable());
    }
    std::vector<double> afterADay;
    // Each of five days adds 40 answers a pupil directly on the server, then the class table is
    // opened again.
    for (int day = 0; day < 5; ++day) {
        GiveADaysAnswers(watch, pupils, 40, day);
        afterADay.push_back(openClassTable());
    }
    // Pupil by pupil, replaying every answer, as the class table did without places kept.
    std::vector<double> replaying;
    // For each listed pupil, its facts and its activity since day 20757 are fetched in turn; three
    // runs are timed whole.
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer took;
        took.start();
        for (const Pupil& pupil : machine.Pupils()) {
            machine.Facts(pupil.id);
            machine.ActivitySince(pupil.id, 20757);
        }
        replaying.push_back(static_cast<double>(took.nsecsElapsed()) / 1e6);
    }
    std::vector<double> grids;
    const std::vector<Pupil> listed = machine.Pupils();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer took;
        took.start();
        // Cycles through the listed pupils: with 30 pupils, runs 0 to 4 time pupils 0 to 4; with
        // one pupil, the same pupil five times.
        machine.Facts(listed.at(static_cast<std::size_t>(run) % listed.size()).id);
        grids.push_back(static_cast<double>(took.nsecsElapsed()) / 1e6);
    }
    std::printf(
        "class table of %d pupils, %d answers each, from the places kept, median of 5: "
        "%.0f ms (goal < 300 ms)\n",
        classSize, kAnswersAPupil, Median(tables));
    std::printf(
        "the same after a day's 40 new answers a pupil, median of 5 days: %.0f ms "
        "(goal < 300 ms)\n",
        Median(afterADay));
    std::printf("the first opening, with no places kept yet (once): %.0f ms\n", firstOpening);
    // The 0.001 floor keeps the ratio finite when the median table time rounds to zero.
    std::printf(
        "pupil by pupil, replaying every answer, median of 3: %.0f ms (%.0f times the "
        "places kept)\n",
        Median(replaying), Median(replaying) / std::max(Median(tables), 0.001));
    std::printf("a pupil's grids (facts from %d answers), median of 5: %.0f ms (goal < 300 ms)\n",
                kAnswersAPupil, Median(grids));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const bool full = application.arguments().contains(QStringLiteral("--full"));
    // Without PostgreSQL's server programs the bench prints that it was skipped and exits 0
    // instead of failing.
    if (!Cluster({QStringLiteral("available")})) {
        std::puts("skipped: PostgreSQL's server programs are not installed");
        return 0;
    }
    QTemporaryDir home;
    ::chmod(QFile::encodeName(home.path()).constData(), 0711);
    const QString clusterFolder = home.path() + QStringLiteral("/cluster");
    const std::optional<QString> connection = Cluster({QStringLiteral("start"), clusterFolder});
    if (!connection) {
        std::puts("the bench's PostgreSQL cluster did not start");
        return 1;
    }
    bool loaded = false;
    // An unset or non-numeric TALLIMO_BENCH_ANSWERS leaves loaded false, and 300,000 is used. A
    // value of 0 or below skips the class table.
    const long answers = qEnvironmentVariable("TALLIMO_BENCH_ANSWERS").toLong(&loaded);
    OutboxCommitAndArrival(home.path(), *connection);
    FortyMachines(home.path(), *connection, full ? 300 : 30);
    if (!loaded || answers > 0) {
        ClassTableAndGrids(home.path(), *connection, loaded ? answers : 300'000);
    }
    // Stops the cluster before the temporary folder holding it is removed with home.
    Cluster({QStringLiteral("stop"), clusterFolder});
    return 0;
}
