// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/pupil_record_holder.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "record/open_pupil_record.h"
#include "record/school_server.h"
#include "record/server_pupil_record.h"
#include "record/sqlite_pupil_record.h"
#include "settings/settings_store.h"

namespace tallimo {

// Only the default opener marks the standard store, and only when the path is empty. A holder
// given a test's opener, or a path of its own, keeps standardStore_ false, so schoolNamesServer()
// answers false without reading the school's settings.
PupilRecordHolder::PupilRecordHolder(QString path, Opener opener)
    : path_(std::move(path)), opener_(std::move(opener)) {
    if (!opener_) {
        standardStore_ = path_.isEmpty();
        // The lambda captures this, so it may only run while the holder lives. When a server is
        // named it ignores the file it is given and passes the school's settings file and the
        // quick_ of that moment to OpenPupilRecord.
        opener_ = [this](const QString& file) -> std::unique_ptr<PupilRecord> {
            if (schoolNamesServer()) {
                return OpenPupilRecord(SchoolSettingsFile(), quick_);
            }
            // Its pages are checked while "Who is practising?" shows, before its first write.
            return std::make_unique<SqlitePupilRecord>(file, KeepsOutbox::kNo, PageCheck::kAside);
        };
    }
}

PupilRecordHolder::~PupilRecordHolder() = default;

// path_ is mutable so this const getter can fill in the default place on its first call; every
// later call returns that same string.
QString PupilRecordHolder::path() const {
    if (path_.isEmpty()) {
        path_ = SqlitePupilRecord::DefaultPath();
    }
    return path_;
}

// Worked out once and cached in the optional. The cache is not reset anywhere here, so a school
// file edited while the holder lives is not read again.
bool PupilRecordHolder::schoolNamesServer() {
    if (!schoolNamesServer_) {
        schoolNamesServer_ = standardStore_ && ReadSchoolServer(SchoolSettingsFile()).has_value();
    }
    return *schoolNamesServer_;
}

PupilRecord* PupilRecordHolder::existing() {
    // With no file and no server, record_ stays null and nothing is created, so reading the class
    // list leaves the disk as it was; once opened, the record is kept.
    if (record_ == nullptr && (QFileInfo::exists(path()) || schoolNamesServer())) {
        record_ = opener_(path());
    }
    return record_.get();
}

// Unlike existing(), opens whether or not the file exists. A record already open is returned as it
// is, so two calls open once.
PupilRecord& PupilRecordHolder::create() {
    if (record_ == nullptr) {
        record_ = opener_(path());
    }
    return *record_;
}

// quick_ is kept so that a record opened later starts with it, since the default opener passes it
// on.
void PupilRecordHolder::setQuickEnough(QuickEnough quick) {
    quick_ = quick;
    if (record_ != nullptr) {
        record_->SetQuickEnough(quick);
    }
}

// Acts only when all three hold: nothing open yet, a server named, and an outbox file on disk.
// existing() then opens, because schoolNamesServer() is true.
void PupilRecordHolder::sendWhatAnEarlierRunLeft() {
    if (record_ == nullptr && schoolNamesServer() &&
        QFileInfo::exists(ServerPupilRecord::DefaultOutboxPath())) {
        existing();
    }
}

std::vector<Pupil> PupilRecordHolder::pupils() {
    PupilRecord* record = existing();
    // An unreadable record reads as an empty class, the same as no record at all.
    if (record == nullptr || record->health() == RecordHealth::kUnreadable) {
        return {};
    }
    std::vector<Pupil> list = record->Pupils();
    SortByName(list);
    return list;
}

void SortByName(std::vector<Pupil>& pupils) {
    // The C locale orders by code point, putting "Émile" after "Zoë": English order is the
    // nearer to what a teacher expects there.
    QLocale locale;
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English);
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode puts "Pupil 2" before "Pupil 10".
    collator.setNumericMode(true);
    // stable_sort keeps names that compare equal, such as "anna" and "Anna", in the order the
    // record gave them.
    std::stable_sort(pupils.begin(), pupils.end(), [&collator](const Pupil& a, const Pupil& b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
}

}  // namespace tallimo
