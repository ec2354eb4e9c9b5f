// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record on a school's PostgreSQL server, against a real server of the tests' own
// (tests/support/postgres_cluster.sh): machines recording at once keep every answer once, a
// server that goes away or stops answering loses nothing and holds nobody up, a server that
// refuses says why, machines that start at the same moment make the tables once, and the outbox
// keeps only what waits. Skipped, saying why, where PostgreSQL's programs are missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "generation/drill_state.h"
#include "record/server_problem.h"
#include "record/server_pupil_record.h"
#include "record/server_schema.h"
#include "record/sqlite_pupil_record.h"
#include "record_test_answers.h"

// Texts in a failure message as text, not as their bytes.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tallimo {
namespace {

using testing::Answer;
using testing::Fact;
using testing::Problem;

// The cluster script's path, built from a source-folder macro given at build time.
const QString kClusterScript =
    QStringLiteral(TALLIMO_TEST_SOURCE_DIR "/support/postgres_cluster.sh");

// A fresh UUID without braces. Pupil and answer ids are made this way, so each one is distinct.
std::string NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

// Runs the cluster script; its standard output, or nothing when it failed.
std::optional<QString> Cluster(const QStringList& arguments) {
    // Allows the script two minutes. A timeout, a crash or a nonzero exit code gives nullopt. For
    // "start", the trimmed output is the administrator's connection string that the fixture keeps.
    QProcess script;
    script.start(QStringLiteral("bash"), QStringList{kClusterScript} + arguments);
    if (!script.waitForFinished(120'000) || script.exitStatus() != QProcess::NormalExit ||
        script.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

// Waits, keeping events moving, until the condition holds; false when it never did.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 90'000) {
    QElapsedTimer waited;
    waited.start();
    // The condition is checked before any wait, so one that already holds returns at once.
    // processEvents lets queued Qt work on this thread run between checks, which are 20 ms apart.
    while (!condition()) {
        if (waited.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

// How long a call took, in milliseconds.
qint64 MillisecondsFor(const std::function<void()>& call) {
    QElapsedTimer took;
    took.start();
    call();
    return took.elapsed();
}

// Runs the cluster script from any thread, without Qt.
void RunClusterScript(const char* command, const QString& folder) {
    // Uses std::system rather than QProcess so that FrozenServer's backstop thread can call it. A
    // nonzero shell status is an EXPECT failure, not a stop.
    const std::string line = "bash '" + kClusterScript.toStdString() + "' " + command + " '" +
                             folder.toStdString() + "'";
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
}

// The server's processes stopped where they stand (a pulled cable, as a machine sees it) until
// Thaw(), or at the latest after a minute: a program that waits on the server with no limit then
// comes back, to fail its time limits rather than hang the tests.
class FrozenServer {
  public:
    // Freezes the server at once. The backstop thread sleeps on the condition variable until
    // thawed_ is set or a minute passes, then calls Thaw. When the test has thawed already, that
    // call does nothing.
    explicit FrozenServer(QString folder) : folder_(std::move(folder)) {
        RunClusterScript("freeze", folder_);
        backstop_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait_for(lock, std::chrono::minutes(1), [this] { return thawed_; });
            lock.unlock();
            Thaw();
        });
    }
    // Thaw must come before join. It sets thawed_ and wakes the backstop, and joining first would
    // wait out the backstop's full minute.
    ~FrozenServer() {
        Thaw();
        backstop_.join();
    }
    FrozenServer(const FrozenServer&) = delete;
    FrozenServer& operator=(const FrozenServer&) = delete;

    // Both the test and the backstop take the mutex, and thawed_ makes "thaw" run once however
    // often Thaw is called. notify_all runs every time, so a waiting backstop wakes even after an
    // earlier thaw. The script runs with the lock held, so the backstop's check waits for it.
    void Thaw() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!thawed_) {
            RunClusterScript("thaw", folder_);
            thawed_ = true;
        }
        changed_.notify_all();
    }

  private:
    QString folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool thawed_ = false;
    std::thread backstop_;
};

// A connection of the test's own as the cluster's administrator, to look at what machines wrote
// or to set up roles.
class AdminConnection {
  public:
    // Qt keeps database connections by name. The static counter gives each AdminConnection its own
    // name, so two can be open at once. A failed open is an EXPECT, since a constructor cannot
    // ASSERT.
    explicit AdminConnection(const QString& connection) {
        static int connections = 0;
        name_ = QStringLiteral("admin-%1").arg(++connections);
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        database.setConnectOptions(connection);
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
    }
    // database(name_, false) looks the connection up without opening it. It is closed before
    // removeDatabase drops the name.
    ~AdminConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    AdminConnection(const AdminConnection&) = delete;
    AdminConnection& operator=(const AdminConnection&) = delete;

    // A failing statement is reported but does not end the test.
    void Run(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    // The first column of every row, as text.
    QStringList Column(const QString& statement) {
        // Values come in the order the query returns rows. A failed query gives an empty list.
        QSqlQuery query(QSqlDatabase::database(name_, false));
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        QStringList values;
        while (query.next()) {
            values << query.value(0).toString();
        }
        return values;
    }

  private:
    QString name_;
};

// One PostgreSQL cluster serves the whole suite, with a database of each test's own. Every test is
// skipped when the cluster could not be had.
class SchoolServerTest : public ::testing::Test {
  protected:
    // A skip reason set here makes SetUp skip each test. home_ and adminConnection_ are heap
    // pointers so that TearDownTestSuite decides when they go.
    static void SetUpTestSuite() {
        if (!Cluster({QStringLiteral("available")})) {
            skipReason_ = "PostgreSQL's server programs are not installed";
            return;
        }
        home_ = new QTemporaryDir();
        // The cluster belongs to an unprivileged user when the tests run as root, who must be
        // able to pass through this folder.
        ::chmod(QFile::encodeName(home_->path()).constData(), 0711);
        const std::optional<QString> connection =
            Cluster({QStringLiteral("start"), ClusterFolder()});
        if (!connection) {
            skipReason_ = "the tests' PostgreSQL cluster did not start";
            return;
        }
        adminConnection_ = new QString(*connection);
    }
    // The cluster is stopped before home_ is deleted, since deleting the temporary folder removes
    // the cluster's files. home_ is set even when "start" failed, so "stop" still runs then.
    static void TearDownTestSuite() {
        if (home_ != nullptr) {
            Cluster({QStringLiteral("stop"), ClusterFolder()});
        }
        delete adminConnection_;
        adminConnection_ = nullptr;
        delete home_;
        home_ = nullptr;
    }

    // The skip happens before anything else in the test runs.
    void SetUp() override {
        if (!skipReason_.empty()) {
            GTEST_SKIP() << skipReason_;
        }
        // folder_ is the test's own temporary folder, and it holds every machine's outbox.
        ASSERT_TRUE(folder_.isValid());
        // A database of each test's own.
        static int databases = 0;
        // A static counter gives the names school_1, school_2 and so on. The database is made over
        // an admin connection that closes when SetUp returns.
        database_ = QStringLiteral("school_%1").arg(++databases);
        AdminConnection admin(*adminConnection_);
        admin.Run(QStringLiteral("CREATE DATABASE %1").arg(database_));
    }

    static QString ClusterFolder() { return home_->path() + QStringLiteral("/cluster"); }

    // The test's database, as the administrator or as another role.
    QString Connection(const QString& more = {}) const {
        // The administrator's string must contain "dbname=tallimo", which is replaced by the
        // test's database. Any extra keyword=value text is appended after a space, as the refusal
        // test does to log in as another role.
        QString connection = *adminConnection_;
        connection.replace(QStringLiteral("dbname=tallimo"), QStringLiteral("dbname=") + database_);
        return more.isEmpty() ? connection : connection + QLatin1Char(' ') + more;
    }
    // Each machine name gets its own folder, so machines with different names never share an
    // outbox. A second record under the same name opens the same outbox.
    QString OutboxPath(const QString& machine) const {
        return folder_.path() + QLatin1Char('/') + machine + QStringLiteral("/outbox.sqlite");
    }
    // A machine is a ServerPupilRecord with its own outbox, the school's connection and class, and
    // "quick enough" set to six seconds. An empty connection means the test's database as the
    // administrator.
    std::unique_ptr<ServerPupilRecord> Machine(const QString& name, const QString& schoolClass = {},
                                               const QString& connection = {}) {
        return std::make_unique<ServerPupilRecord>(
            OutboxPath(name),
            SchoolServer{connection.isEmpty() ? Connection() : connection, schoolClass},
            QuickEnough::kSixSeconds);
    }

    // Static so that tests can call them through the fixture. The ASSERT ends only this helper,
    // not the calling test.
    static void HaltServer() { ASSERT_TRUE(Cluster({QStringLiteral("halt"), ClusterFolder()})); }
    static void StartServer() { ASSERT_TRUE(Cluster({QStringLiteral("start"), ClusterFolder()})); }

    // Static inline members are shared by every test of the suite. folder_ and database_ belong to
    // each test.
    static inline std::string skipReason_;
    static inline QTemporaryDir* home_ = nullptr;
    static inline QString* adminConnection_ = nullptr;
    QTemporaryDir folder_;
    QString database_;
};

// The index spreads over problems and times. Index 37 is 7 x 3, and index 61 is answered on day
// 20434 at minute 1. Every answer is right and takes 1200 ms.
RecordedAnswer NthAnswer(const std::string& pupilId, int index) {
    const DrillProblem problem = Problem(kMultiplication, index % 10, index / 10);
    // A minute apart, so the order given is the order of answered_at.
    RecordedAnswer answer =
        Answer(NewId(), pupilId, problem, true, 1200, 20433 + index / 60, index % 60);
    return answer;
}

// Two separate processes write 500 answers each for the same pupil at once. The writer's last
// argument, the tag, is what the test expects to find in each row's given column.
TEST_F(SchoolServerTest, TwoMachinesRecordingOnePupilAtOnceKeepEveryAnswerOnce) {
    const std::string pupilId = NewId();
    ASSERT_TRUE(Machine(QStringLiteral("teacher"))->AddPupil({pupilId, "Ana", "3B"}));

    std::vector<std::unique_ptr<QProcess>> machines;
    for (const QString& tag : {QStringLiteral("first"), QStringLiteral("second")}) {
        auto machine = std::make_unique<QProcess>();
        // The writer's standard error appears in the test's own output.
        machine->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        machine->start(QStringLiteral(TALLIMO_SERVER_RECORD_WRITER),
                       {OutboxPath(tag), Connection(), QString::fromStdString(pupilId),
                        QStringLiteral("500"), tag});
        machines.push_back(std::move(machine));
    }
    for (const auto& machine : machines) {
        ASSERT_TRUE(machine->waitForFinished(180'000));
        EXPECT_EQ(machine->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(machine->exitCode(), 0);
    }
    AdminConnection admin(Connection());
    // 1000 rows and 1000 distinct ids mean no answer was lost and none was stored twice.
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(*) FROM answers")),
              QStringList{QStringLiteral("1000")});
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(DISTINCT id) FROM answers")),
              QStringList{QStringLiteral("1000")});
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT given || ' ' || count(*) FROM answers "
                                          "GROUP BY given ORDER BY given")),
              (QStringList{QStringLiteral("first 500"), QStringLiteral("second 500")}));
}

TEST_F(SchoolServerTest, ServerStoppedMidDrillGetsEveryAnswerOnceInOrder) {
    const std::string pupilId = NewId();
    auto machine = Machine(QStringLiteral("classroom"));
    ASSERT_TRUE(machine->AddPupil({pupilId, "Ana", ""}));
    std::vector<std::string> given;
    // Records the answers from one index up to, not including, another. Each record call must
    // return within a second, and the id is noted in the order given.
    const auto give = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            const RecordedAnswer answer = NthAnswer(pupilId, index);
            QElapsedTimer took;
            took.start();
            ASSERT_TRUE(machine->RecordAnswer(answer, Fact(answer.problem, 3, 20433, 1, 0)));
            // The next problem shows at once, server or not.
            EXPECT_LT(took.elapsed(), 1000);
            given.push_back(answer.id);
        }
    };
    give(0, 30);
    // The first 30 must be on the server before it halts, so that the later count of waiting
    // answers is exact.
    ASSERT_TRUE(WaitUntil([&] { return machine->WaitingAnswers() == 0; }));

    HaltServer();
    give(30, 60);
    // The record learns that the server has gone while sending, so the test waits until the "away"
    // sentence shows.
    ASSERT_TRUE(WaitUntil([&] {
        return machine->problemText() == ServerProblemText(ServerProblem::kAway).toStdString();
    })) << machine->problemText();
    // Who is practising is still offered, as last read.
    ASSERT_EQ(machine->Pupils().size(), 1U);
    EXPECT_EQ(machine->Pupils().front().name, "Ana");
    give(60, 80);
    // 50 answers wait: those from 30 to 79, all given after the halt.
    EXPECT_EQ(machine->WaitingAnswers(), 50U);

    StartServer();
    ASSERT_TRUE(WaitUntil([&] { return machine->WaitingAnswers() == 0; }));
    // Once everything is sent, the problem text is empty again.
    EXPECT_EQ(machine->problemText(), "");
    AdminConnection admin(Connection());
    QStringList expected;
    for (const std::string& id : given) {
        expected << QString::fromStdString(id);
    }
    // The server's order of arrival matches the order given, so the outbox sends in order.
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT id FROM answers ORDER BY received_at")),
              expected);
}

