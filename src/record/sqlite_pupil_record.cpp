// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/sqlite_pupil_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>

#include "record/answered_day.h"
#include "record/private_file.h"
#include "record/record_rows.h"
#include "record/record_schema.h"

namespace tallimo {

namespace {

// Checked in Open before anything else, so a machine without Qt's SQLite driver gets an unreadable
// record rather than a failed addDatabase.
const QString kDriver = QStringLiteral("QSQLITE");
// Long enough for another Tallimo on this machine to finish writing an answer; short enough that
// a file some other program holds does not freeze the drill for long.
const QString kBusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");

// Qt keeps its connections in one registry by name, so each record gets a name of its own and two
// records open at once never replace each other's connection. The counter is atomic so records
// made on different threads still get different numbers; the pre-increment makes the first name
// end in 1.
QString ConnectionNameForNewRecord() {
    static std::atomic<int> records{0};
    return QStringLiteral("tallimo-pupil-record-%1").arg(++records);
}

// The problem in the first four columns of the query's current row (operation, first number,
// second number, missing); nothing for an operation this program does not know.
std::optional<DrillProblem> ProblemOfRow(const QSqlQuery& query) {
    // Callers skip a row that yields nothing, so rows with an operation word this program cannot
    // read drop out of facts, medians and unsent answers instead of failing the whole read.
    const std::optional<std::uint8_t> operation = OperationFromWord(query.value(0).toString());
    if (!operation) {
        return std::nullopt;
    }
    DrillProblem problem;
    problem.operation = *operation;
    problem.first = query.value(1).toLongLong();
    problem.second = query.value(2).toLongLong();
    problem.missing = static_cast<std::uint8_t>(query.value(3).toInt());
    return problem;
}

// BEGIN IMMEDIATE: the write lock is taken at once, so two programs writing the same file wait
// for each other instead of failing half-way. Rolled back unless committed.
class WriteTransaction {
  public:
    // Holds its own copy of the connection handle. When BEGIN IMMEDIATE fails, for instance
    // because another program still holds the write lock after the 2000 ms busy timeout, begun()
    // is false and the caller gives up before writing anything.
    explicit WriteTransaction(const QSqlDatabase& database) : database_(database) {
        QSqlQuery begin(database_);
        begun_ = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // Every early return in the write methods passes through here, so their writes land all
    // together or not at all.
    ~WriteTransaction() {
        if (begun_ && !committed_) {
            QSqlQuery rollback(database_);
            rollback.exec(QStringLiteral("ROLLBACK"));
        }
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    // Without a begun transaction nothing is committed. When COMMIT itself fails, committed_ stays
    // false and the destructor rolls back.
    bool Commit() {
        QSqlQuery commit(database_);
        committed_ = begun_ && commit.exec(QStringLiteral("COMMIT"));
        return committed_;
    }

  private:
    QSqlDatabase database_;
    bool begun_ = false;
    bool committed_ = false;
};

}  // namespace

// An unreadable record keeps no connection open; the read methods check health_ and return empty
// results, and Writable refuses every write.
SqlitePupilRecord::SqlitePupilRecord(const QString& path, KeepsOutbox outbox, PageCheck check)
    : path_(path),
      outbox_(outbox),
      connectionName_(ConnectionNameForNewRecord()),
      pageCheck_(check) {
    health_ = Open();
    if (health_ == RecordHealth::kUnreadable) {
        CloseConnection();
    }
}

// An aside page check is waited for before this record's own connection is closed.
SqlitePupilRecord::~SqlitePupilRecord() {
    if (pagesChecked_.valid()) {
        pagesChecked_.wait();  // its connection goes with its thread
    }
    CloseConnection();
}

// On Linux GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share when that is unset. Open
// compares a record's folder with this one to decide whether to narrow it to the owner.
QString SqlitePupilRecord::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tallimo/pupils.sqlite");
}

// An unreadable record falls out of the switch. The damaged-file sentence is added only when some
// read or the page check reported damage, so a missing driver, for example, gets the first
// sentence alone.
std::string SqlitePupilRecord::problemText() const {
    switch (health_) {
        case RecordHealth::kWritable:
            return {};
        case RecordHealth::kReadOnly:
            return QCoreApplication::translate("PupilRecord",
                                               "The pupils' record was made by a newer version of "
                                               "Tallimo, so it is shown but nothing is recorded.")
                .toStdString();
        case RecordHealth::kUnreadable:
            break;
    }
    QString text = QCoreApplication::translate(
        "PupilRecord", "The pupils' record cannot be read, so nothing is recorded.");
    if (damaged_) {
        //: Follows "The pupils' record cannot be read, so nothing is recorded." when the file is
        //: damaged; %1 is the file's path.
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "PupilRecord",
                    "The file %1 is damaged. Keep it for a technician: once it is moved "
                    "elsewhere, Tallimo starts a new record there.")
                    .arg(QDir::toNativeSeparators(path_));
    }
    return text.toStdString();
}

// The steps run in order, and the first one that fails decides the health. A newer file returns
// kReadOnly still holding the read-only connection, so its pupils and facts can be read while
// every write is refused. Only a file of this version or older is reopened for writing,
// configured, upgraded and given its outbox.
RecordHealth SqlitePupilRecord::Open() {
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        return RecordHealth::kUnreadable;
    }
    const QFileInfo file(path_);
    // The user's standard folder holds every record of theirs: private even where an earlier
    // version or another program left it open to others. A folder a caller chose is theirs.
    if (file.absolutePath() == QFileInfo(DefaultPath()).absolutePath()) {
        NarrowFolderToOwner(file.absolutePath());
    }
    // A missing file is made first, private to its owner, because the read-only open that follows
    // cannot create it. A path naming a folder fails here.
    if (file.exists() ? !file.isFile() : !MakePrivateFileIfMissing(path_)) {
        return RecordHealth::kUnreadable;
    }
    // Read-only first: a file that turns out damaged or newer has then not been written at all.
    if (!OpenConnection(true)) {
        return RecordHealth::kUnreadable;
    }
    // This is the first read of the file, so a file that is damaged or not SQLite at all fails
    // here.
    const std::optional<int> version = ReadVersion();
    if (!version) {
        return RecordHealth::kUnreadable;
    }
    // Aside only where opening writes nothing: a sound file of this version, in WAL mode, with
    // no outbox to be made.
    const bool checkAside = pageCheck_ == PageCheck::kAside && *version == kRecordSchemaVersion &&
                            outbox_ == KeepsOutbox::kNo && InWalMode();
    if (!checkAside && !TakePageCheck(CheckEveryPage(database_))) {
        return RecordHealth::kUnreadable;
    }
    // The synchronous page check has already passed by this point, because checkAside is false for
    // any version but this one.
    if (*version > kRecordSchemaVersion) {
        return RecordHealth::kReadOnly;
    }
    // OpenConnection closes the read-only connection before it opens the writable one under the
    // same name.
    if (!OpenConnection(false) || !Configure()) {
        return RecordHealth::kUnreadable;
    }
    if (*version < kRecordSchemaVersion && !Upgrade(*version)) {
        return RecordHealth::kUnreadable;
    }
    if (outbox_ == KeepsOutbox::kYes && !MakeOutbox()) {
        return RecordHealth::kUnreadable;
    }
    if (checkAside) {
        pagesChecked_ = CheckEveryPageAside(path_);
    }
    return RecordHealth::kWritable;
}

