// SPDX-License-Identifier: GPL-3.0-or-later
// The school's server is named in the school's settings file alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "record/school_server.h"
#include "settings/settings_store.h"

namespace tallimo {
namespace {

// Creates the file's folder first, then writes the bytes. An ASSERT failing here returns only from
// this void helper, and the test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The pupil's own settings file, under the XDG_CONFIG_HOME that the test environment sets.
QString UserFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tallimo/Tallimo.conf");
}

TEST(SchoolServer, OnlyTheSchoolsFileNamesTheServerAndClass) {
    // The test starts with no school file at all.
    EXPECT_FALSE(ReadSchoolServer(SchoolSettingsFile())) << "no school file";

    // A pupil's own settings never point the record elsewhere.
    WriteFile(UserFile(), "[Pupils]\nServer=\"host=elsewhere dbname=x\"\nClass=9Z\n");
    EXPECT_FALSE(ReadSchoolServer(SchoolSettingsFile()));

    WriteFile(SchoolSettingsFile(),
              "[Pupils]\nServer=\"host=school-db.example dbname=tallimo user=tallimo "
              "sslmode=verify-full\"\nClass=3B\n");
    const std::optional<SchoolServer> server = ReadSchoolServer(SchoolSettingsFile());
    ASSERT_TRUE(server);
    EXPECT_EQ(server->connection,
              QStringLiteral("host=school-db.example dbname=tallimo user=tallimo "
                             "sslmode=verify-full"));
    EXPECT_EQ(server->schoolClass, QStringLiteral("3B"));

    // A server value of spaces alone gives no server, even though Class is set.
    WriteFile(SchoolSettingsFile(), "[Pupils]\nServer=\"  \"\nClass=3B\n");
    EXPECT_FALSE(ReadSchoolServer(SchoolSettingsFile())) << "a blank name is no server";
}

}  // namespace
}  // namespace tallimo
