// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record as the practice sees it: the class list, every answer a named pupil gave,
// and each problem's place in that pupil's schedule. The SQLite file of one machine and a school's
// server are two stores behind this one interface; tests drive real stores in temporary folders.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generation/drill_problem.h"

namespace tallimo {
enum class QuickEnough : std::uint8_t;  // pupil_schedule.h
}

namespace tallimo {

struct Pupil {
    std::string id;           // a UUID, the same on every machine that shares the record
    std::string name;         // as typed, 1 to 40 characters after trimming
    std::string schoolClass;  // empty where the school keeps no classes
};

// One answer as it is recorded, the moment it is given.
struct RecordedAnswer {
    std::string id;  // a UUID of its own: sending it twice stores it once
    std::string pupilId;
    DrillProblem problem;
    std::string given;  // as typed or clicked
    bool correct = false;
    std::int64_t milliseconds = 0;  // from the problem shown (or read aloud) to the answer
    std::string answeredAt;         // ISO 8601 UTC, "2026-12-13T09:41:07Z"
    std::string level;              // "easy", "medium", "difficult"; "own" for a teacher's level
    std::string answerStyle;        // "choices" or "typed"
};

// A problem's place in one pupil's schedule: its Leitner box (1 to 5), the local calendar day it
// was last answered and last moved up (days since 1970-01-01), and its counts.
struct FactState {
    DrillProblem problem;
    int box = 1;
    std::int32_t lastAnsweredDay = 0;
    std::int32_t lastPromotedDay = 0;
    int right = 0;
    int wrong = 0;
    std::int64_t medianMilliseconds = 0;
    std::string lastAnsweredAt;  // ISO 8601 UTC
};

// Whether the record can be used, and why not.
enum class RecordHealth : std::uint8_t {
    kWritable,
    kReadOnly,    // a newer file than this program knows: shown, never written
    kUnreadable,  // damaged, locked or missing its driver: nothing is recorded
};

class PupilRecord {
  public:
    virtual ~PupilRecord() = default;

    virtual RecordHealth health() const = 0;
    // A sentence for the teacher when the record is not writable (empty when it is).
    virtual std::string problemText() const = 0;

    // The class list, in no particular order (the windows sort it).
    virtual std::vector<Pupil> Pupils() = 0;
    // False when the store refuses (a name there already, a write that failed).
    virtual bool AddPupil(const Pupil& pupil) = 0;
    virtual bool RenamePupil(const std::string& pupilId, const std::string& name) = 0;
    // The pupil of any class whose name this is (without the blanks around it, ignoring case):
    // who stands in the way of a name the store refused. Nothing when none is, or where the class
    // list shown is the whole list (the windows check names against it first).
    virtual std::optional<Pupil> PupilNamed(const std::string& /*name*/) { return std::nullopt; }
    // The pupil and everything recorded of them, leaving no trace in the store's files.
    virtual bool RemovePupil(const std::string& pupilId) = 0;

    // Stores the answer and the problem's new place in the schedule together, before the next
    // problem shows. False when it could not be written yet (the caller keeps it and tries
    // again with the next one).
    virtual bool RecordAnswer(const RecordedAnswer& answer, const FactState& after) = 0;

    // Every problem the pupil has met, with its place in the schedule.
    virtual std::vector<FactState> Facts(const std::string& pupilId) = 0;
    // The same without the median times, which take every answer to work out: what a count of
    // known and learning facts needs (the class's progress). A store that keeps the medians at
    // hand need not tell the two apart.
    virtual std::vector<FactState> FactPlaces(const std::string& pupilId) { return Facts(pupilId); }
    // How quickly a right answer must come, for a record that works out each problem's place from
    // the answers themselves; one that keeps the places as each answer left them has no use for it.
    virtual void SetQuickEnough(QuickEnough) {}
    // How many answers the pupil gave from the day given on (days since 1970-01-01, local), and
    // on how many days; the last day they practised (-1 for never).
    struct Activity {
        int answers = 0;
        int days = 0;
        std::int32_t lastDay = -1;
    };
    virtual Activity ActivitySince(const std::string& pupilId, std::int32_t firstDay) = 0;

    // What the class table needs of each pupil: their facts' places (FactPlaces) and how many
    // answers they gave from the day given on.
    struct ClassMember {
        std::vector<FactState> places;
        int answersSince = 0;
    };
    // Those of the pupils given, read at once, for a store that has a quicker way than asking
    // pupil by pupil; a pupil left out (or nothing at all) is asked for pupil by pupil.
    virtual std::optional<std::map<std::string, ClassMember>> ClassPlaces(
        const std::vector<std::string>& /*pupilIds*/, std::int32_t /*firstDay*/) {
        return std::nullopt;
    }
};

}  // namespace tallimo
