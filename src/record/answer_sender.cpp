// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/answer_sender.h"

#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <thread>
#include <utility>

#include "record/record_rows.h"
#include "record/server_socket.h"

namespace tallimo {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstPauseMs = 1000;
// Answers sent in one transaction: a class's worth of waiting answers goes in a few round trips.
constexpr int kBatch = 200;
// At the end: the moment a batch in hand gets to finish, then the time a statement cut off gets
// to come back. Past both, a connection still being made is left to fail on its own.
constexpr auto kFinishing = std::chrono::milliseconds(300);
constexpr auto kCutOff = std::chrono::milliseconds(600);
// Sent answers an older Tallimo kept in the outbox, struck out this many at a time, so an answer
// recorded meanwhile waits only a moment for the file.
constexpr int kClearedAtOnce = 2000;
// Past this many struck out, the file is compacted once.
constexpr int kCompactAfter = 1000;

// An answer whose pupil has been removed on another machine is not sent: nothing of a removed
// pupil is kept, and the rest of the batch still goes.
const QString kSendAnswer = QStringLiteral(
    "INSERT INTO answers (id, pupil_id, operation, first_number, second_number, missing, given, "
    "correct, milliseconds, answered_at, answered_day, level, answer_style, machine) "
    "SELECT CAST(? AS uuid), p.id, CAST(? AS text), CAST(? AS bigint), CAST(? AS bigint), "
    "CAST(? AS smallint), CAST(? AS text), CAST(? AS smallint), CAST(? AS bigint), "
    "CAST(? AS timestamptz), CAST(? AS integer), CAST(? AS text), CAST(? AS text), "
    "CAST(? AS text) FROM pupils p WHERE p.id = CAST(? AS uuid) "
    "ON CONFLICT (id) DO NOTHING");

const QString kWaiting = QStringLiteral(
    "SELECT a.id, a.pupil_id, a.operation, a.first_number, a.second_number, a.missing, a.given, "
    "a.correct, a.milliseconds, a.answered_at, a.answered_day, a.level, a.answer_style "
    "FROM outbox o JOIN answers a ON a.id = o.answer_id ORDER BY o.rowid LIMIT ?");

// Work the record asked for, and how it went.
struct AskedWork {
    enum class State : std::uint8_t { kWaiting, kDone, kFailed, kDropped };

    explicit AskedWork(ServerWork work) : work(std::move(work)) {}

    ServerWork work;
    std::mutex mutex;
    std::condition_variable finished;
    State state = State::kWaiting;  // under mutex
};

}  // namespace

void ServerStatus::Set(ServerProblem problem, const QString& detail) {
    const std::lock_guard<std::mutex> lock(mutex_);
    problem_ = problem;
    detail_ = detail;
}

ServerProblem ServerStatus::problem() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return problem_;
}

QString ServerStatus::Text() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return ServerProblemText(problem_, detail_);
}

// What the sending thread and its owner share; the thread holds it too, so it may outlive the
// owner.
struct SenderState {
    explicit SenderState(std::shared_ptr<ServerStatus> status) : status(std::move(status)) {}

    const std::shared_ptr<ServerStatus> status;
    std::mutex mutex;
    std::condition_variable changed;
    // Under mutex:
    std::deque<std::shared_ptr<AskedWork>> asked;
    bool sendDue = true;  // what an earlier run left behind goes at the start
    Clock::time_point notBefore;
    bool ending = false;
    bool ended = false;
    ServerSocket socket;
};

namespace {

// Lives on the sending thread.
class AnswerSender {
  public:
    AnswerSender(QString outboxPath, SchoolServer server, SendsOutbox sends,
                 std::shared_ptr<SenderState> state)
        : outboxPath_(std::move(outboxPath)),
          server_(std::move(server)),
          sends_(sends),
          state_(std::move(state)),
          machine_(QSysInfo::machineHostName()) {}
    ~AnswerSender() {
        CloseServer();
        CloseConnection(outbox_);
    }
    AnswerSender(const AnswerSender&) = delete;
    AnswerSender& operator=(const AnswerSender&) = delete;

    // Sends and runs what is asked until the end is asked for.
    void Run();

  private:
    void RunAsked(AskedWork& asked);
    void SendWaiting();
    // Strikes out the answers an older Tallimo kept after sending them; false when it made way
    // for other work before it was done.
    bool ClearSent();
    bool OpenOutbox();
    bool OpenServer();
    void CloseServer();
    // Work the record asked for goes first: true (and what is left here taken up again after it)
    // when some waits, or when the end was asked for.
    bool MakeWayForAsked();
    // The server did its part: it is there, and what waits goes without a pause.
    void Answered();
    // Notes the failure and sends again after the next pause.
    void Fail(ServerProblem problem, const QString& detail);
    void Fail(const QSqlError& error);
    // Sends again after a pause that doubles with each failure in a row.
    void TryAgainLater();

