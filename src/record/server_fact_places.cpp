// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_fact_places.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <set>
#include <type_traits>

#include "record/record_schema.h"

namespace tallimo {

namespace {

// A cache, dropped or remade at no loss: a later layout takes tables of new names.
const QStringList kFactPlaceTables = {
    QStringLiteral("CREATE TABLE fact_replays ("
                   " pupil_id uuid NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
                   " rules smallint NOT NULL,"
                   " quick smallint NOT NULL,"
                   " answers bigint NOT NULL,"
                   " last_answered_at timestamptz NOT NULL,"
                   " PRIMARY KEY (pupil_id, rules, quick))"),
    QStringLiteral("CREATE TABLE fact_places ("
                   " pupil_id uuid NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
                   " rules smallint NOT NULL,"
                   " quick smallint NOT NULL,"
                   " operation text NOT NULL,"
                   " first_number bigint NOT NULL,"
                   " second_number bigint NOT NULL,"
                   " missing smallint NOT NULL,"
                   " box smallint NOT NULL,"
                   " last_answered_day integer NOT NULL,"
                   " last_promoted_day integer,"  // NULL: never moved up
                   " times_right integer NOT NULL,"
                   " times_wrong integer NOT NULL,"
                   " PRIMARY KEY (pupil_id, rules, quick, operation, first_number, second_number,"
                   "  missing))"),
    // How many answers each pupil has, kept by the server itself whichever machine (of whichever
    // version) writes them, so telling whether places are current costs no count of every answer.
    // The function runs as its owner with the search path it was made with, so a role that may
    // only write answers still counts them.
    QStringLiteral("CREATE TABLE answer_counts ("
                   " pupil_id uuid PRIMARY KEY REFERENCES pupils(id) ON DELETE CASCADE,"
                   " answers bigint NOT NULL)"),
    QStringLiteral(
        "CREATE FUNCTION tallimo_count_answers() RETURNS trigger LANGUAGE plpgsql "
        "SECURITY DEFINER SET search_path FROM CURRENT AS $$ BEGIN "
        "IF TG_OP = 'INSERT' THEN "
        " INSERT INTO answer_counts AS c (pupil_id, answers) "
        " SELECT pupil_id, count(*) FROM new_answers GROUP BY pupil_id "
        " ON CONFLICT (pupil_id) DO UPDATE SET answers = c.answers + excluded.answers; "
        "ELSE "
        " UPDATE answer_counts c SET answers = c.answers - gone.answers "
        " FROM (SELECT pupil_id, count(*) AS answers FROM old_answers GROUP BY pupil_id) gone "
        " WHERE c.pupil_id = gone.pupil_id; "
        "END IF; RETURN NULL; END $$"),
    // No answer is written between counting those there and the counting of each new one.
    QStringLiteral("LOCK TABLE answers IN SHARE ROW EXCLUSIVE MODE"),
    // Once a statement, so a load of many answers at once costs one count.
    QStringLiteral("CREATE TRIGGER answers_counted AFTER INSERT ON answers "
                   "REFERENCING NEW TABLE AS new_answers FOR EACH STATEMENT "
                   "EXECUTE FUNCTION tallimo_count_answers()"),
    QStringLiteral("CREATE TRIGGER answers_uncounted AFTER DELETE ON answers "
                   "REFERENCING OLD TABLE AS old_answers FOR EACH STATEMENT "
                   "EXECUTE FUNCTION tallimo_count_answers()"),
    QStringLiteral("INSERT INTO answer_counts (pupil_id, answers) "
                   "SELECT pupil_id, count(*) FROM answers GROUP BY pupil_id"),
};

// The array literal of the values, bound as one parameter and cast by the server.
template <typename Value>
QString ArrayOf(const std::vector<Value>& values) {
    // Builds a PostgreSQL array literal. Strings are put in double quotes and numbers written
    // bare: {3, 7} gives "{3,7}", and the ids a and b give "{"a","b"}". An empty vector gives
    // "{}", the empty array.
    QStringList items;
    items.reserve(static_cast<qsizetype>(values.size()));
    for (const Value& value : values) {
        if constexpr (std::is_same_v<Value, QString>) {
            items << QLatin1Char('"') + value + QLatin1Char('"');
        } else {
            items << QString::number(value);
        }
    }
    return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The ids go in as QStrings so that ArrayOf quotes each one; the server casts the literal to
// uuid[].
QString UuidArray(const std::vector<std::string>& ids) {
    std::vector<QString> texts;
    for (const std::string& id : ids) {
        texts.push_back(Text(id));
    }
    return ArrayOf(texts);
}

// The enum's underlying number is what the quick column stores, so changing QuickEnough's values
// changes which kept places a query finds.
int QuickCode(QuickEnough quick) {
    return static_cast<int>(quick);
}

// The rules and "Quick enough" the places were worked out with: which of them a query means.
void BindRulesAndQuick(QSqlQuery& query, QuickEnough quick) {
    // kScheduleRules and the code of quick tag every stored place, so places worked out under
    // other rules or another "Quick enough" are neither read nor overwritten. They are bound rules
    // first, then quick, wherever the statement's placeholders expect that pair.
    query.addBindValue(kScheduleRules);
    query.addBindValue(QuickCode(quick));
}

// Runs the prepared query; false (with the error) when it failed.
bool Run(QSqlQuery& query, QSqlError* error) {
    // error must point somewhere; it is written only on failure.
    if (query.exec()) {
        return true;
    }
    *error = query.lastError();
    return false;
}

}  // namespace

// to_regclass gives NULL for a missing name rather than failing, so a single row tells whether all
// three exist. A failed query, or no row, counts as missing.
bool FactPlaceTablesThere(QSqlDatabase& database) {
    QSqlQuery found(database);
    return found.exec(QStringLiteral("SELECT to_regclass('fact_places') IS NOT NULL AND "
                                     "to_regclass('fact_replays') IS NOT NULL AND "
                                     "to_regclass('answer_counts') IS NOT NULL")) &&
           found.next() && found.value(0).toBool();
}

// Returns at once when the tables are there, so it can be called on each connection. SAVEPOINT
// works only inside a transaction block, so outside one this returns false and makes nothing.
bool MakeFactPlaceTables(QSqlDatabase& database) {
    if (FactPlaceTablesThere(database)) {
        return true;
    }
    QSqlQuery step(database);
    if (!step.exec(QStringLiteral("SAVEPOINT fact_places"))) {
        return false;
    }
    // The order matters. The lock comes after the table and the function but before the triggers,
    // and the first count comes last. Without the lock, an answer written after the triggers exist
    // could be counted by a trigger and then again by the first count, or could collide with that
    // count's row.
    for (const QString& statement : kFactPlaceTables) {
        if (!step.exec(statement)) {
            // A role that may use the tables but not make them: nothing kept.
            step.exec(QStringLiteral("ROLLBACK TO SAVEPOINT fact_places"));
            return false;
        }
    }
    // The lock taken inside the savepoint is held until the enclosing transaction ends, not just
    // until the release.
    return step.exec(QStringLiteral("RELEASE SAVEPOINT fact_places"));
}

// The column order is the one ServerAnswerOfRow reads by index, 0 to 14, so a change here needs
// the same change there. answered_at comes back three ways: as UTC text with milliseconds, as
// whole milliseconds since the epoch (floored, so 1.9999 s gives 1999), and as microseconds.
QString ServerAnswerColumns() {
    return QStringLiteral(
        "CAST(a.id AS text), a.operation, a.first_number, a.second_number, a.missing, a.given, "
        "a.correct, a.milliseconds, "
        "to_char(a.answered_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
        "a.level, a.answer_style, a.answered_day, "
        "CAST(floor(extract(epoch FROM a.answered_at) * 1000) AS bigint), "
        "CAST(extract(epoch FROM a.answered_at) * 1000000 AS bigint), CAST(a.pupil_id AS text)");
}

// answered_at alone can tie. received_at and then id break the tie, so every machine replays a
// pupil's answers in one order and arrives at the same places.
QString ReplayOrder() {
    return QStringLiteral("a.answered_at, a.received_at, a.id");
}

// A row whose operation word is not one of the four gives nothing at all; the other fields are
// read as they come.
std::optional<ServerAnswer> ServerAnswerOfRow(const QSqlQuery& query) {
    const std::optional<std::uint8_t> operation = OperationFromWord(query.value(1).toString());
    if (!operation) {
        return std::nullopt;
    }
    ServerAnswer read;
    RecordedAnswer& answer = read.answer;
    answer.id = Text(query.value(0));
    answer.problem.operation = *operation;
    answer.problem.first = query.value(2).toLongLong();
    answer.problem.second = query.value(3).toLongLong();
    answer.problem.missing = static_cast<std::uint8_t>(query.value(4).toInt());
    answer.given = Text(query.value(5));
    answer.correct = query.value(6).toInt() != 0;
    answer.milliseconds = query.value(7).toLongLong();
    answer.answeredAt = Text(query.value(8));
    answer.level = Text(query.value(9));
    answer.answerStyle = Text(query.value(10));
    read.day = query.value(11).toInt();
    read.msecsSinceEpoch = query.value(12).toLongLong();
    read.microsSinceEpoch = query.value(13).toLongLong();
    answer.pupilId = Text(query.value(14));
    return read;
}

// Each starting place gets an empty list of times, so its median comes only from answers replayed
// here. slot_ maps each problem's key to its index in places_; with two starting places for one
// key, emplace keeps the first index.
FactReplay::FactReplay(QuickEnough quick, std::vector<FactState> start)
    : quick_(quick), places_(std::move(start)), times_(places_.size()) {
    for (std::size_t index = 0; index < places_.size(); ++index) {
        slot_.emplace(KeyOf(places_[index].problem), index);
    }
}

void FactReplay::Add(const RecordedAnswer& answer, std::int32_t day) {
    // try_emplace reserves the next index for an unseen problem, and push_back fills that index,
    // so slot_, places_ and times_ stay in step. A problem already seen has its state moved on
    // from where it stood.
    const auto [found, isNew] = slot_.try_emplace(KeyOf(answer.problem), places_.size());
    if (isNew) {
        places_.push_back(AfterAnswer(std::nullopt, answer, quick_, day));
        times_.push_back({answer.milliseconds});
    } else {
        places_[found->second] = AfterAnswer(places_[found->second], answer, quick_, day);
        times_[found->second].push_back(answer.milliseconds);
    }
}

// Callable only on an rvalue: each list of times is moved into its median, so the replay is used
// up.
std::vector<FactState> FactReplay::WithMedians() && {
    for (std::size_t index = 0; index < places_.size(); ++index) {
        places_[index].medianMilliseconds = MedianMilliseconds(std::move(times_[index]));
    }
    return std::move(places_);
}

void KeepFactPlaces(QSqlDatabase& database, QuickEnough quick,
                    const std::vector<PlacesToKeep>& pupils) {
    // Pupils with no answers are left out. When none is left, or no transaction can begin, nothing
    // is written. No failure is reported: everything is rolled back, and the places stay as they
    // were until a later replay.
    std::vector<QString> ids;
    std::vector<qlonglong> answers, lastMicros;
    for (const PlacesToKeep& pupil : pupils) {
        if (pupil.answers > 0) {
            ids.push_back(Text(pupil.pupilId));
            answers.push_back(pupil.answers);
            lastMicros.push_back(pupil.lastMicros);
        }
    }
    if (ids.empty() || !database.transaction()) {
        return;
    }
    QSqlError error;
    // The rows of the replays first, in one order on every machine: a second machine keeping the
    // same pupils' places waits here. Those already kept as they are come back in no row.
    QSqlQuery replays(database);
    replays.setForwardOnly(true);
    replays.prepare(QStringLiteral(
        "INSERT INTO fact_replays (pupil_id, rules, quick, answers, last_answered_at) "
        "SELECT i, ?, ?, n, timestamptz 'epoch' + l * interval '1 microsecond' FROM unnest("
        "CAST(? AS uuid[]), CAST(? AS bigint[]), CAST(? AS bigint[])) AS t (i, n, l) ORDER BY i "
        "ON CONFLICT (pupil_id, rules, quick) DO UPDATE SET answers = excluded.answers, "
        "last_answered_at = excluded.last_answered_at "
        "WHERE (fact_replays.answers, fact_replays.last_answered_at) IS DISTINCT FROM "
        "(excluded.answers, excluded.last_answered_at) RETURNING CAST(pupil_id AS text)"));
    BindRulesAndQuick(replays, quick);
    replays.addBindValue(ArrayOf(ids));
    replays.addBindValue(ArrayOf(answers));
    // The last answer replayed is sent as microseconds and turned back into a timestamp as the
    // epoch plus that many microseconds. These are the microseconds that ServerAnswerColumns
    // gives.
    replays.addBindValue(ArrayOf(lastMicros));
    std::set<std::string> changed;
    if (Run(replays, &error)) {
        // RETURNING gives only the rows inserted, or updated past the WHERE, so changed holds
        // exactly the pupils whose places must be rewritten.
        while (replays.next()) {
            changed.insert(Text(replays.value(0)));
        }
    }
    // A failed upsert also leaves changed empty, so it ends in the same rollback.
    if (changed.empty()) {
        database.rollback();  // kept already, or not to be kept here
        return;
    }
    std::vector<QString> changedIds, operations;
    std::vector<qlonglong> firsts, seconds, missings, boxes, answeredDays, promotedDays, rights,
        wrongs;
    // Each place adds one element to every parallel array, so element k of each array makes one
    // row of the insert.
    for (const PlacesToKeep& pupil : pupils) {
        if (!changed.contains(pupil.pupilId)) {
            continue;
        }
        for (const FactState& place : pupil.places) {
            changedIds.push_back(Text(pupil.pupilId));
            operations.push_back(OperationWord(place.problem.operation));
            firsts.push_back(place.problem.first);
            seconds.push_back(place.problem.second);
            missings.push_back(place.problem.missing);
            boxes.push_back(place.box);
            answeredDays.push_back(place.lastAnsweredDay);
            promotedDays.push_back(place.lastPromotedDay);
            rights.push_back(place.right);
            wrongs.push_back(place.wrong);
        }
    }
    // Delete and then insert replaces a pupil's whole set, so no row from an earlier replay
    // survives beside the new ones.
    QSqlQuery remove(database);
    remove.prepare(
        QStringLiteral("DELETE FROM fact_places WHERE rules = ? AND quick = ? AND "
                       "pupil_id = ANY (CAST(? AS uuid[]))"));
    BindRulesAndQuick(remove, quick);
    remove.addBindValue(UuidArray({changed.begin(), changed.end()}));
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral(
        "INSERT INTO fact_places (pupil_id, rules, quick, operation, first_number, second_number, "
        "missing, box, last_answered_day, last_promoted_day, times_right, times_wrong) "
        "SELECT i, ?, ?, o, f, s, m, b, d, NULLIF(p, ?), r, w FROM unnest("
        "CAST(? AS uuid[]), CAST(? AS text[]), CAST(? AS bigint[]), CAST(? AS bigint[]), "
        "CAST(? AS smallint[]), CAST(? AS smallint[]), CAST(? AS integer[]), "
        "CAST(? AS integer[]), CAST(? AS integer[]), CAST(? AS integer[])) "
        "AS t (i, o, f, s, m, b, d, p, r, w)"));
    BindRulesAndQuick(insert, quick);
    // Passed to NULLIF, so a place never moved up is stored as NULL; ReadKeptPlaces' coalesce
    // turns it back.
    insert.addBindValue(kNeverMovedUp);
    insert.addBindValue(ArrayOf(changedIds));
    insert.addBindValue(ArrayOf(operations));
    // This order must match the casts in the unnest: firsts, seconds, missings, boxes, days
    // answered, days promoted, rights, wrongs.
    for (const std::vector<qlonglong>* column :
         {&firsts, &seconds, &missings, &boxes, &answeredDays, &promotedDays, &rights, &wrongs}) {
        insert.addBindValue(ArrayOf(*column));
    }
    // Each step runs only if the one before it succeeded. Any failure rolls back the replay rows
    // as well, so a replay row never claims places that were not written.
    if (!Run(remove, &error) || !Run(insert, &error) || !database.commit()) {
        database.rollback();
    }
}

namespace {

// What the first query tells of each pupil: answers since the day asked for, and whether their
// places kept still follow from their answers.
struct KeptState {
    // Counted from the first day asked for, whether or not the places are current.
    int answersSince = 0;
    bool current = false;       // the places kept follow from every answer up to the last replayed
    std::int64_t replayed = 0;  // how many answers the places follow from
};

// The pupils' places kept, where they are current.
bool ReadKeptPlaces(QSqlDatabase& database, const std::vector<std::string>& pupilIds,
                    QuickEnough quick, std::map<std::string, std::vector<FactState>>* places) {
    // Reads the places of every pupil in one query and groups them by id, skipping rows with an
    // unknown operation. A pupil with no rows gets no entry, and the caller's kept[id] then makes
    // an empty list.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT CAST(pupil_id AS text), operation, first_number, second_number, missing, box, "
        "last_answered_day, coalesce(last_promoted_day, ?), times_right, times_wrong "
        "FROM fact_places WHERE rules = ? AND quick = ? AND pupil_id = ANY (CAST(? AS uuid[]))"));
    query.addBindValue(kNeverMovedUp);
    BindRulesAndQuick(query, quick);
    query.addBindValue(UuidArray(pupilIds));
    if (!query.exec()) {
        return false;
    }
    while (query.next()) {
        const std::optional<std::uint8_t> operation = OperationFromWord(query.value(1).toString());
        if (!operation) {
            continue;
        }
        FactState place;
        place.problem.operation = *operation;
        place.problem.first = query.value(2).toLongLong();
        place.problem.second = query.value(3).toLongLong();
        place.problem.missing = static_cast<std::uint8_t>(query.value(4).toInt());
        place.box = query.value(5).toInt();
        place.lastAnsweredDay = query.value(6).toInt();
        place.lastPromotedDay = query.value(7).toInt();
        place.right = query.value(8).toInt();
        place.wrong = query.value(9).toInt();
        (*places)[Text(query.value(0))].push_back(place);
    }
    return true;
}

