// SPDX-License-Identifier: GPL-3.0-or-later
// Sends the answers waiting in a machine's outbox to the school's server, oldest first, on a
// thread of its own with connections of its own, so the drill never waits for the network. An
// answer leaves the outbox only once the server has committed it; its UUID makes a second sending
// harmless. When the server cannot be used the sender tries again after a pause that doubles up
// to a minute, and at once when woken after that pause.
#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <memory>
#include <mutex>

#include "record/school_server.h"
#include "record/server_problem.h"

class QTimer;

namespace tallimo {

// What the sender and the record last learned of the server, shared between their threads.
class ServerStatus {
  public:
    void Set(ServerProblem problem, const QString& detail = {});
    ServerProblem problem() const;
    // The teacher's sentence for the problem (empty when there is none).
    QString Text() const;

  private:
    mutable std::mutex mutex_;
    ServerProblem problem_ = ServerProblem::kNone;
    QString detail_;
};

// Lives on the sending thread.
class AnswerSender : public QObject {
    Q_OBJECT

  public:
    AnswerSender(QString outboxPath, SchoolServer server, std::shared_ptr<ServerStatus> status);
    ~AnswerSender() override;
    AnswerSender(const AnswerSender&) = delete;
    AnswerSender& operator=(const AnswerSender&) = delete;

    // Longest pause between two tries.
    static constexpr int kLongestPauseMs = 60'000;

  public slots:
    // Sends what is waiting, unless a pause after a failure is still running.
    void Wake();

  private:
    void SendWaiting();
    bool OpenOutbox();
    bool OpenServer();
    void CloseServer();
    // Notes the failure and sends again after the next pause.
    void Fail(ServerProblem problem, const QString& detail);
    void Fail(const QSqlError& error);
    // Sends again after a pause that doubles with each failure in a row.
    void TryAgainLater();

    QString outboxPath_;
    SchoolServer server_;
    std::shared_ptr<ServerStatus> status_;
    QString machine_;
    QSqlDatabase outbox_;
    QSqlDatabase database_;
    QTimer* retry_ = nullptr;
    int pauseMs_ = 0;
};

// Owns the sending thread: started when made, and on destruction it lets the sender finish the
// batch in hand (answers not sent stay in the outbox for the next start).
class OutboxSending {
  public:
    OutboxSending(const QString& outboxPath, const SchoolServer& server,
                  std::shared_ptr<ServerStatus> status);
    ~OutboxSending();
    OutboxSending(const OutboxSending&) = delete;
    OutboxSending& operator=(const OutboxSending&) = delete;

    void Wake();

  private:
    QThread thread_;
    AnswerSender* sender_;  // deleted on its own thread when that ends
};

}  // namespace tallimo
