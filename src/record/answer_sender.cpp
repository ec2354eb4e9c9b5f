// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/answer_sender.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <utility>

#include "record/record_rows.h"
#include "record/server_schema.h"

namespace tallimo {

namespace {

constexpr int kFirstPauseMs = 1000;
// Answers sent in one transaction: a class's worth of waiting answers goes in a few round trips.
constexpr int kBatch = 200;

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

AnswerSender::AnswerSender(QString outboxPath, SchoolServer server,
                           std::shared_ptr<ServerStatus> status)
    : outboxPath_(std::move(outboxPath)),
      server_(std::move(server)),
      status_(std::move(status)),
      machine_(QSysInfo::machineHostName()),
      retry_(new QTimer(this)) {
    retry_->setSingleShot(true);
    connect(retry_, &QTimer::timeout, this, &AnswerSender::SendWaiting);
}

AnswerSender::~AnswerSender() {
    CloseServer();
    CloseConnection(outbox_);
}

void AnswerSender::Wake() {
    if (!retry_->isActive()) {
        SendWaiting();
    }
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
    return outbox_.open();
}

bool AnswerSender::OpenServer() {
    const ServerReached reached = ReachSchoolServer(database_, server_.connection);
    if (reached.problem == ServerProblem::kNone) {
        return true;
    }
    Fail(reached.problem, reached.detail);
    return false;
}

void AnswerSender::CloseServer() {
    CloseConnection(database_);
}

void AnswerSender::Fail(const QSqlError& error) {
    Fail(ProblemOf(error), error.databaseText());
}

void AnswerSender::Fail(ServerProblem problem, const QString& detail) {
    status_->Set(problem, detail);
    CloseServer();
    TryAgainLater();
}

void AnswerSender::TryAgainLater() {
    pauseMs_ = pauseMs_ == 0 ? kFirstPauseMs : std::min(pauseMs_ * 2, kLongestPauseMs);
    retry_->start(pauseMs_);
}

void AnswerSender::SendWaiting() {
    if (!OpenOutbox()) {
        TryAgainLater();
        return;
    }
    if (!OpenServer()) {
        return;
    }
    for (;;) {
        QStringList ids;
        QList<QVariantList> rows;
        {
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
            pauseMs_ = 0;
            status_->Set(ServerProblem::kNone);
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
        status_->Set(ServerProblem::kNone);
        // On the server now: out of the outbox. Should this fail, the next round sends them
        // again, which changes nothing there.
        outbox_.transaction();
        QSqlQuery sent(outbox_);
        sent.prepare(QStringLiteral("DELETE FROM outbox WHERE answer_id = ?"));
        for (const QString& id : std::as_const(ids)) {
            sent.addBindValue(id);
            sent.exec();
        }
        if (!outbox_.commit()) {
            outbox_.rollback();
            TryAgainLater();
            return;
        }
    }
}

OutboxSending::OutboxSending(const QString& outboxPath, const SchoolServer& server,
                             std::shared_ptr<ServerStatus> status)
    : sender_(new AnswerSender(outboxPath, server, std::move(status))) {
    sender_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, sender_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("Tallimo outbox"));
    thread_.start(QThread::LowPriority);
    Wake();  // what an earlier run left behind
}

OutboxSending::~OutboxSending() {
    thread_.quit();
    thread_.wait();
}

void OutboxSending::Wake() {
    QMetaObject::invokeMethod(sender_, &AnswerSender::Wake, Qt::QueuedConnection);
}

}  // namespace tallimo
