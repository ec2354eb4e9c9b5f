// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_pupil_record.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "record/answered_day.h"
#include "record/record_rows.h"
#include "record/record_schema.h"
#include "record/server_schema.h"

namespace tallimo {

namespace {

// Any number of Tallimo's own, fixed: two machines adding the same name take turns.
constexpr qlonglong kClassListLock = 0x7461'6c6c'696d'6f32;

// An answer with the local day it was given on and its moment, in the order of replaying.
struct ReplayedAnswer {
    RecordedAnswer answer;
    // The local day the answer was given on: read from answered_day for answers on the server, or
    // worked out from answeredAt for those still in the outbox; AfterAnswer and the day counts use
    // it.
    std::int32_t day = 0;
    // The sort key when waiting answers are merged with the server's. The server floors the epoch
    // to whole milliseconds, so 12.3456 seconds gives 12345, matching QDateTime's milliseconds for
    // the outbox's answers.
    std::int64_t msecsSinceEpoch = 0;
};

// What the server holds of a pupil: their answers (in the order given) or their answers a day,
// and which of the answers still waiting here it has already.
struct PupilOnServer {
    // Filled by the work on the sender's thread and read here only after OnServer returns true; it
    // is held through a shared_ptr that both sides share.
    std::vector<ReplayedAnswer> answers;
    std::map<std::int32_t, int> answersOn;
    std::set<std::string> alreadySent;
};

// The statements below run on the sender's thread (answer_sender.h) with its connection, and
// return the error of the one that failed.

QSqlError PupilsOnServer(QSqlDatabase& server, const QString& schoolClass,
                         std::vector<Pupil>* pupils) {
    // Appends to pupils without clearing them; an empty schoolClass reads every pupil on the
    // server.
    QSqlQuery query(server);
    query.setForwardOnly(true);
    query.prepare(schoolClass.isEmpty()
                      ? QStringLiteral("SELECT CAST(id AS text), name, class FROM pupils")
                      : QStringLiteral("SELECT CAST(id AS text), name, class FROM pupils "
                                       "WHERE class = ?"));
    // The value is bound only when the WHERE clause has its placeholder, so the bound values
    // always match the prepared statement.
    if (!schoolClass.isEmpty()) {
        query.addBindValue(schoolClass);
    }
    if (!query.exec()) {
        return query.lastError();
    }
    while (query.next()) {
        pupils->push_back({Text(query.value(0)), Text(query.value(1)), Text(query.value(2))});
    }
    return {};
}

// Reads every pupil on the server, whatever their class, and leaves the decision to
// NameIsFreeAmong. The error is set only when the query fails, so a taken name returns false with
// the error left at NoError.
bool NameIsFreeOnServer(QSqlDatabase& server, const QString& name, const QString& exceptPupilId,
                        QSqlError* error) {
    QSqlQuery query(server);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT CAST(id AS text), name FROM pupils"));
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    return NameIsFreeAmong(query, name, exceptPupilId);
}

// The change is made in a transaction holding the class list's lock, when the name is free:
// made true then. A name taken is no error.
QSqlError ChangeClassList(QSqlDatabase& server, const QString& name, const QString& exceptPupilId,
                          QSqlQuery& change, bool* made) {
    // The lock and the name check both run inside this transaction, so the check and the change
    // happen while the lock is held; otherwise two machines could both find a name free and both
    // write it.
    if (!server.transaction()) {
        return server.lastError();
    }
    QSqlError error;
    if (!TakeTransactionLock(server, kClassListLock, &error) ||
        !NameIsFreeOnServer(server, name, exceptPupilId, &error)) {
        // Reached also when the name is taken: error is then still NoError, so the caller sees no
        // error and made stays false.
        server.rollback();
        return error;
    }
    if (!change.exec()) {
        error = change.lastError();
        server.rollback();
        return error;
    }
    // No row changed, for example a rename of an id no longer on the server: the transaction is
    // rolled back, no error is returned and made stays false.
    if (change.numRowsAffected() != 1) {
        server.rollback();
        return {};
    }
    // A failed commit still rolls back before returning, so the connection is not left inside the
    // transaction.
    if (!server.commit()) {
        error = server.lastError();
        server.rollback();
        return error;
    }
    *made = true;
    return {};
}

// Goes through ChangeClassList with no pupil excepted, so any pupil already holding the name
// blocks the insert.
QSqlError AddOnServer(QSqlDatabase& server, const Pupil& pupil, bool* added) {
    const QString name = Text(pupil.name);
    QSqlQuery insert(server);
    insert.prepare(
        QStringLiteral("INSERT INTO pupils (id, name, class) VALUES (CAST(? AS uuid), ?, ?)"));
    insert.addBindValue(Text(pupil.id));
    insert.addBindValue(name);
    // An empty class is bound as a null QString, so the column gets NULL rather than an empty
    // text.
    insert.addBindValue(pupil.schoolClass.empty() ? QVariant(QMetaType(QMetaType::QString))
                                                  : QVariant(Text(pupil.schoolClass)));
    return ChangeClassList(server, name, {}, insert, added);
}

// The pupil being renamed is excepted from the name check, so their own current name does not
// count as taken.
QSqlError RenameOnServer(QSqlDatabase& server, const QString& pupilId, const QString& name,
                         bool* renamed) {
    QSqlQuery update(server);
    update.prepare(QStringLiteral("UPDATE pupils SET name = ? WHERE id = CAST(? AS uuid)"));
    update.addBindValue(name);
    update.addBindValue(pupilId);
    return ChangeClassList(server, name, pupilId, update, renamed);
}

// Runs without the class list's lock or a transaction of its own. Removing an id that is not there
// still returns no error.
QSqlError RemoveOnServer(QSqlDatabase& server, const QString& pupilId) {
    // The answers go with the pupil (ON DELETE CASCADE), in the same statement.
    QSqlQuery remove(server);
    remove.prepare(QStringLiteral("DELETE FROM pupils WHERE id = CAST(? AS uuid)"));
    remove.addBindValue(pupilId);
    return remove.exec() ? QSqlError() : remove.lastError();
}

// The pupil's answers on the server, in the order given.
QSqlError AnswersOnServer(QSqlDatabase& server, const std::string& pupilId,
                          std::vector<ReplayedAnswer>* answers) {
    // answered_at is read twice: as UTC ISO text with milliseconds for the answer's own record,
    // and as floored epoch milliseconds for sorting. The ORDER BY is the replay order, with
    // received_at breaking ties within one moment.
    QSqlQuery query(server);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT CAST(id AS text), operation, first_number, second_number, missing, given, "
        "correct, milliseconds, "
        "to_char(answered_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
        "level, answer_style, answered_day, "
        "CAST(floor(extract(epoch FROM answered_at) * 1000) AS bigint) "
        "FROM answers WHERE pupil_id = CAST(? AS uuid) ORDER BY answered_at, received_at"));
    query.addBindValue(Text(pupilId));
    if (!query.exec()) {
        return query.lastError();
    }
    while (query.next()) {
        const std::optional<std::uint8_t> operation = OperationFromWord(query.value(1).toString());
        // An operation this program does not know is skipped, so it takes no part in the replay.
        if (!operation) {
            continue;
        }
        ReplayedAnswer replayed;
        RecordedAnswer& answer = replayed.answer;
        answer.id = Text(query.value(0));
        answer.pupilId = pupilId;
        answer.problem.operation = *operation;
        answer.problem.first = query.value(2).toLongLong();
        answer.problem.second = query.value(3).toLongLong();
        answer.problem.missing = static_cast<std::uint8_t>(query.value(4).toInt());
        answer.given = Text(query.value(5));
        // Any non-zero value counts as correct.
        answer.correct = query.value(6).toInt() != 0;
        answer.milliseconds = query.value(7).toLongLong();
        answer.answeredAt = Text(query.value(8));
        answer.level = Text(query.value(9));
        answer.answerStyle = Text(query.value(10));
        replayed.day = query.value(11).toInt();
        replayed.msecsSinceEpoch = query.value(12).toLongLong();
        answers->push_back(std::move(replayed));
    }
    return {};
}

