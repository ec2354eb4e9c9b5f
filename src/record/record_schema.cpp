// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_schema.h"

#include "generation/drill_state.h"

namespace tallimo {

namespace {

// A problem is its operation, its two numbers and which part is asked: the key of a fact and the
// columns an answer repeats, so a school can read either table alone.
const QStringList kVersion1 = {
    QStringLiteral("CREATE TABLE pupils ("
                   " id TEXT PRIMARY KEY NOT NULL,"
                   " name TEXT NOT NULL,"
                   " class TEXT)"),
    QStringLiteral(
        "CREATE TABLE answers ("
        " id TEXT PRIMARY KEY NOT NULL,"
        " pupil_id TEXT NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
        " operation TEXT NOT NULL"
        "  CHECK (operation IN ('addition', 'subtraction', 'multiplication', 'division')),"
        " first_number INTEGER NOT NULL,"
        " second_number INTEGER NOT NULL,"
        " missing INTEGER NOT NULL CHECK (missing IN (0, 1, 2)),"
        " given TEXT NOT NULL,"
        " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
        " milliseconds INTEGER NOT NULL,"
        " answered_at TEXT NOT NULL,"
        " answered_day INTEGER NOT NULL,"
        " level TEXT NOT NULL,"
        " answer_style TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX answers_by_pupil_and_time ON answers (pupil_id, answered_at)"),
    QStringLiteral("CREATE INDEX answers_by_pupil_and_day ON answers (pupil_id, answered_day)"),
    QStringLiteral(
        "CREATE TABLE facts ("
        " pupil_id TEXT NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
        " operation TEXT NOT NULL"
        "  CHECK (operation IN ('addition', 'subtraction', 'multiplication', 'division')),"
        " first_number INTEGER NOT NULL,"
        " second_number INTEGER NOT NULL,"
        " missing INTEGER NOT NULL CHECK (missing IN (0, 1, 2)),"
        " box INTEGER NOT NULL CHECK (box BETWEEN 1 AND 5),"
        " last_answered_day INTEGER NOT NULL,"
        " last_promoted_day INTEGER NOT NULL,"
        " times_right INTEGER NOT NULL,"
        " times_wrong INTEGER NOT NULL,"
        " last_answered_at TEXT NOT NULL,"
        " PRIMARY KEY (pupil_id, operation, first_number, second_number, missing))"),
};

// A fact never moved up a box keeps NULL as its last_promoted_day, where version 1 kept the
// smallest 32-bit number. SQLite cannot loosen a column's NOT NULL in place: the table is made
// anew and its rows copied.
const QStringList kVersion2 = {
    QStringLiteral(
        "CREATE TABLE facts_2 ("
        " pupil_id TEXT NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
        " operation TEXT NOT NULL"
        "  CHECK (operation IN ('addition', 'subtraction', 'multiplication', 'division')),"
        " first_number INTEGER NOT NULL,"
        " second_number INTEGER NOT NULL,"
        " missing INTEGER NOT NULL CHECK (missing IN (0, 1, 2)),"
        " box INTEGER NOT NULL CHECK (box BETWEEN 1 AND 5),"
        " last_answered_day INTEGER NOT NULL,"
        " last_promoted_day INTEGER,"
        " times_right INTEGER NOT NULL,"
        " times_wrong INTEGER NOT NULL,"
        " last_answered_at TEXT NOT NULL,"
        " PRIMARY KEY (pupil_id, operation, first_number, second_number, missing))"),
    QStringLiteral("INSERT INTO facts_2 SELECT pupil_id, operation, first_number, second_number,"
                   " missing, box, last_answered_day, NULLIF(last_promoted_day, -2147483648),"
                   " times_right, times_wrong, last_answered_at FROM facts"),
    QStringLiteral("DROP TABLE facts"),
    QStringLiteral("ALTER TABLE facts_2 RENAME TO facts"),
};

}  // namespace

// Each list takes a file one version up: a new file (0) gets the tables of version 1, and a file
// at 1 gets its facts table remade with last_promoted_day allowed to be NULL. Reaching
// kRecordSchemaVersion from a new file means running the list for 0 and then the list for 1. Any
// other version, including 2 itself or a newer one, gives an empty list.
QStringList SchemaUpgradeFrom(int version) {
    switch (version) {
        case 0:
            return kVersion1;
        case 1:
            return kVersion2;
        default:
            return {};
    }
}

// IF NOT EXISTS lets this run on every opening of a file that keeps an outbox, whatever its
// version. Deleting an answer takes its outbox row with it through the cascade, where SQLite's
// foreign keys are switched on.
QString OutboxTable() {
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS outbox ("
        " answer_id TEXT PRIMARY KEY NOT NULL REFERENCES answers(id) ON DELETE CASCADE)");
}

// The words match the CHECK lists on operation in the answers and facts tables. An unknown code
// gives an empty QString, which those checks refuse.
QString OperationWord(std::uint8_t operation) {
    switch (operation) {
        case kAddition:
            return QStringLiteral("addition");
        case kSubtraction:
            return QStringLiteral("subtraction");
        case kMultiplication:
            return QStringLiteral("multiplication");
        case kDivision:
            return QStringLiteral("division");
        default:
            return {};
    }
}

// Goes through OperationWord for each of the four codes, so the two directions cannot disagree.
// The comparison is exact and case-sensitive: "Addition" gives nothing.
std::optional<std::uint8_t> OperationFromWord(const QString& word) {
    for (const std::uint8_t operation : {kAddition, kSubtraction, kMultiplication, kDivision}) {
        if (word == OperationWord(operation)) {
            return operation;
        }
    }
    return std::nullopt;
}

}  // namespace tallimo
