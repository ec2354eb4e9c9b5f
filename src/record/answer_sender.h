// SPDX-License-Identifier: GPL-3.0-or-later
// The thread that talks to the school's server for a machine, with connections of its own. It
// sends the answers waiting in the machine's outbox, oldest first, so the drill never waits for
// the network: an answer leaves the outbox (and the file) only once the server has committed it,
// and its UUID makes a second sending harmless. When the server cannot be used it tries again
// after a pause that doubles up to a minute, and at once when woken after that pause.
//
// It also runs what the record asks of the server (the class list, a pupil's answers), on the
// same connection, for a caller that waits only so long: a server that does not answer in time
// counts as away, and the window goes on with what this machine knows.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "record/school_server.h"
#include "record/server_problem.h"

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

// Work for the server, run on the sending thread with its open connection. It returns the error
// of the statement that failed (none when the server did its part, a name found taken included).
// It may still run after its caller stopped waiting, so it holds only values and shared results,
// never the caller's references.
using ServerWork = std::function<QSqlError(QSqlDatabase& server)>;

struct SenderState;

// Whether the outbox file is this program's to send from and to empty (a newer Tallimo's is not).
enum class SendsOutbox : bool { kNo, kYes };

// Owns the sending thread: started when made.
class OutboxSending {
  public:
    OutboxSending(const QString& outboxPath, const SchoolServer& server,
                  std::shared_ptr<ServerStatus> status, SendsOutbox sends = SendsOutbox::kYes);
    // Ends the thread within about a second, whatever the server does: a batch in hand gets a
    // moment to finish, then a statement still waiting is cut off, and a connection still being
    // made is left to fail on its own, without holding anything of the caller's. Answers not
    // sent stay in the outbox for the next start.
    ~OutboxSending();
    OutboxSending(const OutboxSending&) = delete;
    OutboxSending& operator=(const OutboxSending&) = delete;

    // Longest pause between two tries.
    static constexpr int kLongestPauseMs = 60'000;

    // Sends what is waiting, unless a pause after a failure is still running.
    void Wake();

    // Runs the work on the sending thread and waits for it at most the time given. True when it
    // ran and the server did its part in time; false when the server could not be used (the
    // status says why) or did not answer in time (the status then says it is away, and the
    // work's results are no longer looked at).
    bool Run(ServerWork work, std::chrono::milliseconds wait);

  private:
    std::shared_ptr<SenderState> state_;
    std::thread thread_;
};

}  // namespace tallimo
