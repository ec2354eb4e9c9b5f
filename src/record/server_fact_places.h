// SPDX-License-Identifier: GPL-3.0-or-later
// Each pupil's fact places as their answers on the school's server leave them, kept on the server
// beside the answers, so the class table reads them with a few queries instead of replaying every
// answer of the class. The answers stay the record: the places are a copy that any machine
// replaying a pupil's answers brings up to date, that says how many answers it follows from, and
// that is read only while it still follows from the answers there (an answer that arrived late,
// from a machine that was away, makes it stale). Places follow from the schedule's rules and the
// "Quick enough" in force, so each pair of them keeps places of its own, and a machine of older
// rules sharing the server never reads a newer one's. Tables of a role that may not make them are
// simply not kept: the class table then replays, as before.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "practice/pupil_record.h"
#include "practice/pupil_schedule.h"
#include "record/record_rows.h"

class QSqlQuery;

namespace tallimo {

// The rules of AfterAnswer the places follow: raised with every change to them, so that places
// worked out by other rules are neither read nor overwritten.
constexpr int kScheduleRules = 1;

// Whether the tables are there (one look, no transaction needed).
bool FactPlaceTablesThere(QSqlDatabase& database);
// Makes the tables where they are missing and the role may, inside the caller's transaction
// (a savepoint keeps a refusal from spoiling it). False when they are not there.
bool MakeFactPlaceTables(QSqlDatabase& database);

// One answer read from the server, with the local day it was given on and its moment.
struct ServerAnswer {
    RecordedAnswer answer;
    std::int32_t day = 0;
    std::int64_t msecsSinceEpoch = 0;
    std::int64_t microsSinceEpoch = 0;  // answered_at exactly, where the places say how far they go
};

// The columns ServerAnswerOfRow reads, of the answers table named "a", from the first column on.
QString ServerAnswerColumns();
// Nothing for an operation this program does not know.
std::optional<ServerAnswer> ServerAnswerOfRow(const QSqlQuery& query);
// The order every machine replays a pupil's answers in (of the answers table named "a").
QString ReplayOrder();

// A pupil's answers replayed onto the places they start from, keeping each problem's times for
// its median when asked for.
class FactReplay {
  public:
    FactReplay(QuickEnough quick, std::vector<FactState> start = {});
    void Add(const RecordedAnswer& answer, std::int32_t day);
    // The places with the median of the answers replayed (true medians from an empty start).
    std::vector<FactState> WithMedians() &&;
    std::vector<FactState> Places() && { return std::move(places_); }

  private:
    QuickEnough quick_;
    std::vector<FactState> places_;
    std::map<ProblemKey, std::size_t> slot_;
    std::vector<std::vector<std::int64_t>> times_;
};

// A pupil's places as replayed from this many of their answers on the server, the last one
// given at lastMicros (answered_at, in microseconds since 1970).
struct PlacesToKeep {
    std::string pupilId;
    std::vector<FactState> places;
    std::int64_t answers = 0;
    std::int64_t lastMicros = 0;
};
// Keeps them on the server, in one transaction; nothing happens for a pupil whose places kept
// already follow from those answers, nor where they cannot be written (the caller's connection
// holds no transaction).
void KeepFactPlaces(QSqlDatabase& database, QuickEnough quick,
                    const std::vector<PlacesToKeep>& pupils);

// The class table's facts of the pupils, from the places kept on the server and the answers
// that came after them, replaying in full only a pupil whose places are missing or stale (and
// keeping what was worked out). Nothing when the server could not be asked.
std::optional<std::map<std::string, PupilRecord::ClassMember>> ReadClassPlaces(
    QSqlDatabase& database, const std::vector<std::string>& pupilIds, QuickEnough quick,
    std::int32_t firstDay);

}  // namespace tallimo
