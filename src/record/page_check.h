// SPDX-License-Identifier: GPL-3.0-or-later
// A check of every page of a SQLite file (PRAGMA quick_check), before anything is written to it:
// a file cut short or damaged inside shows there. Run on the connection at hand, or aside, on a
// thread and a read-only connection of its own, while the window goes on (0.3 s for a record of
// 300,000 answers).
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <cstdint>
#include <future>

namespace tallimo {

enum class PagesFound : std::uint8_t {
    kSound,
    kDamaged,     // the file is no sound database
    kUnreadable,  // the check could not run (the file locked, gone, no driver)
};

// Whether SQLite's error says the file is no sound database (damaged, or no database at all).
bool ShowsDamage(const QSqlError& error);

// The check on an open connection.
PagesFound CheckEveryPage(const QSqlDatabase& database);

// The check of the file on a thread of its own; the result once it is done.
std::future<PagesFound> CheckEveryPageAside(const QString& path);

}  // namespace tallimo