// The pupil's answers a day, counted by the server; the days are those of the machines they were
// given on.
QSqlError DaysOnServer(QSqlDatabase& server, const QString& pupilId,
                       std::map<std::int32_t, int>* answersOn) {
    // Adds into answersOn rather than replacing it. The GROUP BY gives one row per day.
    QSqlQuery query(server);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT answered_day, count(*) FROM answers "
                       "WHERE pupil_id = CAST(? AS uuid) GROUP BY answered_day"));
    query.addBindValue(pupilId);
    if (!query.exec()) {
        return query.lastError();
    }
    while (query.next()) {
        (*answersOn)[query.value(0).toInt()] += query.value(1).toInt();
    }
    return {};
}

// Which of the answers (by id) the server holds: the sender may have sent some a moment ago and
// not yet struck them from the outbox.
QSqlError AlreadySent(QSqlDatabase& server, const QStringList& ids, std::set<std::string>* sent) {
    // With nothing to look up, no query is sent and sent is left as it was.
    if (ids.isEmpty()) {
        return {};
    }
    QSqlQuery query(server);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT CAST(id AS text) FROM answers WHERE id = ANY (CAST(? AS uuid[]))"));
    // The ids are sent as one PostgreSQL array literal, e.g. {id1,id2}, which the server casts to
    // uuid[].
    query.addBindValue(QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}'));
    if (!query.exec()) {
        return query.lastError();
    }
    while (query.next()) {
        sent->insert(Text(query.value(0)));
    }
    return {};
}

