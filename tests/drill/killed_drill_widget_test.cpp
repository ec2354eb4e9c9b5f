// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed mid-drill (SIGKILL, nothing saved on the way out) loses no answer already
// given: a separate process practises as a named pupil and is killed after its fifth answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "record/sqlite_pupil_record.h"

namespace tallimo {
namespace {

// Ana is added through a record that is closed again before the driver opens the same file; after
// the kill, the file is checked twice, by plain SQL and through SqlitePupilRecord.
TEST(KilledDrill, EveryAnswerGivenBeforeTheKillIsInTheRecord) {
    QTemporaryDir data;
    QTemporaryDir config;
    const QString path = data.filePath(QStringLiteral("Tallimo/pupils.sqlite"));
    const std::string anaId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    {
        SqlitePupilRecord record(path);
        ASSERT_EQ(record.health(), RecordHealth::kWritable);
        ASSERT_TRUE(record.AddPupil({anaId, "Ana", {}}));
    }

    QProcess driver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The XDG folders point at the temporary directories, so the driver's data and settings stay
    // out of the user's own.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    driver.setProcessEnvironment(environment);
    driver.start(QStringLiteral(TALLIMO_PUPIL_DRILL_DRIVER),
                 {QStringLiteral("Ana"), QStringLiteral("5")});
    ASSERT_TRUE(driver.waitForStarted(10'000));
    QByteArray said;
    // Output is gathered until the driver reports its fifth answer; thirty seconds of silence also
    // ends the loop, and the assertion below then shows its standard error.
    while (!said.contains("answered 5\n") && driver.waitForReadyRead(30'000)) {
        said += driver.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("answered 5\n")) << driver.readAllStandardError().toStdString();
    driver.kill();  // SIGKILL: no handler runs, nothing is flushed on the way out
    ASSERT_TRUE(driver.waitForFinished(10'000));
    // CrashExit shows the kill ended the process rather than a normal exit.
    EXPECT_EQ(driver.exitStatus(), QProcess::CrashExit);

    {
        // The block ends db and query before removeDatabase, which wants no open handle to the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("killed_drill_test"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT count(*), sum(correct) FROM answers WHERE pupil_id = ?"));
        query.addBindValue(QString::fromStdString(anaId));
        ASSERT_TRUE(query.exec());
        ASSERT_TRUE(query.next());
        // Five rows whose correct column sums to 5: every answer the driver gave before the kill
        // was right and kept.
        EXPECT_EQ(query.value(0).toInt(), 5);
        EXPECT_EQ(query.value(1).toInt(), 5);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killed_drill_test"));
    SqlitePupilRecord record(path);
    int answers = 0;
    // Each fact's right and wrong counts add up to its answers, so the per-fact tallies must also
    // hold all five.
    for (const FactState& fact : record.Facts(anaId)) {
        answers += fact.right + fact.wrong;
    }
    EXPECT_EQ(answers, 5);
}

}  // namespace
}  // namespace tallimo