// Closing first keeps addDatabase from meeting a connection of the same name. Both modes carry the
// busy timeout, and the read-only flag is joined to it with ';'.
bool SqlitePupilRecord::OpenConnection(bool readOnly) {
    CloseConnection();
    database_ = QSqlDatabase::addDatabase(kDriver, connectionName_);
    database_.setDatabaseName(path_);
    database_.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + kBusyTimeout
                                         : kBusyTimeout);
    return database_.open();
}

// The namespace qualifier calls the free function; left unqualified, the call would name this
// member and call itself.
void SqlitePupilRecord::CloseConnection() {
    tallimo::CloseConnection(database_);
}

// damaged_ is set only when ShowsDamage judges the error a sign of damage; other failures leave
// the record unreadable without that sentence. finish() frees the statement before the connection
// is closed and reopened.
std::optional<int> SqlitePupilRecord::ReadVersion() {
    QSqlQuery version(database_);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        damaged_ = ShowsDamage(version.lastError());
        return std::nullopt;
    }
    const int found = version.value(0).toInt();
    version.finish();
    return found;
}

// Any failure to read the mode counts as not WAL, and the page check then runs during opening
// rather than aside.
bool SqlitePupilRecord::InWalMode() {
    QSqlQuery mode(database_);
    return mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next() &&
           mode.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0;
}

