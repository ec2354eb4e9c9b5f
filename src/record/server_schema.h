// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of a school's record on its PostgreSQL server: the pupils and every answer, as in the
// SQLite record (the README describes them), with the class of each pupil and the machine each
// answer was given on. They live in the first schema of the role's search path (the schema the
// technician made for Tallimo), their version in a one-row table beside them.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <cstdint>

namespace tallimo {

constexpr int kServerSchemaVersion = 1;

// The key of the server's advisory lock held while the tables are made or upgraded: any number
// of Tallimo's own, fixed, so every machine asks for the same lock.
constexpr qlonglong kServerSchemaLock = 0x7461'6c6c'696d'6f31;

// The statements that take the tables of the version given to the next one (0: none yet).
QStringList ServerSchemaUpgradeFrom(int version);

enum class ServerSchemaState : std::uint8_t {
    kReady,
    kNewer,   // made by a newer Tallimo: nothing is written to it
    kFailed,  // the error says why
};

// Makes the tables where they are missing, or brings older ones up to this version, in one
// transaction, holding a lock of the server's own while it looks and writes: machines that start
// at the same moment take turns, and the later ones find the work done. Tables of this version
// are found without the lock, and the lock is waited for a few seconds at most, so a session
// holding it elsewhere delays only that work, and not for long.
ServerSchemaState PrepareServerSchema(QSqlDatabase& database, QSqlError* error);

// Takes the server's lock of the key for the rest of the open transaction, waiting for it a few
// seconds at most (a session that holds it and has gone silent then makes this fail, lock_timeout).
bool TakeTransactionLock(QSqlDatabase& database, qlonglong key, QSqlError* error);

}  // namespace tallimo
