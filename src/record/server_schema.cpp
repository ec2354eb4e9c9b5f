// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_schema.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <optional>
#include <thread>

namespace tallimo {

namespace {

// received_at is the server's own clock when the answer arrived: the order machines' answers
// reached the record, whatever their clocks say.
const QStringList kVersion1 = {
    QStringLiteral("CREATE TABLE tallimo_version (version integer NOT NULL)"),
    QStringLiteral("INSERT INTO tallimo_version (version) VALUES (0)"),
    QStringLiteral("CREATE TABLE pupils ("
                   " id uuid PRIMARY KEY,"
                   " name text NOT NULL,"
                   " class text)"),
    QStringLiteral("CREATE INDEX pupils_by_class ON pupils (class)"),
    QStringLiteral(
        "CREATE TABLE answers ("
        " id uuid PRIMARY KEY,"
        " pupil_id uuid NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
        " operation text NOT NULL"
        "  CHECK (operation IN ('addition', 'subtraction', 'multiplication', 'division')),"
        " first_number bigint NOT NULL,"
        " second_number bigint NOT NULL,"
        " missing smallint NOT NULL CHECK (missing IN (0, 1, 2)),"
        " given text NOT NULL,"
        " correct smallint NOT NULL CHECK (correct IN (0, 1)),"
        " milliseconds bigint NOT NULL,"
        " answered_at timestamptz NOT NULL,"
        " answered_day integer NOT NULL,"
        " level text NOT NULL,"
        " answer_style text NOT NULL,"
        " machine text NOT NULL,"
        " received_at timestamptz NOT NULL DEFAULT clock_timestamp())"),
    QStringLiteral("CREATE INDEX answers_by_pupil ON answers (pupil_id, answered_at)"),
    // The class table counts a pupil's answers a day from this index alone.
    QStringLiteral("CREATE INDEX answers_by_pupil_and_day ON answers (pupil_id, answered_day)"),
    QStringLiteral("CREATE INDEX answers_by_time ON answers (answered_at)"),
};

bool Exec(QSqlDatabase& database, const QString& statement, QSqlError* error) {
    QSqlQuery query(database);
    if (query.exec(statement)) {
        return true;
    }
    *error = query.lastError();
    return false;
}

// The version of the tables there (0: none yet); nothing when it cannot be read.
std::optional<int> TablesVersion(QSqlDatabase& database, QSqlError* error) {
    QSqlQuery found(database);
    if (!found.exec(QStringLiteral("SELECT to_regclass('tallimo_version') IS NOT NULL")) ||
        !found.next()) {
        *error = found.lastError();
        return std::nullopt;
    }
    if (!found.value(0).toBool()) {
        return 0;
    }
    QSqlQuery current(database);
    if (!current.exec(QStringLiteral("SELECT max(version) FROM tallimo_version")) ||
        !current.next()) {
        *error = current.lastError();
        return std::nullopt;
    }
    return current.value(0).toInt();
}

// Takes the server's session lock of the key, trying for a few seconds at most while another
// session holds it; a lock still held elsewhere then fails as lock_timeout does.
bool HoldSessionLock(QSqlDatabase& database, qlonglong key, QSqlError* error) {
    constexpr int kTries = 50;
    constexpr auto kBetweenTries = std::chrono::milliseconds(100);
    for (int tried = 0; tried < kTries; ++tried) {
        QSqlQuery lock(database);
        lock.prepare(QStringLiteral("SELECT pg_try_advisory_lock(?)"));
        lock.addBindValue(key);
        if (!lock.exec() || !lock.next()) {
            *error = lock.lastError();
            return false;
        }
        if (lock.value(0).toBool()) {
            return true;
        }
        std::this_thread::sleep_for(kBetweenTries);
    }
    *error = QSqlError(QStringLiteral("QPSQL: Unable to take the lock"),
                       QStringLiteral("the lock is held by another session"),
                       QSqlError::StatementError, QStringLiteral("55P03"));
    return false;
}

}  // namespace

QStringList ServerSchemaUpgradeFrom(int version) {
    switch (version) {
        case 0:
            return kVersion1;
        default:
            return {};
    }
}

bool TakeTransactionLock(QSqlDatabase& database, qlonglong key, QSqlError* error) {
    // Only until the transaction ends: the session's own setting is left as it was.
    if (!Exec(database, QStringLiteral("SET LOCAL lock_timeout = '5s'"), error)) {
        return false;
    }
    QSqlQuery lock(database);
    lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    lock.addBindValue(key);
    if (lock.exec()) {
        return true;
    }
    *error = lock.lastError();
    return false;
}

ServerSchemaState PrepareServerSchema(QSqlDatabase& database, QSqlError* error) {
    // Looked at first without the lock: tables of this version need nothing more.
    const std::optional<int> found = TablesVersion(database, error);
    if (!found) {
        return ServerSchemaState::kFailed;
    }
    if (*found == kServerSchemaVersion) {
        return ServerSchemaState::kReady;
    }
    if (*found > kServerSchemaVersion) {
        return ServerSchemaState::kNewer;
    }
    // The session's lock, taken before the transaction begins: a transaction begun after it
    // sees the tables another machine made meanwhile, which the server's cache of names, filled
    // by the look above, would hide from one begun before.
    if (!HoldSessionLock(database, kServerSchemaLock, error)) {
        return ServerSchemaState::kFailed;
    }
    const auto letGo = qScopeGuard([&database] {
        QSqlQuery unlock(database);
        unlock.prepare(QStringLiteral("SELECT pg_advisory_unlock(?)"));
        unlock.addBindValue(kServerSchemaLock);
        unlock.exec();
    });
    if (!database.transaction()) {
        *error = database.lastError();
        return ServerSchemaState::kFailed;
    }
    // Rolled back on every way out but the last.
    const auto fail = [&database]() {
        database.rollback();
        return ServerSchemaState::kFailed;
    };
    // Another machine may have done the work while this one waited for the lock.
    const std::optional<int> current = TablesVersion(database, error);
    if (!current) {
        return fail();
    }
    const int version = *current;
    if (version > kServerSchemaVersion) {
        database.rollback();
        return ServerSchemaState::kNewer;
    }
    for (int step = version; step < kServerSchemaVersion; ++step) {
        for (const QString& statement : ServerSchemaUpgradeFrom(step)) {
            if (!Exec(database, statement, error)) {
                return fail();
            }
        }
    }
    if (version < kServerSchemaVersion) {
        QSqlQuery setVersion(database);
        setVersion.prepare(QStringLiteral("UPDATE tallimo_version SET version = ?"));
        setVersion.addBindValue(kServerSchemaVersion);
        if (!setVersion.exec()) {
            *error = setVersion.lastError();
            return fail();
        }
    }
    if (!database.commit()) {
        *error = database.lastError();
        return fail();
    }
    return ServerSchemaState::kReady;
}

}  // namespace tallimo
