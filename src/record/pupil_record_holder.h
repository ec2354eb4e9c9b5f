// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record as the program holds it: opened the first time something needs it (an
// "Exercise" while a record file exists, the Settings dialog's Pupils tab), never at start-up but
// to send what an earlier run left for a school's server.
// Until a pupil is added there is no file at all: the class list reads as empty and nothing is
// created, so a machine without pupils keeps every file as it was. Where the school's settings
// name a server, the record is the server's (fed through this machine's outbox) and is there
// whether or not this machine holds a file.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "practice/pupil_record.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

class PupilRecordHolder {
  public:
    // Opens the store kept in the file at the path (the SQLite store unless a test gives its own).
    using Opener = std::function<std::unique_ptr<PupilRecord>(const QString& path)>;

    // An empty path means the standard place, looked up when first needed.
    explicit PupilRecordHolder(QString path = {}, Opener opener = {});
    ~PupilRecordHolder();
    PupilRecordHolder(const PupilRecordHolder&) = delete;
    PupilRecordHolder& operator=(const PupilRecordHolder&) = delete;

    QString path() const;
    // How quickly a right answer must come, for a server's record that works out each pupil's
    // schedule from their answers; an open record follows a change at once.
    void setQuickEnough(QuickEnough quick);
    bool isOpen() const { return record_ != nullptr; }

    // The record when it is open or its file exists (opened now); null while there is none.
    PupilRecord* existing();
    // The record, made now if there is none yet (the first pupil is being added).
    PupilRecord& create();
    // Where the school's settings name a server and this machine keeps an outbox, opens the
    // record now: its sender starts with it, so what an earlier run left waiting goes to the
    // server at this start, not at the first "Exercise". Else nothing is opened.
    void sendWhatAnEarlierRunLeft();

    // The class list in alphabetical order ignoring case; empty without a record.
    std::vector<Pupil> pupils();

  private:
    // True when the school's settings name a server (only for the standard place and store).
    bool schoolNamesServer();

    mutable QString path_;
    bool standardStore_ = false;
    std::optional<bool> schoolNamesServer_;
    QuickEnough quick_ = QuickEnough::kSixSeconds;
    Opener opener_;
    std::unique_ptr<PupilRecord> record_;
};

// The pupils in the order the windows show them: alphabetical in the language in use, ignoring
// case.
void SortByName(std::vector<Pupil>& pupils);

}  // namespace tallimo