// The answers waiting in the outbox, with their days and moments; their ids added to ids.
std::vector<ReplayedAnswer> Replayable(std::vector<RecordedAnswer> unsent, QStringList* ids) {
    // An answer whose answeredAt does not parse, or yields no day, is dropped and its id is not
    // added, so it is neither replayed nor counted nor looked up on the server.
    std::vector<ReplayedAnswer> waiting;
    for (RecordedAnswer& answer : unsent) {
        const QDateTime moment = QDateTime::fromString(Text(answer.answeredAt), Qt::ISODateWithMs);
        const std::optional<std::int32_t> day = AnsweredDay(Text(answer.answeredAt));
        if (!moment.isValid() || !day) {
            continue;
        }
        *ids << Text(answer.id);
        waiting.push_back({std::move(answer), *day, moment.toMSecsSinceEpoch()});
    }
    return waiting;
}

}  // namespace

// The outbox is opened whatever its health; the sender is made only when it can at least be read,
// and it sends only when the outbox is writable.
ServerPupilRecord::ServerPupilRecord(const QString& outboxPath, const SchoolServer& server,
                                     QuickEnough quick)
    : server_(server),
      quick_(quick),
      outbox_(outboxPath, KeepsOutbox::kYes),
      status_(std::make_shared<ServerStatus>()) {
    // An outbox a newer Tallimo made is not sent from, but the server is still read.
    if (outbox_.health() != RecordHealth::kUnreadable) {
        sending_ = std::make_unique<OutboxSending>(
            outboxPath, server_, status_,
            outbox_.health() == RecordHealth::kWritable ? SendsOutbox::kYes : SendsOutbox::kNo);
    }
}

// Ends the sending before any other member goes, whatever order the members are declared in.
ServerPupilRecord::~ServerPupilRecord() {
    sending_.reset();
}

QString ServerPupilRecord::DefaultOutboxPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tallimo/school-outbox.sqlite");
}

// The outbox's own problem comes first; the server's status is shown only when the outbox has
// none.
std::string ServerPupilRecord::problemText() const {
    const std::string own = outbox_.problemText();
    return own.empty() ? status_->Text().toStdString() : own;
}

// Once a problem is known, no work is handed to the server, and the caller falls back to the
// outbox. Otherwise the result is Run's, within kServerWait.
bool ServerPupilRecord::OnServer(ServerWork work) {
    if (!sending_ || status_->problem() != ServerProblem::kNone) {
        return false;
    }
    return sending_->Run(std::move(work), kServerWait);
}