// The pupil is added while the server is up, through the classroom outbox. The record opened after
// the halt uses that same outbox and still lists the pupil from what was last read.
TEST_F(SchoolServerTest, AnswersGivenWhileTheServerWasAwayAllRunAreSentAtTheNextStart) {
    const std::string pupilId = NewId();
    ASSERT_TRUE(Machine(QStringLiteral("classroom"))->AddPupil({pupilId, "Ana", ""}));
    HaltServer();
    {
        auto machine = Machine(QStringLiteral("classroom"));
        const std::vector<Pupil> lastRead = machine->Pupils();
        ASSERT_EQ(lastRead.size(), 1U);
        EXPECT_EQ(lastRead.front().id, pupilId);
        for (int index = 0; index < 20; ++index) {
            const RecordedAnswer answer = NthAnswer(pupilId, index);
            ASSERT_TRUE(machine->RecordAnswer(answer, Fact(answer.problem, 3, 20433, 1, 0)));
        }
        EXPECT_TRUE(WaitUntil([&] {
            return machine->problemText() == ServerProblemText(ServerProblem::kAway).toStdString();
        })) << machine->problemText();
        // The schedule goes on with what this machine knows.
        EXPECT_EQ(machine->Facts(pupilId).size(), 20U);
    }
    // The earlier record was destroyed with its answers still waiting. A new one on the same
    // outbox sends them once the server is back.
    StartServer();
    auto machine = Machine(QStringLiteral("classroom"));
    ASSERT_TRUE(WaitUntil([&] { return machine->WaitingAnswers() == 0; }));
    AdminConnection admin(Connection());
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(*) FROM answers")),
              QStringList{QStringLiteral("20")});
}

