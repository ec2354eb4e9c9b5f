// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_pupil_record.h"

#include <QDateTime>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include "record/answered_day.h"
#include "record/record_rows.h"
#include "record/record_schema.h"
#include "record/server_fact_places.h"
#include "record/server_schema.h"

namespace tallimo {

namespace {

// Any number of Tallimo's own, fixed: two machines adding the same name take turns.
constexpr qlonglong kClassListLock = 0x7461'6c6c'696d'6f32;

}  // namespace

ServerPupilRecord::ServerPupilRecord(const QString& outboxPath, const SchoolServer& server,
                                     QuickEnough quick)
    : server_(server),
      quick_(quick),
      outbox_(outboxPath, KeepsOutbox::kYes),
      status_(std::make_shared<ServerStatus>()) {
    if (outbox_.health() == RecordHealth::kWritable) {
        sending_ = std::make_unique<OutboxSending>(outboxPath, server_, status_);
    }
}

ServerPupilRecord::~ServerPupilRecord() {
    sending_.reset();
    CloseConnection(database_);
}

QString ServerPupilRecord::DefaultOutboxPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tallimo/school-outbox.sqlite");
}

std::string ServerPupilRecord::problemText() const {
    const std::string own = outbox_.problemText();
    return own.empty() ? status_->Text().toStdString() : own;
}

bool ServerPupilRecord::ReachServer() {
    if (database_.isOpen()) {
        return true;
    }
    if (status_->problem() != ServerProblem::kNone) {
        return false;  // the sender tries again, with pauses, and says when it is back
    }
    const ServerReached reached = ReachSchoolServer(database_, server_.connection);
    switch (reached.problem) {
        case ServerProblem::kNone:
            return true;
        case ServerProblem::kNoDriver:
        case ServerProblem::kNewerSchema:
            // Nothing that comes back by itself: the sender meets it too, in its own time.
            status_->Set(reached.problem);
            database_.close();
            return false;
        default:
            LoseServer(reached.problem, reached.detail);
            return false;
    }
}

void ServerPupilRecord::LoseServer(const QSqlError& error) {
    LoseServer(ProblemOf(error), error.databaseText());
}

void ServerPupilRecord::LoseServer(ServerProblem problem, const QString& detail) {
    status_->Set(problem, detail);
    database_.close();
    if (sending_) {
        sending_->Wake();  // the sender notices when the server is back
    }
}

std::vector<Pupil> ServerPupilRecord::Pupils() {
    if (ReachServer()) {
        QSqlQuery query(database_);
        query.setForwardOnly(true);
        query.prepare(server_.schoolClass.isEmpty()
                          ? QStringLiteral("SELECT CAST(id AS text), name, class FROM pupils")
                          : QStringLiteral("SELECT CAST(id AS text), name, class FROM pupils "
                                           "WHERE class = ?"));
        if (!server_.schoolClass.isEmpty()) {
            query.addBindValue(server_.schoolClass);
        }
        if (query.exec()) {
            std::vector<Pupil> pupils;
            while (query.next()) {
                pupils.push_back(
                    {Text(query.value(0)), Text(query.value(1)), Text(query.value(2))});
            }
            KeepAsLastRead(pupils);
            return pupils;
        }
        LoseServer(query.lastError());
    }
    std::vector<Pupil> lastRead = outbox_.Pupils();
    if (!server_.schoolClass.isEmpty()) {
        const std::string wanted = server_.schoolClass.toStdString();
        std::erase_if(lastRead,
                      [&wanted](const Pupil& pupil) { return pupil.schoolClass != wanted; });
    }
    return lastRead;
}

void ServerPupilRecord::KeepAsLastRead(const std::vector<Pupil>& pupils) {
    // As a whole, by id: a pupil removed on another machine goes here too, with anything waiting.
    outbox_.ReplacePupils(pupils);
}

bool ServerPupilRecord::NameIsFreeOnServer(const QString& name, const QString& exceptPupilId) {
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT CAST(id AS text), name FROM pupils"));
    if (!query.exec()) {
        return false;
    }
    return NameIsFreeAmong(query, name, exceptPupilId);
}

std::optional<Pupil> ServerPupilRecord::PupilNamed(const std::string& name) {
    if (!ReachServer()) {
        return std::nullopt;
    }
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT CAST(id AS text), name, class FROM pupils"));
    if (!query.exec()) {
        LoseServer(query.lastError());
        return std::nullopt;
    }
    const QString wanted = Text(name);
    while (query.next()) {
        if (SamePupilName(query.value(1).toString(), wanted)) {
            return Pupil{Text(query.value(0)), Text(query.value(1)), Text(query.value(2))};
        }
    }
    return std::nullopt;
}

