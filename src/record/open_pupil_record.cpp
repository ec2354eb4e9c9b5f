// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/open_pupil_record.h"

#include "record/school_server.h"
#include "record/server_pupil_record.h"
#include "record/sqlite_pupil_record.h"

namespace tallimo {

std::unique_ptr<PupilRecord> OpenPupilRecord(const QString& schoolFile, QuickEnough quick) {
    // A server named in the school file wins, with the default outbox path; otherwise the
    // machine's default SQLite file is opened, and quick is not passed to it.
    if (const std::optional<SchoolServer> server = ReadSchoolServer(schoolFile)) {
        return std::make_unique<ServerPupilRecord>(ServerPupilRecord::DefaultOutboxPath(), *server,
                                                   quick);
    }
    return std::make_unique<SqlitePupilRecord>(SqlitePupilRecord::DefaultPath());
}

}  // namespace tallimo