// damaged_ never goes back to false once set. Any result but kSound fails; only kDamaged marks the
// file as damaged.
bool SqlitePupilRecord::TakePageCheck(PagesFound found) {
    damaged_ = damaged_ || found == PagesFound::kDamaged;
    return found == PagesFound::kSound;
}

// Each write calls this before its transaction. The first call collects the aside check and blocks
// until it ends; the future is then no longer valid, so the check is taken once. A failed check
// closes the connection, so this write and every later one are refused.
bool SqlitePupilRecord::Writable() {
    if (pagesChecked_.valid() && !TakePageCheck(pagesChecked_.get()) &&
        health_ != RecordHealth::kUnreadable) {
        health_ = RecordHealth::kUnreadable;
        CloseConnection();
    }
    return health_ == RecordHealth::kWritable;
}

// Setting journal_mode returns the mode actually in force, so a file that stays out of WAL is
// refused. secure_delete, foreign_keys and synchronous belong to the connection, not the file,
// which is why they are set on every writable open.
bool SqlitePupilRecord::Configure() {
    QSqlQuery pragma(database_);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !pragma.next() ||
        pragma.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        return false;
    }
    pragma.finish();
    // A removed pupil's rows are overwritten with zeros, not just unlinked. In WAL mode
    // synchronous NORMAL keeps every committed answer when the program is killed and the file
    // sound whatever happens; only a power cut may lose the answers since the last checkpoint, and
    // an answer is then not held up by a flush to the disk.
    return pragma.exec(QStringLiteral("PRAGMA secure_delete = ON")) &&
           pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON")) &&
           pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

// The write lock is taken before the version is read again, so two programs upgrading at once take
// turns. If another program changed the version meanwhile, the upgrade counts as done only when
// the file now has kRecordSchemaVersion; nothing is written then.
bool SqlitePupilRecord::Upgrade(int fromVersion) {
    WriteTransaction transaction(database_);
    if (!transaction.begun()) {
        return false;
    }
    // Another Tallimo may have upgraded the file since it was first looked at.
    std::optional<int> version;
    {
        QSqlQuery current(database_);
        if (!current.exec(QStringLiteral("PRAGMA user_version")) || !current.next()) {
            return false;
        }
        version = current.value(0).toInt();
    }
    if (*version != fromVersion) {
        return *version == kRecordSchemaVersion;
    }
    // Every step and the new user_version share one transaction: a statement that fails rolls back
    // the earlier steps too, and the file keeps its old version.
    for (int step = fromVersion; step < kRecordSchemaVersion; ++step) {
        for (const QString& statement : SchemaUpgradeFrom(step)) {
            QSqlQuery query(database_);
            if (!query.exec(statement)) {
                return false;
            }
        }
    }
    QSqlQuery setVersion(database_);
    return setVersion.exec(QStringLiteral("PRAGMA user_version = %1").arg(kRecordSchemaVersion)) &&
           transaction.Commit();
}