bool ServerPupilRecord::AddPupil(const Pupil& given) {
    Pupil pupil = given;
    // The machine's class, not a class list's column: a pupil of another class would never be
    // shown here.
    if (!server_.schoolClass.isEmpty() || pupil.schoolClass.empty()) {
        pupil.schoolClass = server_.schoolClass.toStdString();
    }
    const QString name = Text(pupil.name);
    if (pupil.id.empty() || name.trimmed().isEmpty() || !ReachServer() ||
        !database_.transaction()) {
        return false;
    }
    QSqlQuery lock(database_);
    lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    lock.addBindValue(kClassListLock);
    if (!lock.exec() || !NameIsFreeOnServer(name, {})) {
        const QSqlError error = lock.lastError();
        database_.rollback();
        if (error.type() != QSqlError::NoError) {
            LoseServer(error);
        }
        return false;
    }
    QSqlQuery insert(database_);
    insert.prepare(
        QStringLiteral("INSERT INTO pupils (id, name, class) VALUES (CAST(? AS uuid), ?, ?)"));
    insert.addBindValue(Text(pupil.id));
    insert.addBindValue(name);
    insert.addBindValue(pupil.schoolClass.empty() ? QVariant(QMetaType(QMetaType::QString))
                                                  : QVariant(Text(pupil.schoolClass)));
    if (!insert.exec() || !database_.commit()) {
        const QSqlError error = insert.lastError();
        database_.rollback();
        LoseServer(error);
        return false;
    }
    outbox_.KeepPupil(pupil);
    return true;
}

bool ServerPupilRecord::RenamePupil(const std::string& pupilId, const std::string& name) {
    const QString newName = Text(name);
    if (newName.trimmed().isEmpty() || !ReachServer() || !database_.transaction()) {
        return false;
    }
    QSqlQuery lock(database_);
    lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    lock.addBindValue(kClassListLock);
    if (!lock.exec() || !NameIsFreeOnServer(newName, Text(pupilId))) {
        database_.rollback();
        return false;
    }
    QSqlQuery update(database_);
    update.prepare(
        QStringLiteral("UPDATE pupils SET name = ? WHERE id = CAST(? AS uuid) RETURNING class"));
    update.addBindValue(newName);
    update.addBindValue(Text(pupilId));
    if (!update.exec() || !update.next()) {
        database_.rollback();
        return false;
    }
    const std::string schoolClass = Text(update.value(0));
    update.finish();
    if (!database_.commit()) {
        database_.rollback();
        return false;
    }
    outbox_.KeepPupil({pupilId, name, schoolClass});
    return true;
}

bool ServerPupilRecord::RemovePupil(const std::string& pupilId) {
    if (!ReachServer()) {
        return false;
    }
    // The answers go with the pupil (ON DELETE CASCADE), in the same statement.
    QSqlQuery remove(database_);
    remove.prepare(QStringLiteral("DELETE FROM pupils WHERE id = CAST(? AS uuid)"));
    remove.addBindValue(Text(pupilId));
    if (!remove.exec()) {
        LoseServer(remove.lastError());
        return false;
    }
    return outbox_.RemovePupil(pupilId);
}

bool ServerPupilRecord::RecordAnswer(const RecordedAnswer& answer, const FactState& after) {
    if (!outbox_.RecordAnswer(answer, after)) {
        return false;
    }
    if (sending_) {
        sending_->Wake();
    }
    return true;
}

std::vector<ServerAnswer> ServerPupilRecord::AnswersOnServer(const std::string& pupilId,
                                                             bool* reached) {
    std::vector<ServerAnswer> answers;
    *reached = false;
    if (!ReachServer()) {
        return answers;
    }
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM answers a WHERE a.pupil_id = CAST(? AS uuid) "
                                 "ORDER BY %2")
                      .arg(ServerAnswerColumns(), ReplayOrder()));
    query.addBindValue(Text(pupilId));
    if (!query.exec()) {
        LoseServer(query.lastError());
        return answers;
    }
    while (query.next()) {
        if (std::optional<ServerAnswer> answer = ServerAnswerOfRow(query)) {
            answers.push_back(std::move(*answer));
        }
    }
    *reached = true;
    return answers;
}

std::vector<ServerAnswer> ServerPupilRecord::WaitingNotOnServer(const std::string& pupilId) {
    std::vector<ServerAnswer> waiting;
    QStringList ids;
    for (RecordedAnswer& answer : outbox_.UnsentAnswers(pupilId)) {
        const QDateTime moment = QDateTime::fromString(Text(answer.answeredAt), Qt::ISODateWithMs);
        const std::optional<std::int32_t> day = AnsweredDay(Text(answer.answeredAt));
        if (!moment.isValid() || !day) {
            continue;
        }
        ids << Text(answer.id);
        waiting.push_back({std::move(answer), *day, moment.toMSecsSinceEpoch(),
                           moment.toMSecsSinceEpoch() * 1000});
    }
    if (waiting.empty()) {
        return waiting;
    }
    // The sender may have sent some a moment ago and not yet struck them from the outbox.
    QSqlQuery sent(database_);
    sent.setForwardOnly(true);
    sent.prepare(
        QStringLiteral("SELECT CAST(id AS text) FROM answers WHERE id = ANY (CAST(? AS uuid[]))"));
    sent.addBindValue(QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}'));
    if (!sent.exec()) {
        LoseServer(sent.lastError());
        return waiting;
    }
    std::set<std::string> onServer;
    while (sent.next()) {
        onServer.insert(Text(sent.value(0)));
    }
    std::erase_if(waiting, [&onServer](const ServerAnswer& replayed) {
        return onServer.contains(replayed.answer.id);
    });
    return waiting;
}