std::vector<Pupil> ServerPupilRecord::Pupils() {
    // Shared with the work, so the vector stays alive for as long as either side holds it.
    const auto onServer = std::make_shared<std::vector<Pupil>>();
    if (OnServer([onServer, schoolClass = server_.schoolClass](QSqlDatabase& server) {
            return PupilsOnServer(server, schoolClass, onServer.get());
        })) {
        // A good read from the server becomes the outbox's copy, which is what is shown while the
        // server cannot be used.
        KeepAsLastRead(*onServer);
        return *onServer;
    }
    std::vector<Pupil> lastRead = outbox_.Pupils();
    // The outbox may hold pupils of every class, so the copy is filtered to this machine's class,
    // as the server query would be.
    if (!server_.schoolClass.isEmpty()) {
        const std::string wanted = server_.schoolClass.toStdString();
        std::erase_if(lastRead,
                      [&wanted](const Pupil& pupil) { return pupil.schoolClass != wanted; });
    }
    return lastRead;
}

void ServerPupilRecord::KeepAsLastRead(const std::vector<Pupil>& pupils) {
    std::map<std::string, const Pupil*> onServer;
    for (const Pupil& pupil : pupils) {
        onServer.emplace(pupil.id, &pupil);
    }
    std::set<std::string> kept;
    // Gone from the server (removed on another machine): gone here too, with anything waiting.
    for (const Pupil& cached : outbox_.Pupils()) {
        const auto found = onServer.find(cached.id);
        if (found == onServer.end()) {
            outbox_.RemovePupil(cached.id);
            continue;
        }
        kept.insert(cached.id);
        if (cached.name != found->second->name) {
            outbox_.RenamePupil(cached.id, found->second->name);
        }
    }
    for (const Pupil& pupil : pupils) {
        if (!kept.contains(pupil.id)) {
            outbox_.AddPupil(pupil);
        }
    }
}

bool ServerPupilRecord::AddPupil(const Pupil& given) {
    Pupil pupil = given;
    if (pupil.schoolClass.empty()) {
        // A pupil given without a class joins this machine's class.
        pupil.schoolClass = server_.schoolClass.toStdString();
    }
    if (pupil.id.empty() || Text(pupil.name).trimmed().isEmpty()) {
        return false;
    }
    const auto added = std::make_shared<bool>(false);
    if (!OnServer([added, pupil](QSqlDatabase& server) {
            return AddOnServer(server, pupil, added.get());
        }) ||
        !*added) {
        return false;
    }
    outbox_.AddPupil(pupil);
    return true;
}

bool ServerPupilRecord::RenamePupil(const std::string& pupilId, const std::string& name) {
    const QString newName = Text(name);
    // A blank name is refused before the server is asked.
    if (newName.trimmed().isEmpty()) {
        return false;
    }
    const auto renamed = std::make_shared<bool>(false);
    if (!OnServer([renamed, id = Text(pupilId), newName](QSqlDatabase& server) {
            return RenameOnServer(server, id, newName, renamed.get());
        }) ||
        !*renamed) {
        return false;
    }
    outbox_.RenamePupil(pupilId, name);
    return true;
}

bool ServerPupilRecord::RemovePupil(const std::string& pupilId) {
    if (!OnServer(
            [id = Text(pupilId)](QSqlDatabase& server) { return RemoveOnServer(server, id); })) {
        return false;
    }
    // The outbox loses the pupil only once the server has removed them.
    return outbox_.RemovePupil(pupilId);
}

bool ServerPupilRecord::RecordAnswer(const RecordedAnswer& answer, const FactState& after) {
    // The answer is kept in the outbox first, so it is recorded even while the server is away;
    // waking the sender lets it go out soon.
    if (!outbox_.RecordAnswer(answer, after)) {
        return false;
    }
    if (sending_) {
        sending_->Wake();
    }
    return true;
}