    QString outboxPath_;
    SchoolServer server_;
    SendsOutbox sends_;
    std::shared_ptr<SenderState> state_;
    QString machine_;
    QSqlDatabase outbox_;
    QSqlDatabase database_;
    int pauseMs_ = 0;
    bool clearedSent_ = false;
    int clearedCount_ = 0;
};

void AnswerSender::Run() {
    for (;;) {
        std::shared_ptr<AskedWork> asked;
        {
            std::unique_lock<std::mutex> lock(state_->mutex);
            for (;;) {
                if (state_->ending) {
                    return;
                }
                if (!state_->asked.empty()) {
                    asked = std::move(state_->asked.front());
                    state_->asked.pop_front();
                    break;
                }
                if (state_->sendDue && Clock::now() >= state_->notBefore) {
                    state_->sendDue = false;
                    break;
                }
                if (state_->sendDue) {
                    state_->changed.wait_until(lock, state_->notBefore);
                } else {
                    state_->changed.wait(lock);
                }
            }
        }
        if (asked) {
            RunAsked(*asked);
        } else {
            SendWaiting();
        }
    }
}

void AnswerSender::RunAsked(AskedWork& asked) {
    {
        const std::lock_guard<std::mutex> lock(asked.mutex);
        if (asked.state == AskedWork::State::kDropped) {
            return;  // its caller stopped waiting before it began
        }
    }
    bool done = false;
    if (OpenServer()) {
        const QSqlError error = asked.work(database_);
        if (error.type() == QSqlError::NoError) {
            Answered();
            done = true;
        } else {
            Fail(error);
        }
    }
    const std::lock_guard<std::mutex> lock(asked.mutex);
    if (asked.state == AskedWork::State::kWaiting) {
        asked.state = done ? AskedWork::State::kDone : AskedWork::State::kFailed;
    }
    asked.finished.notify_all();
}

bool AnswerSender::MakeWayForAsked() {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->ending) {
        return true;
    }
    if (state_->asked.empty()) {
        return false;
    }
    state_->sendDue = true;
    return true;
}

bool AnswerSender::OpenOutbox() {
    if (outbox_.isOpen()) {
        return true;
    }
    static std::atomic<int> connections{0};
    outbox_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                        QStringLiteral("tallimo-outbox-%1").arg(++connections));
    outbox_.setDatabaseName(outboxPath_);
    outbox_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!outbox_.open()) {
        return false;
    }
    // A sent answer's row is overwritten, as a removed pupil's are.
    QSqlQuery pragma(outbox_);
    pragma.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    return true;
}

bool AnswerSender::OpenServer() {
    const ServerReached reached =
        ReachSchoolServer(database_, server_.connection, [this](const QSqlDatabase& opened) {
            const std::lock_guard<std::mutex> lock(state_->mutex);
            state_->socket.Hold(opened);
        });
    if (reached.problem == ServerProblem::kNone) {
        return true;
    }
    Fail(reached.problem, reached.detail);
    return false;
}

void AnswerSender::CloseServer() {
    {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        state_->socket.LetGo();
    }
    CloseConnection(database_);
}

void AnswerSender::Answered() {
    state_->status->Set(ServerProblem::kNone);
    if (pauseMs_ != 0) {
        pauseMs_ = 0;
        const std::lock_guard<std::mutex> lock(state_->mutex);
        state_->notBefore = Clock::now();
    }
}

void AnswerSender::Fail(const QSqlError& error) {
    Fail(ProblemOf(error), error.databaseText());
}

void AnswerSender::Fail(ServerProblem problem, const QString& detail) {
    state_->status->Set(problem, detail);
    CloseServer();
    TryAgainLater();
}

void AnswerSender::TryAgainLater() {
    pauseMs_ =
        pauseMs_ == 0 ? kFirstPauseMs : std::min(pauseMs_ * 2, OutboxSending::kLongestPauseMs);
    const std::lock_guard<std::mutex> lock(state_->mutex);
    state_->sendDue = true;
    state_->notBefore = Clock::now() + std::chrono::milliseconds(pauseMs_);
}

bool AnswerSender::ClearSent() {
    // Every answer not listed as waiting is on the server already (or its pupil was removed
    // there): an answer and its place in the list are committed together.
    for (;;) {
        if (MakeWayForAsked()) {
            return false;
        }
        QSqlQuery clear(outbox_);
        clear.prepare(
            QStringLiteral("DELETE FROM answers WHERE rowid IN (SELECT a.rowid FROM answers a "
                           "WHERE NOT EXISTS (SELECT 1 FROM outbox o WHERE o.answer_id = a.id) "
                           "LIMIT ?)"));
        clear.addBindValue(kClearedAtOnce);
        if (!clear.exec()) {
            clearedSent_ = true;  // tried again at the next start
            return true;
        }
        const int struck = clear.numRowsAffected();
        clearedCount_ += struck;
        if (struck < kClearedAtOnce) {
            break;
        }
    }
    clearedSent_ = true;
    if (clearedCount_ >= kCompactAfter) {
        QSqlQuery compact(outbox_);
        compact.exec(QStringLiteral("VACUUM"));
    }
    return true;
}

