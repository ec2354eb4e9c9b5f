// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/page_check.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace tallimo {

namespace {

// SQLite's own codes for a file that is not, or no longer, a sound database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

}  // namespace

bool ShowsDamage(const QSqlError& error) {
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    return isNumber && (code == kSqliteCorrupt || code == kSqliteNotADatabase);
}

PagesFound CheckEveryPage(const QSqlDatabase& database) {
    QSqlQuery check(database);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
        return ShowsDamage(check.lastError()) ? PagesFound::kDamaged : PagesFound::kUnreadable;
    }
    return check.value(0).toString() == QStringLiteral("ok") ? PagesFound::kSound
                                                             : PagesFound::kDamaged;
}

std::future<PagesFound> CheckEveryPageAside(const QString& path) {
    static std::atomic<int> checks{0};
    const QString name = QStringLiteral("tallimo-page-check-%1").arg(++checks);
    return std::async(std::launch::async, [path, name] {
        // A connection belongs to the thread that made it: this one is made, used and removed
        // here.
        PagesFound found = PagesFound::kUnreadable;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(path);
            database.setConnectOptions(
                QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            if (database.open()) {
                found = CheckEveryPage(database);
                database.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return found;
    });
}

}  // namespace tallimo
