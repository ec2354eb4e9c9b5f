// SPDX-License-Identifier: GPL-3.0-or-later
// Why a school's server cannot be used just now, and the sentence a teacher can pass on to the
// school's technician. The driver's own text, where it helps, follows the sentence; it is never
// shown alone.
#pragma once

#include <QSqlError>
#include <QString>
#include <cstdint>

namespace tallimo {

enum class ServerProblem : std::uint8_t {
    kNone,
    kAway,              // not answering: answers wait on this machine and go when it is back
    kNoDriver,          // Qt's PostgreSQL driver is not installed
    kUnknownHost,       // the server's name is not known on the network
    kPassword,          // the server refused the password, or none was found
    kSecureConnection,  // the connection could not be made secure as the settings ask
    kNoRights,          // Tallimo's role may not read or write its tables
    kNewerSchema,       // the tables were made by a newer Tallimo
    kOther,
};

// The problem a failed connection or query shows.
ServerProblem ProblemOf(const QSqlError& error);

// The teacher's sentence for the problem (empty for none); detail is the driver's text.
QString ServerProblemText(ServerProblem problem, const QString& detail = {});

}  // namespace tallimo