void AnswerSender::SendWaiting() {
    const bool sends = sends_ == SendsOutbox::kYes;
    if (sends && !OpenOutbox()) {
        TryAgainLater();
        return;
    }
    if (sends && !clearedSent_ && !ClearSent()) {
        return;
    }
    if (!OpenServer()) {
        return;
    }
    for (;;) {
        if (MakeWayForAsked()) {
            return;
        }
        QStringList ids;
        QList<QVariantList> rows;
        if (sends) {
            QSqlQuery waiting(outbox_);
            waiting.setForwardOnly(true);
            waiting.prepare(kWaiting);
            waiting.addBindValue(kBatch);
            if (!waiting.exec()) {
                TryAgainLater();
                return;
            }
            while (waiting.next()) {
                QVariantList row;
                for (int column = 0; column < 13; ++column) {
                    row << waiting.value(column);
                }
                ids << row.first().toString();
                rows << row;
            }
        }
        if (rows.isEmpty()) {
            // Nothing to send: a server said to be away is asked whether it is back.
            if (state_->status->problem() != ServerProblem::kNone) {
                QSqlQuery there(database_);
                if (!there.exec(QStringLiteral("SELECT 1"))) {
                    Fail(there.lastError());
                    return;
                }
            }
            Answered();
            return;
        }
        if (!database_.transaction()) {
            Fail(database_.lastError());
            return;
        }
        QSqlQuery send(database_);
        if (!send.prepare(kSendAnswer)) {
            Fail(send.lastError());
            return;
        }
        for (const QVariantList& row : std::as_const(rows)) {
            send.addBindValue(row.at(0));               // id
            send.addBindValue(row.at(2));               // operation
            send.addBindValue(row.at(3).toLongLong());  // first number
            send.addBindValue(row.at(4).toLongLong());  // second number
            send.addBindValue(row.at(5).toInt());       // missing
            send.addBindValue(row.at(6).toString());    // given
            send.addBindValue(row.at(7).toInt());       // correct
            send.addBindValue(row.at(8).toLongLong());  // milliseconds
            send.addBindValue(row.at(9).toString());    // answered at
            send.addBindValue(row.at(10).toInt());      // answered day
            send.addBindValue(row.at(11).toString());   // level
            send.addBindValue(row.at(12).toString());   // answer style
            send.addBindValue(machine_);
            send.addBindValue(row.at(1));  // pupil
            if (!send.exec()) {
                const QSqlError error = send.lastError();
                database_.rollback();
                Fail(error);
                return;
            }
        }
        if (!database_.commit()) {
            Fail(database_.lastError());
            return;
        }
        Answered();
        // On the server now: out of the outbox, the answer with its place in the list. Should
        // this fail, the next round sends them again, which changes nothing there.
        outbox_.transaction();
        QSqlQuery unlist(outbox_);
        unlist.prepare(QStringLiteral("DELETE FROM outbox WHERE answer_id = ?"));
        QSqlQuery forget(outbox_);
        forget.prepare(QStringLiteral("DELETE FROM answers WHERE id = ?"));
        for (const QString& id : std::as_const(ids)) {
            unlist.addBindValue(id);
            unlist.exec();
            forget.addBindValue(id);
            forget.exec();
        }
        if (!outbox_.commit()) {
            outbox_.rollback();
            TryAgainLater();
            return;
        }
    }
}

}  // namespace

OutboxSending::OutboxSending(const QString& outboxPath, const SchoolServer& server,
                             std::shared_ptr<ServerStatus> status, SendsOutbox sends)
    : state_(std::make_shared<SenderState>(std::move(status))) {
    // The thread holds what it uses: should it outlive this object (a connection to a silent
    // server still being made at the end), nothing of the owner's is touched.
    thread_ = std::thread([state = state_, outboxPath, server, sends] {
        {
            AnswerSender sender(outboxPath, server, sends, state);
            sender.Run();
        }
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->ended = true;
        state->changed.notify_all();
    });
}

OutboxSending::~OutboxSending() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->ending = true;
    state_->asked.clear();
    state_->changed.notify_all();
    const auto ended = [this] { return state_->ended; };
    if (!state_->changed.wait_for(lock, kFinishing, ended)) {
        state_->socket.Cut();
        state_->changed.wait_for(lock, kCutOff, ended);
    }
    const bool joinable = state_->ended;
    lock.unlock();
    if (joinable) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void OutboxSending::Wake() {
    {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        state_->sendDue = true;
    }
    state_->changed.notify_all();
}

bool OutboxSending::Run(ServerWork work, std::chrono::milliseconds wait) {
    const auto asked = std::make_shared<AskedWork>(std::move(work));
    {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        state_->asked.push_back(asked);
    }
    state_->changed.notify_all();
    {
        std::unique_lock<std::mutex> lock(asked->mutex);
        if (asked->finished.wait_for(
                lock, wait, [&asked] { return asked->state != AskedWork::State::kWaiting; })) {
            return asked->state == AskedWork::State::kDone;
        }
        asked->state = AskedWork::State::kDropped;
    }
    // No answer in time counts as away; the sender finds out when the server is back.
    state_->status->Set(ServerProblem::kAway);
    Wake();
    return false;
}

}  // namespace tallimo
