// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/school_server.h"

#include <QSettings>
#include <atomic>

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
    database.setConnectOptions(QStringLiteral("connect_timeout=5 ") + connection);
    return database;
}

}  // namespace tallimo
