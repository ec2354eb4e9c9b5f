// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the pupils' SQLite record, the school's own data (the README describes them), and
// how a file of each older version is brought up to this one. The version is the file's
// PRAGMA user_version: 0 is a new, empty file.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tallimo {

constexpr int kRecordSchemaVersion = 2;

// The statements that take a file of the version given to the next one, in order.
QStringList SchemaUpgradeFrom(int version);

// The outbox of a school's server: the answers this machine has not sent yet, in the order given
// (made when missing; no version of its own).
QString OutboxTable();

// An operation as the record spells it ("addition", "subtraction", "multiplication",
// "division"), from the drill state's code; and back (nothing for a word it does not know).
QString OperationWord(std::uint8_t operation);
std::optional<std::uint8_t> OperationFromWord(const QString& word);

}  // namespace tallimo