// Runs on every writable open of an outbox record, and its failure leaves the record unreadable.
bool SqlitePupilRecord::MakeOutbox() {
    // Outside the versioned tables: a file that has been an outbox still opens as a plain record.
    // Its rowid is the order the answers were given in, which is the order they are sent in.
    QSqlQuery make(database_);
    return make.exec(OutboxTable());
}

// Forward-only is set before prepare so rows are not kept once they are read. Damage makes the
// whole record unreadable and stops later use of it; any other error fails only this call.
bool SqlitePupilRecord::Prepare(QSqlQuery& query, const QString& statement) {
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        return true;
    }
    if (ShowsDamage(query.lastError())) {
        health_ = RecordHealth::kUnreadable;
        damaged_ = true;
    }
    return false;
}

bool SqlitePupilRecord::Run(QSqlQuery& query) {
    if (query.exec()) {
        return true;
    }
    if (ShowsDamage(query.lastError())) {
        health_ = RecordHealth::kUnreadable;
        damaged_ = true;
    }
    return false;
}

// A failure returns an empty list, just as a record with no pupils does.
std::vector<Pupil> SqlitePupilRecord::Pupils() {
    std::vector<Pupil> pupils;
    if (health_ == RecordHealth::kUnreadable) {
        return pupils;
    }
    QSqlQuery query(database_);
    if (!Prepare(query, QStringLiteral("SELECT id, name, class FROM pupils")) || !Run(query)) {
        return pupils;
    }
    while (query.next()) {
        pupils.push_back({Text(query.value(0)), Text(query.value(1)), Text(query.value(2))});
    }
    return pupils;
}

// Reading the pupils inside the caller's BEGIN IMMEDIATE transaction means no other program can
// add the same name between this check and the write. A failed read counts as the name being
// taken. exceptPupilId lets a pupil keep their own name when renamed.
bool SqlitePupilRecord::NameIsFree(const QString& name, const QString& exceptPupilId) {
    QSqlQuery query(database_);
    if (!Prepare(query, QStringLiteral("SELECT id, name FROM pupils")) || !Run(query)) {
        return false;
    }
    return NameIsFreeAmong(query, name, exceptPupilId);
}

// The id must not be empty and the name must not be blank. An empty class is stored as NULL.
bool SqlitePupilRecord::AddPupil(const Pupil& pupil) {
    const QString name = Text(pupil.name);
    if (pupil.id.empty() || name.trimmed().isEmpty() || !Writable()) {
        return false;
    }
    WriteTransaction transaction(database_);
    if (!transaction.begun() || !NameIsFree(name, {})) {
        return false;
    }
    QSqlQuery insert(database_);
    if (!Prepare(insert, QStringLiteral("INSERT INTO pupils (id, name, class) VALUES (?, ?, ?)"))) {
        return false;
    }
    insert.addBindValue(Text(pupil.id));
    insert.addBindValue(name);
    insert.addBindValue(pupil.schoolClass.empty() ? QVariant() : QVariant(Text(pupil.schoolClass)));
    return Run(insert) && transaction.Commit();
}

// An unknown id changes no row, so the count check returns false and the transaction rolls back.
bool SqlitePupilRecord::RenamePupil(const std::string& pupilId, const std::string& name) {
    const QString newName = Text(name);
    if (newName.trimmed().isEmpty() || !Writable()) {
        return false;
    }
    WriteTransaction transaction(database_);
    if (!transaction.begun() || !NameIsFree(newName, Text(pupilId))) {
        return false;
    }
    QSqlQuery update(database_);
    if (!Prepare(update, QStringLiteral("UPDATE pupils SET name = ? WHERE id = ?"))) {
        return false;
    }
    update.addBindValue(newName);
    update.addBindValue(Text(pupilId));
    return Run(update) && update.numRowsAffected() == 1 && transaction.Commit();
}