std::vector<FactState> ServerPupilRecord::Facts(const std::string& pupilId) {
    QStringList waitingIds;
    std::vector<ReplayedAnswer> waiting = Replayable(outbox_.UnsentAnswers(pupilId), &waitingIds);
    const auto found = std::make_shared<PupilOnServer>();
    if (!OnServer([found, pupilId, waitingIds](QSqlDatabase& server) {
            const QSqlError error = AnswersOnServer(server, pupilId, &found->answers);
            return error.type() != QSqlError::NoError
                       ? error
                       : AlreadySent(server, waitingIds, &found->alreadySent);
        })) {
        // When the server cannot be asked, the facts come from the outbox alone.
        return outbox_.Facts(pupilId);
    }
    // Those still waiting here count too. Every machine replays the same answers in the same
    // order: the moment given (the server's order within one moment).
    std::vector<ReplayedAnswer>& answers = found->answers;
    // An answer sent a moment ago may be both on the server and still in the outbox; dropping it
    // here keeps it from being replayed twice.
    std::erase_if(waiting, [&found](const ReplayedAnswer& replayed) {
        return found->alreadySent.contains(replayed.answer.id);
    });
    if (!waiting.empty()) {
        std::move(waiting.begin(), waiting.end(), std::back_inserter(answers));
        // A stable sort keeps the server's order for equal moments and puts a waiting answer after
        // server answers of the same millisecond. Server answers at 1000 and 3000 with one waiting
        // at 2000 give 1000, 2000, 3000.
        std::stable_sort(answers.begin(), answers.end(),
                         [](const ReplayedAnswer& left, const ReplayedAnswer& right) {
                             return left.msecsSinceEpoch < right.msecsSinceEpoch;
                         });
    }
    std::map<ProblemKey, std::size_t> factOf;
    std::vector<FactState> facts;
    std::vector<std::vector<std::int64_t>> times;
    for (const ReplayedAnswer& replayed : answers) {
        const RecordedAnswer& answer = replayed.answer;
        // A problem seen for the first time gets the next index, facts.size(), shared by facts and
        // times.
        const auto [place, isNew] = factOf.try_emplace(KeyOf(answer.problem), facts.size());
        if (isNew) {
            // The first answer starts the fact from nothing; later ones build on the fact so far,
            // in replay order.
            facts.push_back(AfterAnswer(std::nullopt, answer, quick_, replayed.day));
            times.push_back({answer.milliseconds});
        } else {
            facts[place->second] = AfterAnswer(facts[place->second], answer, quick_, replayed.day);
            times[place->second].push_back(answer.milliseconds);
        }
    }
    for (std::size_t index = 0; index < facts.size(); ++index) {
        // Each median is taken over every time of that problem, not only the latest.
        facts[index].medianMilliseconds = MedianMilliseconds(std::move(times[index]));
    }
    return facts;
}

PupilRecord::Activity ServerPupilRecord::ActivitySince(const std::string& pupilId,
                                                       std::int32_t firstDay) {
    QStringList waitingIds;
    const std::vector<ReplayedAnswer> waiting =
        Replayable(outbox_.UnsentAnswers(pupilId), &waitingIds);
    const auto found = std::make_shared<PupilOnServer>();
    if (!OnServer([found, id = Text(pupilId), waitingIds](QSqlDatabase& server) {
            const QSqlError error = DaysOnServer(server, id, &found->answersOn);
            return error.type() != QSqlError::NoError
                       ? error
                       : AlreadySent(server, waitingIds, &found->alreadySent);
        })) {
        return outbox_.ActivitySince(pupilId, firstDay);
    }
    std::map<std::int32_t, int>& answersOn = found->answersOn;
    for (const ReplayedAnswer& replayed : waiting) {
        if (!found->alreadySent.contains(replayed.answer.id)) {
            // Waiting answers the server does not yet have are counted on their own day.
            ++answersOn[replayed.day];
        }
    }
    Activity activity;
    for (const auto& [day, answers] : answersOn) {
        // The last day is taken over all days, even those before firstDay; answers and days count
        // only from firstDay. With days 5:3 and 9:2 and firstDay 7, answers is 2, days is 1 and
        // lastDay is 9.
        activity.lastDay = std::max(activity.lastDay, day);
        if (day >= firstDay) {
            activity.answers += answers;
            ++activity.days;
        }
    }
    return activity;
}

std::size_t ServerPupilRecord::WaitingAnswers() {
    // Counted from the outbox alone, without asking the server.
    return outbox_.UnsentAnswers({}).size();
}

}  // namespace tallimo
