// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record in one SQLite file on this machine, through Qt Sql's QSQLITE driver: the
// class list, every answer and each problem's place in a pupil's schedule (record_schema.h).
//
// The file is private (0600 in a 0700 folder), in WAL mode with secure_delete and foreign keys
// on, its version in PRAGMA user_version. A new file's tables, and an older file's upgrade, are
// made in one transaction. The file is looked at read-only first, so that a file that cannot be
// used is never written: a newer version than this program knows is shown read-only; a damaged,
// unreadable or locked file, or a missing driver, leaves the record unreadable and the file as it
// was, byte for byte. Every value reaches SQLite bound to a prepared statement.
//
// As the outbox of a school's server (KeepsOutbox::kYes) the file also lists, in an outbox table,
// every answer not yet sent: an answer and its place in the list are committed together, and
// the list goes with a removed pupil. The sender (answer_sender.h) strikes an answer out of both
// once the server has it, so the file holds only what waits.
//
// Every page is checked before the first write. Opened for the drill (PageCheck::kAside), a
// sound file of this version is checked on a thread of its own while the window goes on, and the
// first write waits for the check; a file to be upgraded or made WAL is checked at once.
//
// One instance is one connection, used from the thread that made it.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <future>
#include <optional>

#include "practice/pupil_record.h"
#include "record/page_check.h"

class QSqlQuery;

namespace tallimo {

enum class KeepsOutbox : bool { kNo, kYes };
// When every page is checked: while the file is opened, or aside until the first write.
enum class PageCheck : bool { kAtOpen, kAside };

class SqlitePupilRecord : public PupilRecord {
  public:
    // Opens the record at the path, making the file (and its folder) when there is none.
    explicit SqlitePupilRecord(const QString& path, KeepsOutbox outbox = KeepsOutbox::kNo,
                               PageCheck check = PageCheck::kAtOpen);
    ~SqlitePupilRecord() override;
    SqlitePupilRecord(const SqlitePupilRecord&) = delete;
    SqlitePupilRecord& operator=(const SqlitePupilRecord&) = delete;

    // $XDG_DATA_HOME/Tallimo/pupils.sqlite (~/.local/share/Tallimo/pupils.sqlite).
    static QString DefaultPath();

    RecordHealth health() const override { return health_; }
    std::string problemText() const override;

    std::vector<Pupil> Pupils() override;
    bool AddPupil(const Pupil& pupil) override;
    bool RenamePupil(const std::string& pupilId, const std::string& name) override;
    bool RemovePupil(const std::string& pupilId) override;

    bool RecordAnswer(const RecordedAnswer& answer, const FactState& after) override;

    std::vector<FactState> Facts(const std::string& pupilId) override;
    std::vector<FactState> FactPlaces(const std::string& pupilId) override;
    Activity ActivitySince(const std::string& pupilId, std::int32_t firstDay) override;

    // The answers in the outbox, oldest first: of the pupil, or of every pupil for an empty id.
    std::vector<RecordedAnswer> UnsentAnswers(const std::string& pupilId);

  private:
    // The health the file gives, opening the connection as that health allows.
    RecordHealth Open();
    bool OpenConnection(bool readOnly);
    bool Configure();
    bool Upgrade(int fromVersion);
    bool MakeOutbox();
    std::optional<int> ReadVersion();
    // Whether the file is in WAL mode already (opening it so writes nothing).
    bool InWalMode();
    // Notes what a check of every page found; false unless the pages are sound.
    bool TakePageCheck(PagesFound found);
    // Waits for a check still running aside; true when the record may be written.
    bool Writable();

    // A query on this connection, prepared; false (and nothing run) when it cannot be.
    bool Prepare(QSqlQuery& query, const QString& statement);
    // Runs the query; a failure that shows the file damaged makes the record unreadable.
    bool Run(QSqlQuery& query);
    // True when no other pupil has the name (trimmed and ignoring case).
    bool NameIsFree(const QString& name, const QString& exceptPupilId);

    void CloseConnection();

    QString path_;
    KeepsOutbox outbox_ = KeepsOutbox::kNo;
    QString connectionName_;
    QSqlDatabase database_;
    RecordHealth health_ = RecordHealth::kUnreadable;
    PageCheck pageCheck_ = PageCheck::kAtOpen;
    std::future<PagesFound> pagesChecked_;  // valid while a check runs aside
    bool damaged_ = false;                  // SQLite found the file no sound database
};

}  // namespace tallimo
