// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' SQLite record on real files in temporary folders: what goes in comes out again,
// the files stay private, every answer is one transaction, a full disk loses nothing already
// written, a file that cannot be used is never written, and a removed pupil leaves no trace.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generation/drill_state.h"
#include "record/sqlite_pupil_record.h"
#include "record_test_answers.h"
#include "support/file_size_limit.h"

namespace tallimo {
namespace {

using testing::Answer;
using testing::Fact;
using testing::Problem;

constexpr std::int32_t kMonday = 20433;  // a local day, days since 1970-01-01
const char* const kUnreadableText = "The pupils' record cannot be read, so nothing is recorded.";

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; byte comparisons in the tests only mean something once the file is known to exist.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first, so shorter contents fully replace longer ones. The ASSERT_ macros return only
// from this helper, not from the calling test, so a failed write shows as a failure while the test
// runs on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Keeps the permission bits together with setuid, setgid and sticky (mask 07777) and drops the
// file type. It gives -1 when stat fails, so a -wal or -shm file that is absent fails a comparison
// with 0600 instead of matching it.
int ModeOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return -1;
    }
    return static_cast<int>(status.st_mode & 07777);
}

// A connection of the test's own to the file, to look at what the store wrote or to make a file
// as another program would.
class RawConnection {
  public:
    // Qt connection names are process-wide, so the static counter gives each instance its own name
    // (raw-1, raw-2, ...). Two RawConnections may then be alive at once, or one per loop round,
    // without clashing. A failed open is reported with EXPECT because a constructor cannot use
    // ASSERT.
    explicit RawConnection(const QString& path, const QString& options = {}) {
        static int connections = 0;
        name_ = QStringLiteral("raw-%1").arg(++connections);
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        database.setConnectOptions(options);
        EXPECT_TRUE(database.open());
    }
    // The false argument makes database() look up the connection without opening it. No QSqlQuery
    // outlives Run or Column, so nothing still uses the connection when it is removed by name.
    ~RawConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would carry the same name, and both destructors would close and remove one
    // connection.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Run(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(statement);
    }
    // The first column of every row.
    QStringList Column(const QString& statement) {
        // A statement that fails gives an empty list, so it shows up as a mismatch against any of
        // the non-empty lists the tests expect.
        QSqlQuery query(QSqlDatabase::database(name_, false));
        QStringList values;
        if (query.exec(statement)) {
            while (query.next()) {
                values << query.value(0).toString();
            }
        }
        return values;
    }

  private:
    QString name_;
};

class SqlitePupilRecordTest : public ::testing::Test {
  protected:
    // The Tallimo folder does not exist inside the fresh temporary folder, so the store has to
    // make it. This layout is the same one DefaultPath is expected to give under XDG_DATA_HOME.
    QString Path() const { return folder_.path() + QStringLiteral("/Tallimo/pupils.sqlite"); }
    // Held in a unique_ptr so a test can close the store part-way with reset() before looking at
    // the files with its own connection.
    std::unique_ptr<SqlitePupilRecord> OpenRecord() const {
        return std::make_unique<SqlitePupilRecord>(Path());
    }
    // A record holding pupils Ana and Ben, closed again.
    void MakeRecordOfTwoPupils() const {
        // A local object, so the store is closed when the helper returns. A failed ASSERT here
        // returns from the helper only.
        SqlitePupilRecord record(Path());
        ASSERT_TRUE(record.AddPupil({"pupil-ana", "Ana", "3b"}));
        ASSERT_TRUE(record.AddPupil({"pupil-ben", "Ben", ""}));
    }
    // Every file of the record (the database, -wal, -shm) with its bytes.
    std::vector<std::pair<QString, QByteArray>> FilesOfRecord() const {
        // Takes only regular files in the record's folder, sorted by name. "pupils.sqlite" sorts
        // before its "-shm" and "-wal" files, so the database itself comes first.
        std::vector<std::pair<QString, QByteArray>> files;
        const QDir folder(QFileInfo(Path()).path());
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            files.emplace_back(name, Read(folder.filePath(name)));
        }
        return files;
    }

    // Each test gets its own QTemporaryDir, which is removed with everything in it when the
    // fixture is destroyed, so no test sees another's files.
    QTemporaryDir folder_;
};

// Facts sorted by their problem, so a test can compare them in a known order.
std::vector<FactState> SortedFacts(SqlitePupilRecord& record, const std::string& pupilId) {
    // std::tie compares the four problem fields in order. Two facts with the same operation are
    // ordered by first number, then second number, then missing. This gives a fixed order however
    // the store returns its rows.
    std::vector<FactState> facts = record.Facts(pupilId);
    std::sort(facts.begin(), facts.end(), [](const FactState& a, const FactState& b) {
        return std::tie(a.problem.operation, a.problem.first, a.problem.second, a.problem.missing) <
               std::tie(b.problem.operation, b.problem.first, b.problem.second, b.problem.missing);
    });
    return facts;
}

