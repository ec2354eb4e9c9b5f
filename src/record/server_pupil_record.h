// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record on a school's PostgreSQL server, shared by every classroom machine, with a
// SQLite file on this machine as its outbox and as the class list last read.
//
// An answer is committed to the outbox and the sender (answer_sender.h) is woken: the drill never
// waits for the network. The class list, additions, renames and removals go to the server; a
// pupil's schedule is worked out from every answer the server holds and those still waiting
// here, replayed in the order given, so every machine agrees. All of it is asked on the sender's
// thread, and the caller (the window) waits about a second at most: a server that does not
// answer in time counts as away. While the server cannot be used the record goes on with what
// this machine knows, and problemText() says why in a sentence a teacher can pass on; the record
// stays writable all the while.
#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "practice/pupil_record.h"
#include "practice/pupil_schedule.h"
#include "record/answer_sender.h"
#include "record/school_server.h"
#include "record/sqlite_pupil_record.h"

namespace tallimo {

class ServerPupilRecord : public PupilRecord {
  public:
    ServerPupilRecord(const QString& outboxPath, const SchoolServer& server, QuickEnough quick);
    ~ServerPupilRecord() override;
    ServerPupilRecord(const ServerPupilRecord&) = delete;
    ServerPupilRecord& operator=(const ServerPupilRecord&) = delete;

    // $XDG_DATA_HOME/Tallimo/school-outbox.sqlite: apart from the machine's own record, so a
    // machine that once kept its own pupils does not mix them into the school's.
    static QString DefaultOutboxPath();

    RecordHealth health() const override { return outbox_.health(); }
    // The outbox's own problem first; else why the server cannot be used (empty when it can).
    std::string problemText() const override;

    std::vector<Pupil> Pupils() override;
    bool AddPupil(const Pupil& pupil) override;
    bool RenamePupil(const std::string& pupilId, const std::string& name) override;
    bool RemovePupil(const std::string& pupilId) override;

    bool RecordAnswer(const RecordedAnswer& answer, const FactState& after) override;

    void SetQuickEnough(QuickEnough quick) override { quick_ = quick; }
    std::vector<FactState> Facts(const std::string& pupilId) override;
    Activity ActivitySince(const std::string& pupilId, std::int32_t firstDay) override;

    // How many answers wait in the outbox.
    std::size_t WaitingAnswers();

    // How long the window waits for the server before it counts as away.
    static constexpr std::chrono::milliseconds kServerWait{1000};

  private:
    // Runs the work on the server (the sender's thread), waiting for it kServerWait at most;
    // false (the status telling why) when the server cannot be used or did not answer in time.
    // Not tried while the sender finds the server away: it says when the server is back.
    bool OnServer(ServerWork work);
    // The class list as the server has it, written into the outbox file's list.
    void KeepAsLastRead(const std::vector<Pupil>& pupils);

    SchoolServer server_;
    QuickEnough quick_;
    SqlitePupilRecord outbox_;
    std::shared_ptr<ServerStatus> status_;
    std::unique_ptr<OutboxSending> sending_;
};

}  // namespace tallimo