TEST_F(SchoolServerTest, AServerThatStopsAnsweringHoldsNobodyUpAndLosesNothing) {
    const std::string pupilId = NewId();
    auto classroom = Machine(QStringLiteral("classroom"));
    ASSERT_TRUE(classroom->AddPupil({pupilId, "Ana", ""}));
    int given = 0;
    // The shared counter "given" keeps every answer distinct across machines. An ASSERT inside the
    // timed lambda returns from that lambda only, while the EXPECT_LT still checks its time.
    const auto give = [&](ServerPupilRecord& machine, int answers) {
        for (int index = 0; index < answers; ++index, ++given) {
            const RecordedAnswer answer = NthAnswer(pupilId, given);
            EXPECT_LT(
                MillisecondsFor([&] {
                    ASSERT_TRUE(machine.RecordAnswer(answer, Fact(answer.problem, 3, 20433, 1, 0)));
                }),
                1000);
        }
    };
    give(*classroom, 5);
    ASSERT_TRUE(WaitUntil([&] { return classroom->WaitingAnswers() == 0; }));
    // A second machine whose run ends while the server answers nothing, its sender in the middle
    // of sending.
    auto library = Machine(QStringLiteral("library"));
    ASSERT_EQ(library->Pupils().size(), 1U);
    {
        // The library gives five answers while the server is frozen. Destroying it, with its
        // sender stuck mid-send, must take under two seconds.
        FrozenServer frozen(ClusterFolder());
        give(*library, 5);
        EXPECT_LT(MillisecondsFor([&] { library.reset(); }), 2000);
    }

    {
        FrozenServer frozen(ClusterFolder());
        const std::string away = ServerProblemText(ServerProblem::kAway).toStdString();
        // "Who is practising?" with the pupils as last read, and the pupil's schedule from what
        // the machine knows, each within about a second.
        std::vector<Pupil> pupils;
        // Under the second freeze every call the classroom machine makes must come back within two
        // seconds, using what it last read.
        EXPECT_LT(MillisecondsFor([&] { pupils = classroom->Pupils(); }), 2000);
        ASSERT_EQ(pupils.size(), 1U);
        EXPECT_EQ(pupils.front().name, "Ana");
        EXPECT_EQ(classroom->problemText(), away);
        EXPECT_LT(MillisecondsFor([&] { classroom->Facts(pupilId); }), 2000);
        EXPECT_LT(MillisecondsFor([&] { classroom->ActivitySince(pupilId, 20433); }), 2000);
        give(*classroom, 5);
        // A machine started while the server answers nothing, its run ended then too.
        EXPECT_LT(MillisecondsFor([&] {
                      auto started = Machine(QStringLiteral("started"));
                      EXPECT_TRUE(started->Pupils().empty());
                      EXPECT_EQ(started->problemText(), away);
                  }),
                  3000);
        // Five answers before the freezes, five from the library and five from the classroom under
        // the freeze.
        EXPECT_EQ(given, 15);

        // The thaw is called by hand so that the wait below can see the sending. The destructor's
        // Thaw then does nothing.
        frozen.Thaw();
        // The machine still running sends what waits once the server goes on.
        ASSERT_TRUE(WaitUntil([&] { return classroom->WaitingAnswers() == 0; }));
        EXPECT_EQ(classroom->problemText(), "");
    }
    // The one that ended sends its answers at its next start.
    library = Machine(QStringLiteral("library"));
    ASSERT_TRUE(WaitUntil([&] { return library->WaitingAnswers() == 0; }));
    AdminConnection admin(Connection());
    // All 15 distinct answers, from both machines, end up on the server.
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(DISTINCT id) FROM answers")),
              QStringList{QStringLiteral("15")});
}

