// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/school_server.h"

#include <QSettings>
#include <atomic>

#include "record/server_schema.h"

namespace tallimo {

std::optional<SchoolServer> ReadSchoolServer(const QString& schoolFile) {
    const QSettings settings(schoolFile, QSettings::IniFormat);
    SchoolServer server;
    server.connection = settings.value(QStringLiteral("Pupils/Server")).toString().trimmed();
    if (server.connection.isEmpty()) {
        return std::nullopt;
    }
    server.schoolClass = settings.value(QStringLiteral("Pupils/Class")).toString().trimmed();
    return server;
}

QSqlDatabase AddServerConnection(const QString& connection) {
    static std::atomic<int> connections{0};
    QSqlDatabase database = QSqlDatabase::addDatabase(
        QStringLiteral("QPSQL"), QStringLiteral("tallimo-school-server-%1").arg(++connections));
    // Qt hands the options to libpq as they are, where a later keyword wins over an earlier one.
    // Over TCP a peer gone silent is given up after about half a minute: unanswered keepalives
    // on an idle connection, or data the peer never acknowledged.
    database.setConnectOptions(
        QStringLiteral("connect_timeout=5 keepalives=1 keepalives_idle=10 keepalives_interval=5 "
                       "keepalives_count=3 tcp_user_timeout=30000 ") +
        connection);
    return database;
}

ServerReached ReachSchoolServer(QSqlDatabase& database, const QString& connection,
                                const std::function<void(const QSqlDatabase&)>& opened) {
    if (database.isOpen()) {
        return {};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        return {ServerProblem::kNoDriver, {}};
    }
    if (!database.isValid()) {
        database = AddServerConnection(connection);
    }
    QSqlError error;
    if (!database.open()) {
        error = database.lastError();
    } else {
        if (opened) {
            opened(database);
        }
        switch (PrepareServerSchema(database, &error)) {
            case ServerSchemaState::kReady:
                return {};
            case ServerSchemaState::kNewer:
                return {ServerProblem::kNewerSchema, {}};
            case ServerSchemaState::kFailed:
                break;
        }
    }
    return {ProblemOf(error), error.databaseText()};
}

}  // namespace tallimo
