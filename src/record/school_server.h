// SPDX-License-Identifier: GPL-3.0-or-later
// The school's server as the school's settings file names it ([Pupils] Server, a libpq connection
// string, and Class). Only the school's file is read: a pupil's own settings never point the
// record elsewhere. Passwords are never in that file; libpq finds them (~/.pgpass, PGPASSFILE, a
// service file).
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

#include "record/server_problem.h"

namespace tallimo {

struct SchoolServer {
    QString connection;   // libpq's "host=... dbname=... user=..." as the school wrote it
    QString schoolClass;  // empty: every class
};

// The server the school's settings file names; nothing when it names none.
std::optional<SchoolServer> ReadSchoolServer(const QString& schoolFile);

// A QPSQL connection of its own, named uniquely, not yet opened: the school's string goes to
// libpq as it is, after a connect timeout and TCP keepalives it may override, so a machine that
// drops packets (a cable pulled) cannot keep a connection or a statement waiting for minutes.
QSqlDatabase AddServerConnection(const QString& connection);

// What stands in the way of using the server, with the driver's words; kNone when nothing does.
struct ServerReached {
    ServerProblem problem = ServerProblem::kNone;
    QString detail;
};

// Opens the connection where it is not open (adding it where there is none yet) and makes the
// server's tables ready for this program; opened is told of a new connection before anything is
// asked on it. A connection that opened is left open whatever follows; the caller decides what
// to keep.
ServerReached ReachSchoolServer(QSqlDatabase& database, const QString& connection,
                                const std::function<void(const QSqlDatabase&)>& opened = nullptr);

}  // namespace tallimo