// The answers of the pupils, in the order of replaying: every one (kept null), or only those after
// the places kept.
bool ReadAnswers(QSqlDatabase& database, const std::vector<std::string>& pupilIds,
                 QuickEnough quick, bool afterKept,
                 std::map<std::string, std::vector<ServerAnswer>>* answers) {
    // An empty list queries nothing and counts as success, since a class is often all current or
    // all stale.
    if (pupilIds.empty()) {
        return true;
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The joined form reads, for each pupil, only the answers strictly after the last one already
    // replayed. Ordering by pupil and then ReplayOrder keeps each pupil's list in replay order.
    query.prepare(
        afterKept
            ? QStringLiteral("SELECT %1 FROM answers a JOIN fact_replays r "
                             "ON r.pupil_id = a.pupil_id AND r.rules = ? AND r.quick = ? "
                             "WHERE a.pupil_id = ANY (CAST(? AS uuid[])) "
                             "AND a.answered_at > r.last_answered_at ORDER BY a.pupil_id, %2")
                  .arg(ServerAnswerColumns(), ReplayOrder())
            : QStringLiteral("SELECT %1 FROM answers a WHERE a.pupil_id = ANY (CAST(? AS uuid[])) "
                             "ORDER BY a.pupil_id, %2")
                  .arg(ServerAnswerColumns(), ReplayOrder()));
    // Only the joined form has the rules and quick placeholders, and they come before the ids.
    if (afterKept) {
        BindRulesAndQuick(query, quick);
    }
    query.addBindValue(UuidArray(pupilIds));
    if (!query.exec()) {
        return false;
    }
    while (query.next()) {
        if (std::optional<ServerAnswer> answer = ServerAnswerOfRow(query)) {
            (*answers)[answer->answer.pupilId].push_back(std::move(*answer));
        }
    }
    return true;
}

}  // namespace