TEST_F(SchoolServerTest, WithTheServerStoppedExerciseAsksAtOnceAndExitEndsTheProgram) {
    const std::string pupilId = NewId();
    ASSERT_TRUE(Machine(QStringLiteral("teacher"))->AddPupil({pupilId, "Ana", "3B"}));
    // A classroom machine whose school settings name the server.
    const QString home = folder_.path() + QStringLiteral("/home");
    const QString school = folder_.path() + QStringLiteral("/school");
    ASSERT_TRUE(QDir().mkpath(school + QStringLiteral("/Tallimo")));
    {
        QFile settings(school + QStringLiteral("/Tallimo/Tallimo.conf"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // The connection string is written quoted, as the school file expects.
        settings.write("[Pupils]\nServer=\"" + Connection().toUtf8() + "\"\nClass=3B\n");
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), school);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TALLIMO_SCHOOL_SERVER_DRILL_DRIVER), {QStringLiteral("Ana")});
    ASSERT_TRUE(program.waitForStarted(10'000));
    QByteArray said;
    // Waits for the line; false when it did not come within the time.
    const auto saysWithin = [&](const QByteArray& line, int milliseconds) {
        QElapsedTimer waited;
        waited.start();
        while (!said.contains(line + '\n')) {
            const qint64 left = milliseconds - waited.elapsed();
            if (left <= 0 || !program.waitForReadyRead(static_cast<int>(left))) {
                return said.contains(line + '\n');
            }
            said += program.readAllStandardOutput();
        }
        return true;
    };
    // After "practised", three answers have to reach the server before the freeze.
    ASSERT_TRUE(saysWithin("practised", 60'000)) << said.toStdString();
    said.clear();
    AdminConnection admin(Connection());
    ASSERT_TRUE(WaitUntil([&] {
        return admin.Column(QStringLiteral("SELECT count(*) FROM answers")) ==
               QStringList{QStringLiteral("3")};
    }));

    {
        FrozenServer frozen(ClusterFolder());
        // "go" makes the program go on while the server answers nothing. The chooser must show
        // within two seconds and "exit" within 90, and the program must then end within two more.
        program.write("go\n");
        EXPECT_TRUE(saysWithin("chooser", 2000)) << "\"Who is practising?\" not up in 2 s";
        ASSERT_TRUE(saysWithin("exit", 90'000)) << said.toStdString();
        const bool ended = program.waitForFinished(2000);
        EXPECT_TRUE(ended) << "still running 2 s after Exit";
        // If the program is still running, the server is thawed so that the program can finish and
        // is not left behind.
        if (!ended) {
            frozen.Thaw();
            program.waitForFinished(60'000);
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }
    // Nothing lost: the answers given while the server answered nothing go at the next start.
    auto nextStart = std::make_unique<ServerPupilRecord>(
        home + QStringLiteral("/data/Tallimo/school-outbox.sqlite"),
        SchoolServer{Connection(), QStringLiteral("3B")}, QuickEnough::kSixSeconds);
    ASSERT_TRUE(WaitUntil([&] { return nextStart->WaitingAnswers() == 0; }));
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(*) FROM answers")),
              QStringList{QStringLiteral("8")});
}

// Another connection takes the advisory lock kServerSchemaLock and holds it for up to a minute,
// until letGo is set. The main thread waits until "held" is true before starting the classroom
// machine.
TEST_F(SchoolServerTest, ALockHeldByAnotherSessionHoldsNoMachineUp) {
    const std::string pupilId = NewId();
    ASSERT_TRUE(Machine(QStringLiteral("teacher"))->AddPupil({pupilId, "Ana", ""}));
    // Another session holds the lock taken while the tables are made, and keeps it.
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool letGo = false;
    std::thread other([&] {
        const QString name = QStringLiteral("lock-holder");
        {
            // The connection is made and used only on this thread. It is removed only after its
            // QSqlDatabase handle has gone out of scope.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            database.setConnectOptions(Connection());
            EXPECT_TRUE(database.open());
            {
                QSqlQuery lock(database);
                lock.prepare(QStringLiteral("SELECT pg_advisory_lock(?)"));
                lock.addBindValue(kServerSchemaLock);
                EXPECT_TRUE(lock.exec()) << lock.lastError().text().toStdString();
            }
            std::unique_lock<std::mutex> hold(mutex);
            held = true;
            changed.notify_all();
            // While it waits, wait_for gives up the mutex, so the main thread can set letGo.
            changed.wait_for(hold, std::chrono::minutes(1), [&] { return letGo; });
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    {
        std::unique_lock<std::mutex> hold(mutex);
        changed.wait(hold, [&] { return held; });
    }
    auto classroom = Machine(QStringLiteral("classroom"));
    std::vector<Pupil> pupils;
    // With the lock held elsewhere, the pupil list still comes through within two seconds and no
    // problem is shown.
    EXPECT_LT(MillisecondsFor([&] { pupils = classroom->Pupils(); }), 2000);
    ASSERT_EQ(pupils.size(), 1U) << classroom->problemText();
    EXPECT_EQ(classroom->problemText(), "");
    {
        // letGo is set under the mutex before the notify, so the holder's check cannot miss it.
        const std::lock_guard<std::mutex> hold(mutex);
        letGo = true;
        changed.notify_all();
    }
    other.join();
}

TEST_F(SchoolServerTest, TheOutboxHoldsOnlyTheAnswersNotYetOnTheServer) {
    const std::string pupilId = NewId();
    ASSERT_TRUE(Machine(QStringLiteral("teacher"))->AddPupil({pupilId, "Ana", ""}));
    const QString outbox = OutboxPath(QStringLiteral("classroom"));
    // An outbox an older Tallimo kept: 5,000 answers sent long ago, and one still waiting.
    const RecordedAnswer waiting = NthAnswer(pupilId, 0);
    {
        // KeepsOutbox::kYes makes the SQLite record keep an outbox file, here holding one answer.
        SqlitePupilRecord older(outbox, KeepsOutbox::kYes);
        ASSERT_TRUE(older.AddPupil({pupilId, "Ana", ""}));
        ASSERT_TRUE(older.RecordAnswer(waiting, Fact(waiting.problem, 3, 20433, 1, 0)));
    }
    // Counts the rows in the outbox's answers table over a separate connection. It gives -1 when
    // the file cannot be counted.
    const auto answersInOutbox = [&outbox] {
        const QString name = QStringLiteral("outbox-look");
        int answers = -1;
        {
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            file.setDatabaseName(outbox);
            EXPECT_TRUE(file.open());
            QSqlQuery count(file);
            if (count.exec(QStringLiteral("SELECT count(*) FROM answers")) && count.next()) {
                answers = count.value(0).toInt();
            }
            file.close();
        }
        QSqlDatabase::removeDatabase(name);
        return answers;
    };
    {
        const QString name = QStringLiteral("older-outbox");
        {
            QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            file.setDatabaseName(outbox);
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(file.transaction());
            QSqlQuery sent(file);
            // The statement is prepared once and bound afresh for each of the 5000 rows with a new
            // id and the pupil's id. Every other column is fixed. One transaction holds them all.
            sent.prepare(QStringLiteral(
                "INSERT INTO answers (id, pupil_id, operation, first_number, second_number, "
                "missing, given, correct, milliseconds, answered_at, answered_day, level, "
                "answer_style) VALUES (?, ?, 'addition', 2, 3, 2, '5', 1, 1500, "
                "'2025-12-12T08:00:00Z', 20434, 'easy', 'choices')"));
            for (int index = 0; index < 5000; ++index) {
                sent.addBindValue(QString::fromStdString(NewId()));
                sent.addBindValue(QString::fromStdString(pupilId));
                ASSERT_TRUE(sent.exec()) << sent.lastError().text().toStdString();
            }
            ASSERT_TRUE(file.commit());
            file.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    ASSERT_EQ(answersInOutbox(), 5001);
    // The file's size before the machine opens it, kept to compare with afterwards.
    const qint64 olderSize = QFileInfo(outbox).size();

    {
        auto classroom = Machine(QStringLiteral("classroom"));
        // Opening a server machine on this outbox empties its answers table. Only the one waiting
        // answer reaches the server: the final count of 31 is that one plus the 30 given below.
        ASSERT_TRUE(WaitUntil([&] { return answersInOutbox() == 0; })) << answersInOutbox();
        for (int index = 1; index <= 30; ++index) {
            const RecordedAnswer answer = NthAnswer(pupilId, index);
            ASSERT_TRUE(classroom->RecordAnswer(answer, Fact(answer.problem, 3, 20433, 1, 0)));
        }
        ASSERT_TRUE(WaitUntil([&] { return answersInOutbox() == 0; })) << answersInOutbox();
        EXPECT_EQ(classroom->WaitingAnswers(), 0U);
        // The pupil's schedule is the server's: nothing of it was lost with the outbox's rows.
        EXPECT_EQ(classroom->Facts(pupilId).size(), 31U);
    }
    // The file itself has to shrink to under a quarter of its old size, not only its row count.
    EXPECT_LT(QFileInfo(outbox).size(), olderSize / 4);
    AdminConnection admin(Connection());
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(*) FROM answers")),
              QStringList{QStringLiteral("31")});
}

TEST_F(SchoolServerTest, AServerThatRefusesSaysWhyAndTheDrillGoesOnWithTheOutbox) {
    const std::string pupilId = NewId();
    ASSERT_TRUE(Machine(QStringLiteral("technician"))->AddPupil({pupilId, "Ana", ""}));
    {
        AdminConnection admin(Connection());
        // A role with rights on the three tables only, used as a classroom machine would use it.
        admin.Run(QStringLiteral("CREATE ROLE teacher_pc LOGIN PASSWORD 'right'"));
        admin.Run(
            QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON pupils, answers, "
                           "tallimo_version TO teacher_pc"));
    }
    const QString teacher = Connection(QStringLiteral("user=teacher_pc password=right"));
    // Each machine has read the class list once; then the server turns it away.
    const struct {
        const char* what;
        // breaking and mending are run by the administrator, and an empty one is skipped.
        // connection is what the machine uses once the server has been broken.
        QString breaking;  // run by the administrator
        QString mending;
        QString connection;
        ServerProblem problem;
    } kCases[] = {
        {"password changed", QStringLiteral("ALTER ROLE teacher_pc PASSWORD 'changed'"),
         QStringLiteral("ALTER ROLE teacher_pc PASSWORD 'right'"), teacher,
         ServerProblem::kPassword},
        {"rights taken away", QStringLiteral("REVOKE INSERT ON answers FROM teacher_pc"),
         QStringLiteral("GRANT INSERT ON answers TO teacher_pc"), teacher,
         ServerProblem::kNoRights},
        // The tables granted but not their schema: the role finds no schema it may use, and
        // would make its tables where there is none.
        {"schema not granted", QStringLiteral("REVOKE ALL ON SCHEMA public FROM PUBLIC"),
         QStringLiteral("GRANT USAGE ON SCHEMA public TO PUBLIC"), teacher,
         ServerProblem::kNoRights},
        {"unknown host",
         {},
         {},
         teacher + QStringLiteral(" host=no-such-school-server.invalid"),
         ServerProblem::kUnknownHost},
    };
    for (const auto& refusal : kCases) {
        SCOPED_TRACE(refusal.what);
        // Each case gets its own outbox name. It first reads the class list over the working
        // connection, so the broken machine has pupils from that last read.
        const QString machineName =
            QString::fromLatin1(refusal.what).replace(QLatin1Char(' '), '-');
        ASSERT_EQ(Machine(machineName, {}, teacher)->Pupils().size(), 1U);
        AdminConnection admin(Connection());
        if (!refusal.breaking.isEmpty()) {
            admin.Run(refusal.breaking);
        }
        {
            // Under the refusal the answer is still taken into the outbox. The sentence is checked
            // only at the start, since the driver's words may follow it. The record stays
            // writable, the answer waits, and the schedule knows it.
            auto machine = Machine(machineName, {}, refusal.connection);
            const RecordedAnswer answer = NthAnswer(pupilId, 0);
            EXPECT_TRUE(machine->RecordAnswer(answer, Fact(answer.problem, 3, 20433, 1, 0)));
            const QString sentence = ServerProblemText(refusal.problem);
            ASSERT_TRUE(WaitUntil([&] {
                return QString::fromStdString(machine->problemText()).startsWith(sentence);
            })) << machine->problemText();
            EXPECT_EQ(machine->health(), RecordHealth::kWritable);
            EXPECT_EQ(machine->WaitingAnswers(), 1U);
            ASSERT_EQ(machine->Pupils().size(), 1U);
            EXPECT_EQ(machine->Facts(pupilId).size(), 1U) << "the schedule knows the answer";
        }
        // No answer got through, and mending restores the role for the next case.
        EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(*) FROM answers")),
                  QStringList{QStringLiteral("0")});
        if (!refusal.mending.isEmpty()) {
            admin.Run(refusal.mending);
        }
    }
}

TEST_F(SchoolServerTest, MachinesStartingAtTheSameMomentMakeTheTablesOnce) {
    constexpr int kMachines = 6;
    std::vector<ServerSchemaState> states(kMachines, ServerSchemaState::kFailed);
    std::vector<std::string> errors(kMachines);
    std::vector<std::thread> machines;
    std::atomic<int> ready{0};
    for (int index = 0; index < kMachines; ++index) {
        // Each thread opens its own connection and counts itself ready. Once all six are open,
        // they call PrepareServerSchema together, and each must report kReady.
        machines.emplace_back([&, index] {
            QString name;
            {
                QSqlDatabase database = AddServerConnection(Connection());
                name = database.connectionName();
                if (database.open()) {
                    ++ready;
                    // A busy wait on the atomic counter makes the six start as nearly together as
                    // possible.
                    while (ready < kMachines) {
                        std::this_thread::yield();
                    }
                    QSqlError error;
                    states[index] = PrepareServerSchema(database, &error);
                    errors[index] = error.text().toStdString();
                }
                // The connection is closed even when it failed to open. Its name is removed after
                // the handle's scope ends.
                database.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    }
    for (std::thread& machine : machines) {
        machine.join();
    }
    for (int index = 0; index < kMachines; ++index) {
        EXPECT_EQ(states[index], ServerSchemaState::kReady) << errors[index];
    }
    AdminConnection admin(Connection());
    // One row, holding this build's version, shows the tables were made once.
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT version FROM tallimo_version")),
              QStringList{QString::number(kServerSchemaVersion)});
    // A newer Tallimo's tables are left alone.
    admin.Run(QStringLiteral("UPDATE tallimo_version SET version = version + 1"));
    auto machine = Machine(QStringLiteral("older"));
    EXPECT_TRUE(machine->Pupils().empty());
    EXPECT_EQ(machine->problemText(), ServerProblemText(ServerProblem::kNewerSchema).toStdString());
}

TEST_F(SchoolServerTest, EveryMachineSeesTheSameClassNamesAndSchedule) {
    auto first = Machine(QStringLiteral("first"), QStringLiteral("3B"));
    auto second = Machine(QStringLiteral("second"), QStringLiteral("3B"));
    // Names with quotes, a backslash, emoji, forty letters and text that looks like SQL must come
    // back unchanged.
    const std::vector<std::string> names = {"Zoë O'Brien", "Back\\slash \"quoted\"",
                                            "Ilona 🦊🚀", std::string(40, 'x'),
                                            "'; DROP TABLE pupils; --"};
    std::vector<std::string> ids;
    for (const std::string& name : names) {
        ids.push_back(NewId());
        ASSERT_TRUE(first->AddPupil({ids.back(), name, ""})) << name;
    }
    // The same name, differing only in case and in spaces around it, is refused in the same class,
    // even from the other machine.
    EXPECT_FALSE(second->AddPupil({NewId(), " zoë o'brien ", ""})) << "a name there already";
    // A pupil in class 4A does not appear in the 3B list.
    ASSERT_TRUE(Machine(QStringLiteral("other class"), QStringLiteral("4A"))
                    ->AddPupil({NewId(), "Other", ""}));
    std::vector<std::string> shown;
    for (const Pupil& pupil : second->Pupils()) {
        EXPECT_EQ(pupil.schoolClass, "3B");
        shown.push_back(pupil.name);
    }
    // Both lists are sorted before they are compared, since the order of Pupils is not checked.
    std::vector<std::string> sortedNames = names;
    std::sort(sortedNames.begin(), sortedNames.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, sortedNames);

    // The schedule on the second machine follows the first machine's answers.
    const DrillProblem problem = Problem(kMultiplication, 7, 8);
    const std::int32_t day = 20433;
    // The facts handed in do not decide the result; the server's own answers do. Right, then wrong
    // a minute later, then right the next day give box 2. Of 1200, 1200 and 2400 ms the median is
    // 1200.
    for (const auto& [correct, minute] : {std::pair{true, 0}, std::pair{false, 1}}) {
        const RecordedAnswer answer = Answer(NewId(), ids[0], problem, correct, 1200, day, minute);
        ASSERT_TRUE(first->RecordAnswer(answer, Fact(problem, correct ? 3 : 1, day, 1, 0)));
    }
    const RecordedAnswer later = Answer(NewId(), ids[0], problem, true, 2400, day + 1);
    ASSERT_TRUE(first->RecordAnswer(later, Fact(problem, 2, day + 1, 2, 1)));
    ASSERT_TRUE(WaitUntil([&] { return first->WaitingAnswers() == 0; }));
    const std::vector<FactState> facts = second->Facts(ids[0]);
    ASSERT_EQ(facts.size(), 1U);
    EXPECT_EQ(facts[0].box, 2);  // right, wrong (back to 1), right the next day (up to 2)
    EXPECT_EQ(facts[0].right, 2);
    EXPECT_EQ(facts[0].wrong, 1);
    EXPECT_EQ(facts[0].lastAnsweredDay, day + 1);
    EXPECT_EQ(facts[0].medianMilliseconds, 1200);
    // Three answers since the day, answered on two different days.
    const PupilRecord::Activity activity = second->ActivitySince(ids[0], day);
    EXPECT_EQ(activity.answers, 3);
    EXPECT_EQ(activity.days, 2);
    EXPECT_EQ(activity.lastDay, day + 1);

    // The schedule follows a change of "Quick enough" at once: a first right answer in 4.5 s is
    // quick enough at six seconds (box 3), slow at three (box 2).
    const DrillProblem slowly = Problem(kMultiplication, 6, 7);
    ASSERT_TRUE(first->RecordAnswer(Answer(NewId(), ids[0], slowly, true, 4500, day + 1, 5),
                                    Fact(slowly, 3, day + 1, 1, 0)));
    ASSERT_TRUE(WaitUntil([&] { return first->WaitingAnswers() == 0; }));
    // Changing "quick enough" on the second machine changes the box at its next Facts call, with
    // no new answer given.
    for (const auto& [quick, box] :
         {std::pair{QuickEnough::kSixSeconds, 3}, std::pair{QuickEnough::kThreeSeconds, 2}}) {
        second->SetQuickEnough(quick);
        const std::vector<FactState> met = second->Facts(ids[0]);
        const auto found = std::find_if(
            met.begin(), met.end(), [&](const FactState& fact) { return fact.problem == slowly; });
        ASSERT_NE(found, met.end());
        EXPECT_EQ(found->box, box);
    }

    // A pupil removed on one machine is gone from the server and from the other machine.
    ASSERT_TRUE(second->RemovePupil(ids[0]));
    EXPECT_EQ(first->Pupils().size(), names.size() - 1);
    AdminConnection admin(Connection());
    EXPECT_EQ(admin.Column(QStringLiteral("SELECT count(*) FROM answers")),
              QStringList{QStringLiteral("0")});
}

}  // namespace
}  // namespace tallimo

int main(int argc, char* argv[]) {
    // A QCoreApplication must exist before any test runs, for Qt's SQL drivers and for the
    // processEvents calls in WaitUntil.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