// Removing an id that is not there deletes nothing and still returns true.
bool SqlitePupilRecord::RemovePupil(const std::string& pupilId) {
    if (!Writable()) {
        return false;
    }
    {
        WriteTransaction transaction(database_);
        if (!transaction.begun()) {
            return false;
        }
        // Answers go before the pupil they belong to, within the same transaction.
        QStringList statements = {QStringLiteral("DELETE FROM answers WHERE pupil_id = ?"),
                                  QStringLiteral("DELETE FROM facts WHERE pupil_id = ?"),
                                  QStringLiteral("DELETE FROM pupils WHERE id = ?")};
        // The outbox rows come first because the subquery finds them through the answers, which
        // the next statement deletes.
        if (outbox_ == KeepsOutbox::kYes) {
            statements.prepend(
                QStringLiteral("DELETE FROM outbox WHERE answer_id IN (SELECT id FROM answers "
                               "WHERE pupil_id = ?)"));
        }
        for (const QString& statement : statements) {
            QSqlQuery remove(database_);
            if (!Prepare(remove, statement)) {
                return false;
            }
            remove.addBindValue(Text(pupilId));
            if (!Run(remove)) {
                return false;
            }
        }
        // The block ends the transaction before the checkpoint, which cannot run inside one.
        if (!transaction.Commit()) {
            return false;
        }
    }
    // The pages as they were before still sit in the WAL: copy the zeroed ones into the file and
    // empty the WAL. Where another program is reading just now this cannot finish; the last
    // connection to close checkpoints the WAL then.
    QSqlQuery checkpoint(database_);
    // Its result is ignored, so the removal returns true even when the checkpoint could not
    // finish.
    checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

// Refused before any write when either operation has no word or the day cannot be worked out from
// answeredAt. The answer, its outbox entry and the fact's new state are then committed together or
// not at all.
bool SqlitePupilRecord::RecordAnswer(const RecordedAnswer& answer, const FactState& after) {
    const QString operation = OperationWord(answer.problem.operation);
    const QString factOperation = OperationWord(after.problem.operation);
    const QString answeredAt = Text(answer.answeredAt);
    const std::optional<std::int32_t> day = AnsweredDay(answeredAt);
    if (operation.isEmpty() || factOperation.isEmpty() || !day || !Writable()) {
        return false;
    }
    WriteTransaction transaction(database_);
    if (!transaction.begun()) {
        return false;
    }
    const QString pupilId = Text(answer.pupilId);
    // The answer's UUID makes a second sending of the same answer change nothing.
    QSqlQuery insert(database_);
    if (!Prepare(insert, QStringLiteral(
                             "INSERT INTO answers (id, pupil_id, operation, first_number, "
                             "second_number, missing, given, correct, milliseconds, answered_at, "
                             "answered_day, level, answer_style) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                             "ON CONFLICT (id) DO NOTHING"))) {
        return false;
    }
    insert.addBindValue(Text(answer.id));
    insert.addBindValue(pupilId);
    insert.addBindValue(operation);
    insert.addBindValue(static_cast<qlonglong>(answer.problem.first));
    insert.addBindValue(static_cast<qlonglong>(answer.problem.second));
    insert.addBindValue(static_cast<int>(answer.problem.missing));
    insert.addBindValue(Text(answer.given));
    insert.addBindValue(answer.correct ? 1 : 0);
    insert.addBindValue(static_cast<qlonglong>(answer.milliseconds));
    insert.addBindValue(answeredAt);
    insert.addBindValue(*day);
    insert.addBindValue(Text(answer.level));
    insert.addBindValue(Text(answer.answerStyle));
    if (!Run(insert)) {
        return false;
    }
    // Queued in the same transaction as the answer, so an answer is never kept without its outbox
    // row. A second sending is ignored here as well.
    if (outbox_ == KeepsOutbox::kYes) {
        QSqlQuery queue(database_);
        if (!Prepare(queue, QStringLiteral("INSERT INTO outbox (answer_id) VALUES (?) "
                                           "ON CONFLICT (answer_id) DO NOTHING"))) {
            return false;
        }
        queue.addBindValue(Text(answer.id));
        if (!Run(queue)) {
            return false;
        }
    }
    // Keyed on the pupil and the problem. A first answer inserts the row and later ones replace
    // its schedule columns with after's values: the counts are taken as given, not added to here.
    QSqlQuery fact(database_);
    if (!Prepare(fact, QStringLiteral(
                           "INSERT INTO facts (pupil_id, operation, first_number, second_number, "
                           "missing, box, last_answered_day, last_promoted_day, times_right, "
                           "times_wrong, last_answered_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                           "ON CONFLICT (pupil_id, operation, first_number, second_number, "
                           "missing) DO UPDATE SET box = excluded.box, "
                           "last_answered_day = excluded.last_answered_day, "
                           "last_promoted_day = excluded.last_promoted_day, "
                           "times_right = excluded.times_right, "
                           "times_wrong = excluded.times_wrong, "
                           "last_answered_at = excluded.last_answered_at"))) {
        return false;
    }
    fact.addBindValue(pupilId);
    fact.addBindValue(factOperation);
    fact.addBindValue(static_cast<qlonglong>(after.problem.first));
    fact.addBindValue(static_cast<qlonglong>(after.problem.second));
    fact.addBindValue(static_cast<int>(after.problem.missing));
    fact.addBindValue(after.box);
    fact.addBindValue(after.lastAnsweredDay);
    fact.addBindValue(after.lastPromotedDay);
    fact.addBindValue(after.right);
    fact.addBindValue(after.wrong);
    fact.addBindValue(Text(after.lastAnsweredAt));
    return Run(fact) && transaction.Commit();
}

std::vector<FactState> SqlitePupilRecord::FactPlaces(const std::string& pupilId) {
    std::vector<FactState> facts;
    if (health_ == RecordHealth::kUnreadable) {
        return facts;
    }
    QSqlQuery query(database_);
    if (!Prepare(query,
                 QStringLiteral("SELECT operation, first_number, second_number, missing, box, "
                                "last_answered_day, last_promoted_day, times_right, times_wrong, "
                                "last_answered_at FROM facts WHERE pupil_id = ?"))) {
        return facts;
    }
    query.addBindValue(Text(pupilId));
    if (!Run(query)) {
        return facts;
    }
    while (query.next()) {
        const std::optional<DrillProblem> problem = ProblemOfRow(query);
        if (!problem) {
            continue;
        }
        FactState fact;
        fact.problem = *problem;
        fact.box = query.value(4).toInt();
        fact.lastAnsweredDay = query.value(5).toInt();
        fact.lastPromotedDay = query.value(6).toInt();
        fact.right = query.value(7).toInt();
        fact.wrong = query.value(8).toInt();
        fact.lastAnsweredAt = Text(query.value(9));
        facts.push_back(std::move(fact));
    }
    return facts;
}

// Each answer is read once and sorted to its fact through the key map. Answers to problems without
// a fact row are dropped. For example, answers to one fact in 1200, 900 and 3000 ms put {1200,
// 900, 3000} into that fact's list. When the answers cannot be read, the facts come back without
// medians.
std::vector<FactState> SqlitePupilRecord::Facts(const std::string& pupilId) {
    std::vector<FactState> facts = FactPlaces(pupilId);
    if (facts.empty()) {
        return facts;
    }
    std::map<ProblemKey, std::size_t> factOf;
    // When two facts share a key, emplace keeps the first one's index.
    for (std::size_t index = 0; index < facts.size(); ++index) {
        factOf.emplace(KeyOf(facts[index].problem), index);
    }

    // The median time of each problem, over every answer the pupil gave to it.
    std::vector<std::vector<std::int64_t>> times(facts.size());
    QSqlQuery answers(database_);
    if (!Prepare(answers, QStringLiteral("SELECT operation, first_number, second_number, missing, "
                                         "milliseconds FROM answers WHERE pupil_id = ?"))) {
        return facts;
    }
    answers.addBindValue(Text(pupilId));
    if (!Run(answers)) {
        return facts;
    }
    while (answers.next()) {
        const std::optional<DrillProblem> problem = ProblemOfRow(answers);
        if (!problem) {
            continue;
        }
        const auto found = factOf.find(KeyOf(*problem));
        if (found != factOf.end()) {
            times[found->second].push_back(answers.value(4).toLongLong());
        }
    }
    for (std::size_t index = 0; index < facts.size(); ++index) {
        facts[index].medianMilliseconds = MedianMilliseconds(std::move(times[index]));
    }
    return facts;
}

// answers and days count only from firstDay on, that day included; lastDay looks at every answer.
// With no answers at all, MAX gives NULL and lastDay keeps its default. When the first query fails
// at run time, the second still runs.
PupilRecord::Activity SqlitePupilRecord::ActivitySince(const std::string& pupilId,
                                                       std::int32_t firstDay) {
    Activity activity;
    if (health_ == RecordHealth::kUnreadable) {
        return activity;
    }
    QSqlQuery since(database_);
    if (!Prepare(since, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT answered_day) FROM answers "
                                       "WHERE pupil_id = ? AND answered_day >= ?"))) {
        return activity;
    }
    since.addBindValue(Text(pupilId));
    since.addBindValue(firstDay);
    if (Run(since) && since.next()) {
        activity.answers = since.value(0).toInt();
        activity.days = since.value(1).toInt();
    }
    QSqlQuery last(database_);
    if (!Prepare(last,
                 QStringLiteral("SELECT MAX(answered_day) FROM answers WHERE pupil_id = ?"))) {
        return activity;
    }
    last.addBindValue(Text(pupilId));
    if (Run(last) && last.next() && !last.value(0).isNull()) {
        activity.lastDay = last.value(0).toInt();
    }
    return activity;
}

// Only an outbox record has unsent answers; an empty pupilId asks for every pupil's. The first
// four columns follow ProblemOfRow's layout. Ordering by the outbox rowid returns the answers in
// the order they were queued.
std::vector<RecordedAnswer> SqlitePupilRecord::UnsentAnswers(const std::string& pupilId) {
    std::vector<RecordedAnswer> answers;
    if (health_ == RecordHealth::kUnreadable || outbox_ != KeepsOutbox::kYes) {
        return answers;
    }
    QSqlQuery query(database_);
    if (!Prepare(query,
                 QStringLiteral("SELECT a.operation, a.first_number, a.second_number, a.missing, "
                                "a.id, a.pupil_id, a.given, a.correct, a.milliseconds, "
                                "a.answered_at, a.level, a.answer_style "
                                "FROM outbox o JOIN answers a ON a.id = o.answer_id "
                                "WHERE ? = '' OR a.pupil_id = ? ORDER BY o.rowid"))) {
        return answers;
    }
    // The same id is bound twice because the statement uses it in both halves of its OR.
    query.addBindValue(Text(pupilId));
    query.addBindValue(Text(pupilId));
    if (!Run(query)) {
        return answers;
    }
    while (query.next()) {
        const std::optional<DrillProblem> problem = ProblemOfRow(query);
        if (!problem) {
            continue;
        }
        RecordedAnswer answer;
        answer.problem = *problem;
        answer.id = Text(query.value(4));
        answer.pupilId = Text(query.value(5));
        answer.given = Text(query.value(6));
        answer.correct = query.value(7).toInt() != 0;
        answer.milliseconds = query.value(8).toLongLong();
        answer.answeredAt = Text(query.value(9));
        answer.level = Text(query.value(10));
        answer.answerStyle = Text(query.value(11));
        answers.push_back(std::move(answer));
    }
    return answers;
}

}  // namespace tallimo
