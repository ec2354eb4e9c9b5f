// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_schema.h"

#include <QSqlQuery>
#include <QVariant>

#include "record/server_fact_places.h"

namespace tallimo {

namespace {

// Any number of Tallimo's own, fixed: every machine asks for the same lock.
constexpr qlonglong kSchemaLock = 0x7461'6c6c'696d'6f31;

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

}  // namespace

QStringList ServerSchemaUpgradeFrom(int version) {
    switch (version) {
        case 0:
            return kVersion1;
        default:
            return {};
    }
}

ServerSchemaState PrepareServerSchema(QSqlDatabase& database, QSqlError* error) {
    if (!database.transaction()) {
        *error = database.lastError();
        return ServerSchemaState::kFailed;
    }
    // Rolled back on every way out but the last, which also lets the lock go.
    const auto fail = [&database]() {
        database.rollback();
        return ServerSchemaState::kFailed;
    };
    QSqlQuery lock(database);
    lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    lock.addBindValue(kSchemaLock);
    if (!lock.exec()) {
        *error = lock.lastError();
        return fail();
    }
    int version = 0;
    QSqlQuery found(database);
    if (!found.exec(QStringLiteral("SELECT to_regclass('tallimo_version') IS NOT NULL")) ||
        !found.next()) {
        *error = found.lastError();
        return fail();
    }
    if (found.value(0).toBool()) {
        QSqlQuery current(database);
        if (!current.exec(QStringLiteral("SELECT max(version) FROM tallimo_version")) ||
            !current.next()) {
            *error = current.lastError();
            return fail();
        }
        version = current.value(0).toInt();
    }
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
    // Beside the tables every machine writes, not part of their version: a machine of this
    // version that finds them missing makes them, and older machines never look at them.
    MakeFactPlaceTables(database);
    if (!database.commit()) {
        *error = database.lastError();
        return fail();
    }
    return ServerSchemaState::kReady;
}

}  // namespace tallimo