std::vector<FactState> ServerPupilRecord::Facts(const std::string& pupilId) {
    bool reached = false;
    std::vector<ServerAnswer> answers = AnswersOnServer(pupilId, &reached);
    if (!reached) {
        return outbox_.Facts(pupilId);
    }
    // Those still waiting here count too. Every machine replays the same answers in the same
    // order: the moment given (the server's order within one moment).
    std::vector<ServerAnswer> waiting = WaitingNotOnServer(pupilId);
    const bool serverAlone = waiting.empty();
    const auto onServer = static_cast<std::int64_t>(answers.size());
    const std::int64_t lastMicros = answers.empty() ? 0 : answers.back().microsSinceEpoch;
    if (!serverAlone) {
        std::move(waiting.begin(), waiting.end(), std::back_inserter(answers));
        std::stable_sort(answers.begin(), answers.end(),
                         [](const ServerAnswer& left, const ServerAnswer& right) {
                             return left.msecsSinceEpoch < right.msecsSinceEpoch;
                         });
    }
    FactReplay replay(quick_);
    for (const ServerAnswer& answer : answers) {
        replay.Add(answer.answer, answer.day);
    }
    std::vector<FactState> facts = std::move(replay).WithMedians();
    if (serverAlone) {
        // Worked out from the server's answers alone: kept there for the class table.
        KeepFactPlaces(database_, quick_, {{pupilId, facts, onServer, lastMicros}});
    }
    return facts;
}

std::optional<std::map<std::string, PupilRecord::ClassMember>> ServerPupilRecord::ClassPlaces(
    const std::vector<std::string>& pupilIds, std::int32_t firstDay) {
    if (!ReachServer()) {
        return std::nullopt;  // pupil by pupil, from what this machine knows
    }
    // A pupil with answers still waiting here is replayed with them, pupil by pupil.
    std::set<std::string> waiting;
    for (const RecordedAnswer& answer : outbox_.UnsentAnswers({})) {
        waiting.insert(answer.pupilId);
    }
    std::vector<std::string> read;
    std::copy_if(pupilIds.begin(), pupilIds.end(), std::back_inserter(read),
                 [&waiting](const std::string& id) { return !waiting.contains(id); });
    // Read on a thread of its own, over a connection of its own, while this thread goes on
    // drawing the windows: pupils whose places must first be replayed in full (the first time,
    // or after an answer that came late) take seconds. Clicks and keys wait until it is done.
    std::optional<std::map<std::string, ClassMember>> members;
    QEventLoop waitingForTheServer;
    std::thread reader([&] {
        QString name;
        {
            QSqlDatabase database = AddServerConnection(server_.connection);
            name = database.connectionName();
            if (database.open()) {
                members = ReadClassPlaces(database, read, quick_, firstDay);
            }
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
        QMetaObject::invokeMethod(&waitingForTheServer, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waitingForTheServer.exec(QEventLoop::ExcludeUserInputEvents);
    reader.join();
    return members;
}

PupilRecord::Activity ServerPupilRecord::ActivitySince(const std::string& pupilId,
                                                       std::int32_t firstDay) {
    if (!ReachServer()) {
        return outbox_.ActivitySince(pupilId, firstDay);
    }
    // Answers a day, counted by the server; the days are those of the machines they were given on.
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT answered_day, count(*) FROM answers "
                       "WHERE pupil_id = CAST(? AS uuid) GROUP BY answered_day"));
    query.addBindValue(Text(pupilId));
    if (!query.exec()) {
        LoseServer(query.lastError());
        return outbox_.ActivitySince(pupilId, firstDay);
    }
    std::map<std::int32_t, int> answersOn;
    while (query.next()) {
        answersOn[query.value(0).toInt()] += query.value(1).toInt();
    }
    for (const ServerAnswer& waiting : WaitingNotOnServer(pupilId)) {
        ++answersOn[waiting.day];
    }
    Activity activity;
    for (const auto& [day, answers] : answersOn) {
        activity.lastDay = std::max(activity.lastDay, day);
        if (day >= firstDay) {
            activity.answers += answers;
            ++activity.days;
        }
    }
    return activity;
}

std::size_t ServerPupilRecord::WaitingAnswers() {
    return outbox_.UnsentAnswers({}).size();
}

}  // namespace tallimo