TEST_F(SqlitePupilRecordTest, ANewRecordIsPrivateWritableAndInWalMode) {
    auto record = OpenRecord();
    // A record made from nothing starts writable with no problem text; both are checked before
    // anything is written.
    EXPECT_EQ(record->health(), RecordHealth::kWritable);
    EXPECT_EQ(record->problemText(), "");
    ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    const auto problem = Problem(kAddition, 2, 3);
    ASSERT_TRUE(record->RecordAnswer(Answer("a1", "pupil-ana", problem, true, 900, kMonday),
                                     Fact(problem, 3, kMonday, 1, 0)));

    // The folder is checked to be owner-only (0700) and the database owner read/write (0600). The
    // answer just recorded makes the WAL and shared memory exist to be checked too.
    EXPECT_EQ(ModeOf(QFileInfo(Path()).path()), 0700);
    EXPECT_EQ(ModeOf(Path()), 0600);
    // While the record is open its WAL and shared memory hold answers too.
    EXPECT_EQ(ModeOf(Path() + QStringLiteral("-wal")), 0600);
    EXPECT_EQ(ModeOf(Path() + QStringLiteral("-shm")), 0600);

    // The test's own connection opens while the store still holds the file; the WAL journal mode
    // it reads allows readers alongside.
    RawConnection raw(Path());
    EXPECT_EQ(raw.Column(QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
    // A fresh record carries user_version 1. A file set to user_version 7 is treated later as made
    // by a newer Tallimo.
    EXPECT_EQ(raw.Column(QStringLiteral("PRAGMA user_version")), QStringList{"1"});
}

// The tables are made in one transaction: a disk that fills up meanwhile, part-way or at the
// last byte, leaves a file without any, which is made whole the next time.
TEST_F(SqlitePupilRecordTest, ARecordThatCannotBeMadeWholeIsNotMadeAtAll) {
    // How far the WAL grows while the tables are made.
    qint64 walNeeded = 0;
    {
        // The WAL growth is measured on a file in another folder, so nothing from the measuring
        // run is left at Path().
        const QString elsewhere = folder_.path() + QStringLiteral("/elsewhere/pupils.sqlite");
        SqlitePupilRecord record(elsewhere);
        ASSERT_EQ(record.health(), RecordHealth::kWritable);
        // walNeeded is the WAL's size just after the tables are made, before any pupil exists,
        // which is the growth a limit has to cut short.
        walNeeded = QFileInfo(elsewhere + QStringLiteral("-wal")).size();
        // The shared memory is made before any table: the limits below leave room for it.
        ASSERT_GT(walNeeded - 4096, QFileInfo(elsewhere + QStringLiteral("-shm")).size());
    }
    // Two limits are tried: 4096 bytes short of what the WAL needs, and one byte short. If
    // walNeeded were 20000, they would be 15904 ("part-way") and 19999 ("the last byte").
    for (const qint64 limit : {walNeeded - 4096, walNeeded - 1}) {
        SCOPED_TRACE(limit == walNeeded - 1 ? "the last byte" : "part-way");
        // The folder is removed each round, so each limit meets a record being made from nothing.
        QDir(QFileInfo(Path()).path()).removeRecursively();
        {
            // The limit holds only for this block, so the store is opened and closed under it.
            testing::FileSizeLimit full(static_cast<rlim_t>(limit));
            auto record = OpenRecord();
            EXPECT_EQ(record->health(), RecordHealth::kUnreadable);
            EXPECT_FALSE(record->AddPupil({"pupil-ana", "Ana", ""}));
        }
        {
            // With the limit gone and the store closed, the file has no table at all and
            // user_version 0, so no part of the cut-off transaction reached it.
            RawConnection raw(Path());
            EXPECT_EQ(raw.Column(QStringLiteral("SELECT count(*) FROM sqlite_master")),
                      QStringList{"0"});
            EXPECT_EQ(raw.Column(QStringLiteral("PRAGMA user_version")), QStringList{"0"});
        }
        // Opened again without a limit, the same file is made whole and takes a pupil.
        auto record = OpenRecord();
        EXPECT_EQ(record->health(), RecordHealth::kWritable);
        EXPECT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    }
}

// The folder above the record's own is made as any other program's folder would be; only the
// record's folder is private.
TEST_F(SqlitePupilRecordTest, FoldersThatAreNotThereYetAreMade) {
    // Two folders are missing, share and Tallimo, to show that the store makes every missing
    // level.
    const QString path = folder_.path() + QStringLiteral("/share/Tallimo/pupils.sqlite");
    SqlitePupilRecord record(path);
    EXPECT_EQ(record.health(), RecordHealth::kWritable);
    // Only the record's own folder is checked; the share folder above keeps whatever mode the
    // process's umask gives.
    EXPECT_EQ(ModeOf(QFileInfo(path).path()), 0700);
    EXPECT_EQ(ModeOf(path), 0600);
}

// A standard folder made open to others (0755) before is made private once the record is opened,
// with its file there or not; a folder a caller chose is left as it is.
TEST_F(SqlitePupilRecordTest, TheStandardFolderIsMadePrivateWhereItWasOpenToOthers) {
    // DefaultPath follows XDG_DATA_HOME, so pointing it into the temporary folder puts the
    // standard path there. The old value is restored at the end.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path()));
    const QString standard = SqlitePupilRecord::DefaultPath();
    const QString folder = QFileInfo(standard).path();
    const QString chosen = folder_.path() + QStringLiteral("/chosen/pupils.sqlite");
    // Both folders exist before the store opens, so the test shows the store tightening an
    // existing folder, not making a new one.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chosen).path()));
    // In the first round the store makes the file; in the second the file is already there from
    // the first round.
    for (const bool fileThere : {false, true}) {
        SCOPED_TRACE(fileThere ? "with the file there" : "without a file");
        for (const QString& each : {folder, QFileInfo(chosen).path()}) {
            // Both folders are reopened to 0755 before each round, so each round checks the
            // tightening anew.
            ASSERT_EQ(::chmod(QFile::encodeName(each).constData(), 0755), 0);
        }
        SqlitePupilRecord record(standard);
        SqlitePupilRecord elsewhere(chosen);
        EXPECT_EQ(record.health(), RecordHealth::kWritable);
        EXPECT_EQ(ModeOf(folder), 0700);
        // The caller's folder keeps 0755 even though a record file is written into it.
        EXPECT_EQ(ModeOf(QFileInfo(chosen).path()), 0755);
        EXPECT_TRUE(QFileInfo::exists(standard));
    }
    qputenv("XDG_DATA_HOME", saved);
}

TEST_F(SqlitePupilRecordTest, DefaultPathIsTheUsersDataFolder) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // The variable is restored before the comparison, so the environment is put back even when the
    // expectation fails.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path()));
    const QString path = SqlitePupilRecord::DefaultPath();
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_EQ(path, folder_.path() + QStringLiteral("/Tallimo/pupils.sqlite"));
}

TEST_F(SqlitePupilRecordTest, PupilsAnswersAndFactsComeBackAfterReopening) {
    const auto sevenEights = Problem(kMultiplication, 7, 8);
    // The fourth argument lands in the answers table's missing column, as the row "division 56 8 2
    // ..." read back below shows.
    const auto division = Problem(kDivision, 56, 8, 2);
    {
        auto record = OpenRecord();
        ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", "3b"}));
        ASSERT_TRUE(record->AddPupil({"pupil-ben", "Ben", ""}));
        // Three answers to 7 x 8 (median of an odd count), two to the division (of an even one).
        ASSERT_TRUE(
            record->RecordAnswer(Answer("a1", "pupil-ana", sevenEights, false, 4000, kMonday),
                                 Fact(sevenEights, 1, kMonday, 0, 1)));
        ASSERT_TRUE(
            record->RecordAnswer(Answer("a2", "pupil-ana", sevenEights, true, 2500, kMonday + 1),
                                 Fact(sevenEights, 2, kMonday + 1, 1, 1)));
        ASSERT_TRUE(
            record->RecordAnswer(Answer("a3", "pupil-ana", sevenEights, true, 1200, kMonday + 3),
                                 Fact(sevenEights, 3, kMonday + 3, 2, 1)));
        ASSERT_TRUE(record->RecordAnswer(Answer("a4", "pupil-ana", division, true, 1000, kMonday),
                                         Fact(division, 3, kMonday, 1, 0)));
        ASSERT_TRUE(record->RecordAnswer(Answer("a5", "pupil-ana", division, true, 2001, kMonday),
                                         Fact(division, 3, kMonday, 2, 0)));
        // Ben's answer to the same problem is his alone.
        ASSERT_TRUE(record->RecordAnswer(Answer("b1", "pupil-ben", sevenEights, true, 700, kMonday),
                                         Fact(sevenEights, 3, kMonday, 1, 0)));
    }
    // Every check from here on reads a store opened afresh, so what it finds came from the files.
    auto record = OpenRecord();
    ASSERT_EQ(record->health(), RecordHealth::kWritable);
    std::vector<Pupil> pupils = record->Pupils();
    // The order of Pupils() is not relied on; sorting by name puts Ana first.
    std::sort(pupils.begin(), pupils.end(),
              [](const Pupil& a, const Pupil& b) { return a.name < b.name; });
    ASSERT_EQ(pupils.size(), 2u);
    EXPECT_EQ(pupils[0].id, "pupil-ana");
    EXPECT_EQ(pupils[0].name, "Ana");
    EXPECT_EQ(pupils[0].schoolClass, "3b");
    EXPECT_EQ(pupils[1].schoolClass, "");

    const std::vector<FactState> facts = SortedFacts(*record, "pupil-ana");
    ASSERT_EQ(facts.size(), 2u);
    // Division (code 3) sorts before multiplication (code 4).
    EXPECT_EQ(facts[0].problem, division);
    EXPECT_EQ(facts[0].right, 2);
    // The two division answers took 1000 and 2001 ms. With an even count the result is (1000 +
    // 2001) / 2 = 1500.5, kept as 1500.
    EXPECT_EQ(facts[0].medianMilliseconds, 1500);
    EXPECT_EQ(facts[1].problem, sevenEights);
    EXPECT_EQ(facts[1].box, 3);
    EXPECT_EQ(facts[1].lastAnsweredDay, kMonday + 3);
    EXPECT_EQ(facts[1].lastPromotedDay, kMonday + 3);
    EXPECT_EQ(facts[1].right, 2);
    EXPECT_EQ(facts[1].wrong, 1);
    // The times 4000, 2500 and 1200 sort to 1200, 2500, 4000, and the middle one is 2500. The
    // wrong answer's 4000 ms counts as well.
    EXPECT_EQ(facts[1].medianMilliseconds, 2500);
    // Answer places an answer at noon of its local day plus its minute argument, which is 0 here,
    // so a3's moment is noon of kMonday + 3.
    EXPECT_EQ(facts[1].lastAnsweredAt, testing::NoonOfLocalDay(kMonday + 3));
    const std::vector<FactState> bens = record->Facts("pupil-ben");
    ASSERT_EQ(bens.size(), 1u);
    // Only Ben's own 700 ms answer goes into his median, although Ana answered the same problem.
    EXPECT_EQ(bens[0].medianMilliseconds, 700);

    // The answers table as a school reads it.
    record.reset();
    // The store is closed first, then the answers table is read as any other SQLite client would
    // read it.
    RawConnection raw(Path());
    // The columns are joined with spaces into one value per row. The rows show the operation
    // stored as a word and given as text. Correct shows as 0 or 1, and level and answer_style are
    // the values the Answer helper fills in.
    EXPECT_EQ(raw.Column(QStringLiteral("SELECT operation || ' ' || first_number || ' ' || "
                                        "second_number || ' ' || missing || ' ' || given || ' ' "
                                        "|| correct || ' ' || milliseconds || ' ' || level || ' ' "
                                        "|| answer_style FROM answers WHERE id IN ('a1', 'a4') "
                                        "ORDER BY id")),
              (QStringList{"multiplication 7 8 0 wrong 0 4000 medium typed",
                           "division 56 8 2 right 1 1000 medium typed"}));
    // answered_at is stored as the same text NoonOfLocalDay gives for that day.
    EXPECT_EQ(raw.Column(QStringLiteral("SELECT answered_at FROM answers WHERE id = 'a3'")),
              QStringList{QString::fromStdString(testing::NoonOfLocalDay(kMonday + 3))});
}

TEST_F(SqlitePupilRecordTest, EveryOperationIsStoredByItsWord) {
    const std::pair<std::uint8_t, const char*> operations[] = {{kAddition, "addition"},
                                                               {kSubtraction, "subtraction"},
                                                               {kMultiplication, "multiplication"},
                                                               {kDivision, "division"}};
    auto record = OpenRecord();
    ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    // Each answer's id is the operation's word, so the raw query below can find each answer by id.
    for (const auto& [operation, word] : operations) {
        const auto problem = Problem(operation, 6, 3);
        ASSERT_TRUE(record->RecordAnswer(Answer(word, "pupil-ana", problem, true, 1000, kMonday),
                                         Fact(problem, 3, kMonday, 1, 0)))
            << word;
    }
    const std::vector<FactState> facts = SortedFacts(*record, "pupil-ana");
    ASSERT_EQ(facts.size(), 4u);
    RawConnection raw(Path());
    for (const auto& [operation, word] : operations) {
        // Indexing with operation - 1 assumes the four codes run 1 to 4 in sorted order. This
        // check fails if they do not.
        EXPECT_EQ(facts[operation - 1].problem.operation, operation);
        EXPECT_EQ(raw.Column(QStringLiteral("SELECT operation FROM answers WHERE id = '%1'")
                                 .arg(QLatin1String(word))),
                  QStringList{QLatin1String(word)});
    }
}

// Names reach SQLite as bound values, so whatever a teacher types is stored as typed.
TEST_F(SqlitePupilRecordTest, NamesAreStoredAsTyped) {
    // The names hold quotes, a backslash, text shaped like SQL and pattern characters, any of
    // which would break a statement built by joining strings. Each name is also used as the class.
    const std::vector<std::string> names = {
        "O'Brien",
        "Zo\xC3\xAB \"the Quick\"",
        "back\\slash",
        "Ana \xF0\x9F\xA6\x8A",  // a fox emoji
        "x'); DROP TABLE pupils; --",
        "%_*?",
    };
    {
        auto record = OpenRecord();
        // The ids pupil-0 to pupil-5 differ, so only the names are being tested.
        for (std::size_t index = 0; index < names.size(); ++index) {
            ASSERT_TRUE(
                record->AddPupil({"pupil-" + std::to_string(index), names[index], names[index]}))
                << names[index];
        }
    }
    // The names are read from a reopened store, so they survived the file and not just memory.
    auto record = OpenRecord();
    std::vector<std::string> stored;
    for (const Pupil& pupil : record->Pupils()) {
        stored.push_back(pupil.name);
        EXPECT_EQ(pupil.schoolClass, pupil.name);
    }
    std::vector<std::string> expected = names;
    // Both lists are sorted because Pupils() promises no order.
    std::sort(stored.begin(), stored.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
}

TEST_F(SqlitePupilRecordTest, ANameIsRefusedWhenAnotherPupilHasItIgnoringCaseAndSpaces) {
    auto record = OpenRecord();
    ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    ASSERT_TRUE(record->AddPupil({"pupil-aelf", "\xC3\x86lf", ""}));  // Ælf
    struct Case {
        const char* name;
        bool added;
    };
    // A name is refused when it equals another pupil's name after trimming and case folding; " ana
    // " matches Ana. A blank name is refused too. Each case uses the id "pupil-" plus its name, so
    // the accepted Anna becomes "pupil-Anna", which is used below.
    const Case cases[] = {
        {"Ana", false}, {"ANA", false}, {" ana ", false}, {"\xC3\xA6LF", false},  // æLF
        {"   ", false}, {"", false},    {"Anna", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record->AddPupil({std::string("pupil-") + c.name, c.name, ""}), c.added)
            << "'" << c.name << "'";
    }
    // A second pupil with an id already taken is refused even under a new name.
    EXPECT_FALSE(record->AddPupil({"pupil-ana", "Someone new", ""})) << "an id twice";

    EXPECT_FALSE(record->RenamePupil("pupil-Anna", "ana")) << "another pupil's name";
    EXPECT_FALSE(record->RenamePupil("pupil-Anna", " ")) << "no name";
    EXPECT_FALSE(record->RenamePupil("pupil-nobody", "Carl")) << "no such pupil";
    // Renaming a pupil to its own name in another case is allowed, since the only clash is with
    // itself.
    EXPECT_TRUE(record->RenamePupil("pupil-ana", "ANA")) << "the pupil's own name, other case";
    EXPECT_TRUE(record->RenamePupil("pupil-Anna", "Anneli"));
    std::vector<std::string> names;
    for (const Pupil& pupil : record->Pupils()) {
        names.push_back(pupil.name);
    }
    std::sort(names.begin(), names.end());
    // std::string compares bytes as unsigned values. "ANA" sorts before "Anneli" because 'N' is
    // below 'n', and the name starting with a byte above ASCII comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"ANA", "Anneli", "\xC3\x86lf"}));
}

TEST_F(SqlitePupilRecordTest, ActivityCountsAnswersAndLocalDaysFromTheFirstDay) {
    auto record = OpenRecord();
    ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    ASSERT_TRUE(record->AddPupil({"pupil-ben", "Ben", ""}));
    const auto problem = Problem(kAddition, 2, 3);
    // Two answers on Monday, one on Wednesday, two on Friday (one just before local midnight).
    const std::pair<std::int32_t, int> moments[] = {{kMonday, 0},
                                                    {kMonday, 5},
                                                    {kMonday + 2, 0},
                                                    {kMonday + 4, 0},
                                                    {kMonday + 4, 11 * 60 + 59}};
    // The index runs from 1 to 5, giving the ids a1 to a5 and a right count that grows with each
    // answer.
    int index = 0;
    for (const auto& [day, minute] : moments) {
        ++index;
        ASSERT_TRUE(record->RecordAnswer(
            Answer("a" + std::to_string(index), "pupil-ana", problem, true, 900, day, minute),
            Fact(problem, 3, day, index, 0)));
    }
    struct Case {
        std::int32_t firstDay;
        int answers;
        int days;
    };
    // Five answers fall on three days. Counting from a week earlier or from Monday gives 5 and 3.
    // From Tuesday it gives 3 and 2 (Wednesday and Friday). From Friday it gives 2 and 1, because
    // the 23:59 answer stays on Friday. From Saturday it gives none.
    const Case cases[] = {
        {kMonday - 7, 5, 3}, {kMonday, 5, 3},     {kMonday + 1, 3, 2},
        {kMonday + 4, 2, 1}, {kMonday + 5, 0, 0},
    };
    for (const Case& c : cases) {
        const PupilRecord::Activity activity = record->ActivitySince("pupil-ana", c.firstDay);
        EXPECT_EQ(activity.answers, c.answers) << "from day " << c.firstDay - kMonday;
        EXPECT_EQ(activity.days, c.days) << "from day " << c.firstDay - kMonday;
        // lastDay is the last day with any answer, whatever the starting day asked for.
        EXPECT_EQ(activity.lastDay, kMonday + 4);
    }
    const PupilRecord::Activity never = record->ActivitySince("pupil-ben", 0);
    EXPECT_EQ(never.answers, 0);
    EXPECT_EQ(never.days, 0);
    // A pupil with no answers at all gets -1 as lastDay.
    EXPECT_EQ(never.lastDay, -1);
}

// An answer sent again (after a write that seemed to fail) is stored once.
TEST_F(SqlitePupilRecordTest, AnAnswerSentTwiceIsStoredOnce) {
    auto record = OpenRecord();
    ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    const auto problem = Problem(kSubtraction, 9, 4);
    const RecordedAnswer answer = Answer("same-id", "pupil-ana", problem, true, 800, kMonday);
    ASSERT_TRUE(record->RecordAnswer(answer, Fact(problem, 3, kMonday, 1, 0)));
    // Recording the same id again is reported as success, so a caller that retries after an
    // unclear failure is not told it failed.
    ASSERT_TRUE(record->RecordAnswer(answer, Fact(problem, 3, kMonday, 1, 0)));
    // Only one answer is counted for both calls.
    EXPECT_EQ(record->ActivitySince("pupil-ana", 0).answers, 1);
}

// The answer and the fact's new place go in together or not at all.
TEST_F(SqlitePupilRecordTest, AnAnswerWhoseFactCannotBeStoredIsNotStoredEither) {
    auto record = OpenRecord();
    ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
    const auto problem = Problem(kAddition, 4, 4);
    ASSERT_TRUE(record->RecordAnswer(Answer("a1", "pupil-ana", problem, true, 800, kMonday),
                                     Fact(problem, 3, kMonday, 1, 0)));
    // Box 9 does not exist: the fact's row is refused after the answer's row went in.
    EXPECT_FALSE(record->RecordAnswer(Answer("a2", "pupil-ana", problem, false, 800, kMonday),
                                      Fact(problem, 9, kMonday, 1, 1)));
    // Nor can a pupil who is not in the list answer.
    EXPECT_FALSE(record->RecordAnswer(Answer("a3", "pupil-nobody", problem, true, 800, kMonday),
                                      Fact(problem, 3, kMonday, 1, 0)));
    // Nor can an answer without a time in UTC be stored.
    RecordedAnswer noZone = Answer("a4", "pupil-ana", problem, true, 800, kMonday);
    // This moment has no zone or offset.
    noZone.answeredAt = "2026-12-13T09:41:07";
    EXPECT_FALSE(record->RecordAnswer(noZone, Fact(problem, 3, kMonday, 2, 0)));

    // Of a1 to a4, only a1 is stored. The pupil who is not in the list has no answers at all.
    EXPECT_EQ(record->ActivitySince("pupil-ana", 0).answers, 1);
    EXPECT_EQ(record->ActivitySince("pupil-nobody", 0).answers, 0);
    const std::vector<FactState> facts = record->Facts("pupil-ana");
    ASSERT_EQ(facts.size(), 1u);
    // The fact keeps box 3 and no wrong answers from a1, so none of the refused calls moved it.
    EXPECT_EQ(facts[0].box, 3);
    EXPECT_EQ(facts[0].wrong, 0);
    // The store goes on as before.
    EXPECT_EQ(record->health(), RecordHealth::kWritable);
    // Reusing the id a2 succeeds, which shows the refused a2 left nothing behind.
    EXPECT_TRUE(record->RecordAnswer(Answer("a2", "pupil-ana", problem, false, 800, kMonday),
                                     Fact(problem, 1, kMonday, 1, 1)));
}

// A full disk: the answer is not written, what was written stays, and the next answer is written
// once there is room again; whether the disk fills mid-write or at the answer's last byte.
TEST_F(SqlitePupilRecordTest, AFullDiskLosesNothingWrittenAndTheNextAnswerIsWritten) {
    const auto problem = Problem(kMultiplication, 6, 7);
    const auto firstAnswer = Answer("a1", "pupil-ana", problem, true, 800, kMonday);
    const auto firstFact = Fact(problem, 3, kMonday, 1, 0);
    const auto secondAnswer = Answer("a2", "pupil-ana", problem, false, 900, kMonday + 1);
    const auto secondFact = Fact(problem, 1, kMonday + 1, 1, 1);
    // The record before the answer that fills the disk, closed.
    {
        auto record = OpenRecord();
        ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
        ASSERT_TRUE(record->RecordAnswer(firstAnswer, firstFact));
    }
    // The database file's bytes after one answer, used to start every round below from the same
    // point.
    const QByteArray before = Read(Path());
    // How far the WAL grows when the second answer is written with room enough.
    qint64 walNeeded = 0;
    {
        // Recording the second answer with no limit measures how far the WAL grows. The database
        // is then put back to its earlier bytes.
        auto record = OpenRecord();
        ASSERT_TRUE(record->RecordAnswer(secondAnswer, secondFact));
        walNeeded = QFileInfo(Path() + QStringLiteral("-wal")).size();
        record.reset();
        ASSERT_TRUE(QFile::remove(Path()));
        Write(Path(), before);
    }
    // More than one 4096-byte block is needed, so the two limits differ. For walNeeded 8192 they
    // would be 4096 and 8191.
    ASSERT_GT(walNeeded, 4096);

    for (const qint64 limit : {walNeeded / 2, walNeeded - 1}) {
        SCOPED_TRACE(limit == walNeeded - 1 ? "the last byte" : "mid-write");
        // Each round starts again from the file that holds only the first answer.
        Write(Path(), before);
        auto record = OpenRecord();
        ASSERT_EQ(record->health(), RecordHealth::kWritable);
        {
            testing::FileSizeLimit full(static_cast<rlim_t>(limit));
            EXPECT_FALSE(record->RecordAnswer(secondAnswer, secondFact));
            // While the limit holds, the store still reads the one earlier answer and the fact
            // still in box 3.
            EXPECT_EQ(record->ActivitySince("pupil-ana", 0).answers, 1);
            EXPECT_EQ(record->Facts("pupil-ana").at(0).box, 3);
        }
        // A write that failed for lack of room leaves the store writable, unlike a file that
        // cannot be read.
        EXPECT_EQ(record->health(), RecordHealth::kWritable);
        // Once the limit is gone, the same answer goes in at once, so the failed attempt left
        // nothing that blocks it.
        EXPECT_TRUE(record->RecordAnswer(secondAnswer, secondFact));
        record.reset();

        auto reopened = OpenRecord();
        ASSERT_EQ(reopened->health(), RecordHealth::kWritable);
        // After reopening, both answers are there and the fact has moved to box 1 with one wrong
        // answer.
        EXPECT_EQ(reopened->ActivitySince("pupil-ana", 0).answers, 2);
        const std::vector<FactState> facts = reopened->Facts("pupil-ana");
        ASSERT_EQ(facts.size(), 1u);
        EXPECT_EQ(facts[0].box, 1);
        EXPECT_EQ(facts[0].wrong, 1);
        reopened.reset();
        RawConnection raw(Path());
        // SQLite's own check of the whole file must report "ok" after the interrupted write.
        EXPECT_EQ(raw.Column(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
}

TEST_F(SqlitePupilRecordTest, ARemovedPupilLeavesNoTraceInTheFiles) {
    const std::string name = "Wilhelmina Quarrington-Pike";
    // The id and the name are long and unusual, so finding their bytes in a file cannot be chance.
    const std::string id = "d2f0c7a4-5b8e-4e3a-9c61-7f0b2a9e1d35";
    auto record = OpenRecord();
    ASSERT_TRUE(record->AddPupil({"pupil-ben", "Ben", ""}));
    ASSERT_TRUE(record->AddPupil({id, name, "4c"}));
    // Even indices go to the pupil and odd ones to Ben, 150 each. The pair (index % 13, index /
    // 13) gives each of the 300 answers its own problem.
    for (int index = 0; index < 300; ++index) {
        const auto problem = Problem(kAddition, index % 13, index / 13);
        const std::string who = index % 2 == 0 ? id : "pupil-ben";
        ASSERT_TRUE(record->RecordAnswer(
            Answer("answer-" + std::to_string(index), who, problem, true, 1000 + index, kMonday),
            Fact(problem, 3, kMonday, 1, 0)));
    }
    // Renaming and renaming back leaves earlier versions of the pupil's row behind for the scan to
    // find.
    ASSERT_TRUE(record->RenamePupil(id, name + " Jr"));
    ASSERT_TRUE(record->RenamePupil(id, name));

    // Scans the raw bytes of every file in the folder, including -wal and -shm, for the name and
    // the id. It returns one note per hit, or an empty string when there is none.
    const auto holdsATrace = [&] {
        std::string found;
        for (const auto& [file, bytes] : FilesOfRecord()) {
            for (const std::string& trace : {name, id}) {
                if (bytes.contains(QByteArray::fromStdString(trace))) {
                    found += file.toStdString() + " holds " + trace + "; ";
                }
            }
        }
        return found;
    };
    // The scan must find the pupil before removal, or its empty result afterwards would prove
    // nothing.
    ASSERT_NE(holdsATrace(), "") << "the pupil was never written";
    ASSERT_TRUE(record->RemovePupil(id));
    // The traces have to be gone while the store is still open, not only after it has closed.
    EXPECT_EQ(holdsATrace(), "") << "while the record is open";
    EXPECT_TRUE(record->Facts(id).empty());
    EXPECT_EQ(record->ActivitySince(id, 0).answers, 0);
    EXPECT_EQ(record->Pupils().size(), 1u);
    // Ben's 150 answers survive the removal.
    EXPECT_EQ(record->ActivitySince("pupil-ben", 0).answers, 150);
    record.reset();
    EXPECT_EQ(holdsATrace(), "") << "once it is closed";
}

// A file made by a newer Tallimo: shown, never written, left as it was byte for byte.
TEST_F(SqlitePupilRecordTest, ANewerRecordIsReadButNeverWritten) {
    // The record is made by the store itself, then marked as newer below.
    MakeRecordOfTwoPupils();
    {
        RawConnection newer(Path());
        // An unknown table and user_version 7 mark the file as written by a newer Tallimo.
        ASSERT_TRUE(newer.Run(QStringLiteral("CREATE TABLE lessons (id TEXT)")));
        ASSERT_TRUE(newer.Run(QStringLiteral("PRAGMA user_version = 7")));
    }
    // The files are taken before the store opens them, to compare byte for byte afterwards.
    const auto files = FilesOfRecord();
    {
        auto record = OpenRecord();
        EXPECT_EQ(record->health(), RecordHealth::kReadOnly);
        // A read-only record still explains itself to the teacher through a non-empty problem
        // text.
        EXPECT_NE(record->problemText(), "");
        EXPECT_EQ(record->Pupils().size(), 2u);
        const auto problem = Problem(kAddition, 1, 1);
        EXPECT_FALSE(record->AddPupil({"pupil-cai", "Cai", ""}));
        EXPECT_FALSE(record->RenamePupil("pupil-ana", "Anna"));
        EXPECT_FALSE(record->RemovePupil("pupil-ben"));
        EXPECT_FALSE(record->RecordAnswer(Answer("a1", "pupil-ana", problem, true, 800, kMonday),
                                          Fact(problem, 3, kMonday, 1, 0)));
    }
    // files was taken before the store opened. A size of one means only the database existed then,
    // so front() is the database, and its bytes are unchanged.
    EXPECT_EQ(Read(Path()), files.front().second);
    EXPECT_EQ(files.size(), 1u);
}

// Whatever is wrong with the file, the record says so, records nothing and leaves the file as
// it was, byte for byte.
TEST_F(SqlitePupilRecordTest, AFileThatCannotBeReadIsLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> spoil;
    };
    const Case cases[] = {
        {"not a database at all",
         [](const QString& path) { Write(path, QByteArray(5000, 'x').prepend("Name\nAna\n")); }},
        {"its header damaged",
         [](const QString& path) {
             QByteArray bytes = Read(path);
             // Overwrites the first 15 bytes of the header and leaves the rest of the file as it
             // was.
             bytes.replace(0, 15, "SQLite format 2");
             Write(path, bytes);
         }},
        {"cut off half-way",
         [](const QString& path) {
             const QByteArray bytes = Read(path);
             // Keeps half the file plus 100 bytes, so the cut falls inside a page.
             Write(path, bytes.left(bytes.size() / 2 + 100));
         }},
        {"a page damaged",
         [](const QString& path) {
             QByteArray bytes = Read(path);
             // Fills the third 4096-byte block, from offset 8192 to 12287, with one repeated byte.
             for (qsizetype at = 4096 * 2; at < 4096 * 3; ++at) {
                 bytes[at] = static_cast<char>(0xa5);
             }
             Write(path, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kind of damage is done to a record made anew in an empty folder.
        QDir(QFileInfo(Path()).path()).removeRecursively();
        {
            auto record = OpenRecord();
            ASSERT_TRUE(record->AddPupil({"pupil-ana", "Ana", ""}));
            // Two hundred answers to different problems make the file larger than four 4096-byte
            // blocks, as checked below.
            for (int index = 0; index < 200; ++index) {
                const auto problem = Problem(kAddition, index, 1);
                ASSERT_TRUE(record->RecordAnswer(
                    Answer("a" + std::to_string(index), "pupil-ana", problem, true, 900, kMonday),
                    Fact(problem, 3, kMonday, 1, 0)));
            }
        }
        // The file has to reach past the block that the damage overwrites.
        ASSERT_GT(Read(Path()).size(), 4096 * 4);
        c.spoil(Path());
        // The damaged bytes are kept, so the store can be shown to change nothing.
        const QByteArray spoilt = Read(Path());
        // The message names the file and what a teacher can do.
        const std::string damagedText =
            std::string(kUnreadableText) + " The file " + Path().toStdString() +
            " is damaged. Keep it for a technician: once it is moved elsewhere, Tallimo starts "
            "a new record there.";
        {
            auto record = OpenRecord();
            EXPECT_EQ(record->health(), RecordHealth::kUnreadable);
            // A damaged file's text starts with kUnreadableText, then names the file and tells the
            // teacher what to do. A locked file gets kUnreadableText alone.
            EXPECT_EQ(record->problemText(), damagedText);
            EXPECT_TRUE(record->Pupils().empty());
            EXPECT_TRUE(record->Facts("pupil-ana").empty());
            // An unreadable record reports no activity, with lastDay -1 as for a pupil who never
            // answered.
            EXPECT_EQ(record->ActivitySince("pupil-ana", 0).lastDay, -1);
            const auto problem = Problem(kAddition, 1, 1);
            EXPECT_FALSE(record->AddPupil({"pupil-ben", "Ben", ""}));
            EXPECT_FALSE(record->RemovePupil("pupil-ana"));
            EXPECT_FALSE(
                record->RecordAnswer(Answer("new", "pupil-ana", problem, true, 800, kMonday),
                                     Fact(problem, 3, kMonday, 1, 0)));
        }
        EXPECT_EQ(Read(Path()), spoilt);
        // Checked aside, the first write waits for the check and is refused all the same.
        for (const bool addFirst : {true, false}) {
            // PageCheck::kAside is tried with each kind of first write. Either write has to wait
            // for the check's result before it is refused.
            SqlitePupilRecord record(Path(), KeepsOutbox::kNo, PageCheck::kAside);
            const auto problem = Problem(kAddition, 1, 1);
            if (addFirst) {
                EXPECT_FALSE(record.AddPupil({"pupil-ben", "Ben", ""}));
            } else {
                EXPECT_FALSE(
                    record.RecordAnswer(Answer("new", "pupil-ana", problem, true, 800, kMonday),
                                        Fact(problem, 3, kMonday, 1, 0)));
            }
            // A rename after the refused write is refused as well.
            EXPECT_FALSE(record.RenamePupil("pupil-ana", "Anna"));
            EXPECT_EQ(record.health(), RecordHealth::kUnreadable);
            EXPECT_EQ(record.problemText(), damagedText);
        }
        // The checked-aside store leaves the damaged file unchanged too.
        EXPECT_EQ(Read(Path()), spoilt);
    }
}

// A sound record checked aside is used at once, and written once the check is done.
TEST_F(SqlitePupilRecordTest, ASoundRecordCheckedAsideIsReadAtOnceAndWrittenAfterTheCheck) {
    MakeRecordOfTwoPupils();
    // A sound file checked aside reports writable and reads its two pupils at once.
    SqlitePupilRecord record(Path(), KeepsOutbox::kNo, PageCheck::kAside);
    EXPECT_EQ(record.health(), RecordHealth::kWritable);
    EXPECT_EQ(record.Pupils().size(), 2u);
    // A write after the check goes through, and the store reads its own write back as a third
    // pupil.
    ASSERT_TRUE(record.AddPupil({"pupil-cai", "Cai", ""}));
    const auto problem = Problem(kAddition, 1, 1);
    EXPECT_TRUE(record.RecordAnswer(Answer("a1", "pupil-cai", problem, true, 800, kMonday),
                                    Fact(problem, 3, kMonday, 1, 0)));
    EXPECT_EQ(record.Pupils().size(), 3u);
    EXPECT_EQ(record.problemText(), "");
}

// A file another program holds locked: unreadable for now, untouched, and usable once free.
TEST_F(SqlitePupilRecordTest, ALockedFileIsLeftAloneAndUsedOnceFree) {
    MakeRecordOfTwoPupils();
    const QByteArray before = Read(Path());
    {
        RawConnection holder(Path());
        // Exclusive locking mode makes the holder keep its lock; BEGIN EXCLUSIVE takes the lock at
        // once, before any statement.
        ASSERT_TRUE(holder.Run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(holder.Run(QStringLiteral("BEGIN EXCLUSIVE")));
        auto record = OpenRecord();
        EXPECT_EQ(record->health(), RecordHealth::kUnreadable);
        // A locked file gets only kUnreadableText, without the advice given for a damaged file.
        EXPECT_EQ(record->problemText(), kUnreadableText);
        record.reset();
        // The store, now closed, left the file's bytes as they were.
        EXPECT_EQ(Read(Path()), before);
        // Rolling back and leaving the block frees the lock, so the next store can use the file.
        ASSERT_TRUE(holder.Run(QStringLiteral("ROLLBACK")));
    }
    auto record = OpenRecord();
    EXPECT_EQ(record->health(), RecordHealth::kWritable);
    EXPECT_EQ(record->Pupils().size(), 2u);
}

TEST_F(SqlitePupilRecordTest, AFolderWhereTheFileShouldBeIsUnreadable) {
    // mkpath makes a folder where the database file should be.
    ASSERT_TRUE(QDir().mkpath(Path()));
    auto record = OpenRecord();
    EXPECT_EQ(record->health(), RecordHealth::kUnreadable);
    // The store leaves the folder in place and does not replace it with a file.
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

// Answers given before the program is killed outright are all in the record.
TEST_F(SqlitePupilRecordTest, AnswersGivenBeforeTheProgramIsKilledAreKept) {
    // The record's folder is made beforehand, since the writer is given only the file's path.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path()).path()));
    QProcess writer;
    // TALLIMO_RECORD_WRITER names the helper program; it gets the record's path and the count 5.
    writer.start(QStringLiteral(TALLIMO_RECORD_WRITER), {Path(), QStringLiteral("5")});
    ASSERT_TRUE(writer.waitForFinished(30000));
    // The helper has to end by crashing, after printing "recorded".
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(writer.readAllStandardOutput().trimmed(), "recorded");
    // The killed program's WAL is still there, not yet copied into the file.
    EXPECT_TRUE(QFileInfo::exists(Path() + QStringLiteral("-wal")));

    auto record = OpenRecord();
    ASSERT_EQ(record->health(), RecordHealth::kWritable);
    ASSERT_EQ(record->Pupils().size(), 1u);
    // The store finds the helper's pupil-1 with five answers and a fact for each, all from a
    // process that was never closed.
    EXPECT_EQ(record->ActivitySince("pupil-1", 0).answers, 5);
    EXPECT_EQ(record->Facts("pupil-1").size(), 5u);
}

}  // namespace
}  // namespace tallimo