std::optional<std::map<std::string, PupilRecord::ClassMember>> ReadClassPlaces(
    QSqlDatabase& database, const std::vector<std::string>& pupilIds, QuickEnough quick,
    std::int32_t firstDay) {
    // Each pupil's answers this week and whether the places kept still follow from their answers:
    // as many answers up to the last one replayed as were replayed (none came late), told from
    // the count the server keeps less those given after the last one replayed.
    QSqlQuery state(database);
    state.setForwardOnly(true);
    state.prepare(QStringLiteral(
        "SELECT CAST(p.id AS text), "
        "(SELECT count(*) FROM answers a WHERE a.pupil_id = p.id AND a.answered_day >= ?), "
        "r.answers, "
        "coalesce(c.answers, 0) - (SELECT count(*) FROM answers a WHERE a.pupil_id = p.id "
        " AND a.answered_at > r.last_answered_at) "
        "FROM pupils p LEFT JOIN answer_counts c ON c.pupil_id = p.id "
        "LEFT JOIN fact_replays r ON r.pupil_id = p.id AND r.rules = ? AND r.quick = ? "
        "WHERE p.id = ANY (CAST(? AS uuid[]))"));
    // Bound in placeholder order: firstDay, then rules and quick for the joined replay row, then
    // the ids.
    state.addBindValue(firstDay);
    BindRulesAndQuick(state, quick);
    state.addBindValue(UuidArray(pupilIds));
    // Any failed read gives nullopt, so a caller can tell "not read" from "no answers".
    if (!state.exec()) {
        return std::nullopt;
    }
    std::map<std::string, KeptState> states;
    std::vector<std::string> current;
    std::vector<std::string> stale;
    // A pupil id missing from the pupils table gives no row, so that pupil is missing from the
    // result.
    while (state.next()) {
        KeptState pupil;
        pupil.answersSince = state.value(1).toInt();
        // Say the server counts 50 answers, 5 of them given after the last one replayed: 50 − 5 =
        // 45. If the replay row says 45, the places are current and only those 5 are replayed on
        // top. If it says 44, an answer arrived with an earlier time, so every answer is replayed
        // from the start. No replay row at all means stale.
        pupil.current =
            !state.value(2).isNull() && state.value(2).toLongLong() == state.value(3).toLongLong();
        // A stale pupil starts from 0 replayed, so the count kept afterwards is just the answers
        // replayed now.
        pupil.replayed = pupil.current ? state.value(2).toLongLong() : 0;
        const std::string id = Text(state.value(0));
        (pupil.current ? current : stale).push_back(id);
        states.emplace(id, pupil);
    }
    std::map<std::string, std::vector<FactState>> kept;
    std::map<std::string, std::vector<ServerAnswer>> after;
    std::map<std::string, std::vector<ServerAnswer>> every;
    if (!ReadKeptPlaces(database, current, quick, &kept) ||
        !ReadAnswers(database, current, quick, true, &after) ||
        !ReadAnswers(database, stale, quick, false, &every)) {
        return std::nullopt;
    }
    std::map<std::string, PupilRecord::ClassMember> members;
    std::vector<PlacesToKeep> toKeep;
    for (const auto& [id, pupil] : states) {
        // after[id] and every[id] make an empty list for a pupil without answers, which replays
        // nothing.
        const std::vector<ServerAnswer>& answers = pupil.current ? after[id] : every[id];
        FactReplay replay(quick, pupil.current ? std::move(kept[id]) : std::vector<FactState>{});
        for (const ServerAnswer& answer : answers) {
            replay.Add(answer.answer, answer.day);
        }
        PupilRecord::ClassMember& member = members[id];
        member.places = std::move(replay).Places();
        member.answersSince = pupil.answersSince;
        // A pupil with nothing new to replay is not written back, so a class that is already
        // current costs no write. Otherwise the count kept is the earlier ones plus the new, 45 +
        // 5 = 50, and the time kept is that of the last answer replayed.
        if (!answers.empty()) {
            toKeep.push_back({id, member.places,
                              pupil.replayed + static_cast<std::int64_t>(answers.size()),
                              answers.back().microsSinceEpoch});
        }
    }
    // Runs after every member is complete; whatever KeepFactPlaces does, the members returned stay
    // the same.
    KeepFactPlaces(database, quick, toKeep);
    return members;
}

}  // namespace tallimo
