// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <optional>
#include <utility>

namespace tallimo {

namespace {

const QString kRelativeFile = QStringLiteral("Tallimo/Tallimo.conf");

// The user's file, where Qt's user scope keeps it: under $XDG_CONFIG_HOME (~/.config).
// The paths are worked out here from the environment of the moment, not Qt's cached ones, so a
// test that points XDG_CONFIG_HOME elsewhere gets a store of its own.
QString UserFile() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QLatin1Char('/') + kRelativeFile;
}

enum class Presence { kNone, kReadable, kUnreadable };

// Only "no such file" means there is none. Whatever else stops the file being read (a folder that
// may not be searched, a folder where the file belongs, a file where its folder belongs) may hide
// a lock.
Presence PresenceOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return errno == ENOENT ? Presence::kNone : Presence::kUnreadable;
    }
    QFile file(path);
    return S_ISREG(info.st_mode) && file.open(QIODevice::ReadOnly) ? Presence::kReadable
                                                                   : Presence::kUnreadable;
}

struct SchoolFile {
    QString path;
    bool unreadable = false;
};

// The school's file: the first folder of $XDG_CONFIG_DIRS (/etc/xdg) that holds one.
SchoolFile FindSchoolFile() {
    QStringList folders =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (folders.isEmpty()) {
        folders << QStringLiteral("/etc/xdg");
    }
    for (const QString& folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + kRelativeFile;
        switch (PresenceOf(candidate)) {
            case Presence::kNone:
                break;
            case Presence::kReadable:
                return {candidate, false};
            case Presence::kUnreadable:
                return {candidate, true};
        }
    }
    return {folders.first() + QLatin1Char('/') + kRelativeFile, false};
}

}  // namespace

QString SchoolSettingsFile() {
    return FindSchoolFile().path;
}

namespace {

// Every key of the file with a value that can be read; what cannot is left to its default.
QMap<QString, QVariant> ReadAll(const QString& file) {
    QMap<QString, QVariant> values;
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (value.isValid()) {
            values.insert(key, value);
        }
    }
    return values;
}

// A value as text: a hand-written value with commas in it ("2, 5, 10" unquoted) reads back as a
// list.
QString TextOf(const QVariant& value, const QString& fallback) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    if (!value.isValid() || !value.canConvert<QString>()) {
        return fallback;
    }
    return value.toString();
}

// Yes or no as people write it in a file by hand, a remark after '#' included
// ("true # set by IT"); nothing when the text is neither.
std::optional<bool> BoolOf(const QString& text) {
    const QString word = text.left(text.indexOf(QLatin1Char('#'))).trimmed().toLower();
    if (word == QLatin1String("true") || word == QLatin1String("1")) {
        return true;
    }
    if (word == QLatin1String("false") || word == QLatin1String("0")) {
        return false;
    }
    return std::nullopt;
}

// A copy of the values as Qt writes a settings file, and what Qt reads back from it.
struct ScratchCopy {
    QByteArray bytes;
    QStringList keys;  // every key the copy names, with a value that can be read or not
    QMap<QString, QVariant> values;
};

// Writes the values to a scratch file in `folder` and reads them back: beside the user's file, in
// the folder that has to take that file anyway, not in the system's temporary folder, which may
// take nothing.
std::optional<ScratchCopy> WriteScratchCopy(const QString& folder,
                                            const QMap<QString, QVariant>& values) {
    QString scratch;
    {
        QTemporaryFile file(folder + QStringLiteral("/.Tallimo.conf-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open()) {
            return std::nullopt;
        }
        scratch = file.fileName();
    }
    {
        QSettings writer(scratch, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            writer.setValue(it.key(), it.value());
        }
        writer.sync();
    }
    // Read under a name of its own: Qt keeps what it last wrote to a name and would not read it.
    const QString check = scratch + QStringLiteral(".check");
    std::optional<ScratchCopy> copy;
    if (QFile::rename(scratch, check)) {
        QFile file(check);
        if (file.open(QIODevice::ReadOnly)) {
            copy.emplace();
            copy->bytes = file.readAll();
            const QSettings reader(check, QSettings::IniFormat);
            copy->keys = reader.allKeys();
            for (const QString& key : copy->keys) {
                copy->values.insert(key, reader.value(key));
            }
        }
        QFile::remove(check);
    }
    QFile::remove(scratch);
    return copy;
}

// The keys whose values the copy does not hold as written: missing, unreadable or, for texts,
// changed. (Values of Qt's own types are only counted; they need not read back the same.)
QStringList NotHeld(const ScratchCopy& copy, const QMap<QString, QVariant>& written) {
    QStringList keys;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const QVariant read = copy.values.value(it.key());
        const bool text = it.value().typeId() == QMetaType::QString ||
                          it.value().typeId() == QMetaType::QStringList;
        if (!read.isValid() || (text && read != it.value())) {
            keys << it.key();
        }
    }
    return keys;
}

// Whether the copy was written to its end: it names every key written and ends its last line. A
// disk that filled up cuts a copy short, losing keys or the end of the last line.
bool Whole(const ScratchCopy& copy, const QMap<QString, QVariant>& written) {
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (!copy.keys.contains(it.key())) {
            return false;
        }
    }
    return copy.bytes.isEmpty() || copy.bytes.endsWith('\n');
}

// The values as Qt writes a settings file, checked by reading them back: QSettings puts its file
// in place even when the disk filled up before its last byte, so it only ever writes a scratch
// copy, and a short one never reaches the user's file. A value that a whole copy does not hold as
// written (an unpaired surrogate, an empty list, a list of one) can never be kept: it is left out
// and the rest written again. Nothing when the values could not be written.
std::optional<QByteArray> IniBytes(const QString& folder, QMap<QString, QVariant> values) {
    for (;;) {
        const std::optional<ScratchCopy> copy = WriteScratchCopy(folder, values);
        if (!copy) {
            return std::nullopt;
        }
        const QStringList notHeld = NotHeld(*copy, values);
        if (notHeld.isEmpty() && copy->keys.size() == values.size()) {
            return copy->bytes;
        }
        if (notHeld.isEmpty() || !Whole(*copy, values)) {
            return std::nullopt;  // cut short, or holding more than was written
        }
        for (const QString& key : notHeld) {
            values.remove(key);
        }
    }
}

}  // namespace

SettingsStore::SettingsStore() : userFile_(UserFile()), own_(ReadAll(userFile_)) {
    const SchoolFile school = FindSchoolFile();
    system_ = std::make_shared<const QSettings>(school.path, QSettings::IniFormat);
    locked_ = school.unreadable ||
              BoolOf(TextOf(system_->value(QStringLiteral("Locked")), QString())).value_or(false);
    defaults_.reset(new SettingsStore(system_, locked_));
}

SettingsStore::SettingsStore(std::shared_ptr<const QSettings> system, bool locked)
    : system_(std::move(system)), locked_(locked) {}

bool SettingsStore::IsLockedKey(const QString& key) {
    return key.startsWith(QStringLiteral("Levels/")) ||
           key.startsWith(QStringLiteral("WorksheetPage/"));
}

QVariant SettingsStore::read(const QString& key) const {
    if (!(locked_ && IsLockedKey(key))) {
        const QVariant own = own_.value(key);
        if (own.isValid()) {
            return own;
        }
    }
    return system_->value(key);
}

QString SettingsStore::readString(const QString& key, const QString& fallback) const {
    return TextOf(read(key), fallback);
}

bool SettingsStore::readBool(const QString& key, bool fallback) const {
    return BoolOf(readString(key, QString())).value_or(fallback);
}

int SettingsStore::readInt(const QString& key, int fallback, int low, int high) const {
    bool ok = false;
    const int value = readString(key, QString()).trimmed().toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

QString SettingsStore::readChoice(const QString& key, const QString& fallback,
                                  const QStringList& allowed) const {
    const QString value = readString(key, fallback);
    return allowed.contains(value) ? value : fallback;
}

void SettingsStore::write(const QString& key, const QVariant& value) {
    if (locked_ && IsLockedKey(key)) {
        return;
    }
    // QSettings writes a bool as "true" or "false"; the value read back is that text.
    const QVariant stored = value.typeId() == QMetaType::Bool ? QVariant(value.toString()) : value;
    if (own_.value(key) == stored) {
        return;
    }
    own_.insert(key, stored);
    storeUserFile();  // a program that is killed later keeps what is done
}

void SettingsStore::remove(const QString& key) {
    if (locked_ && IsLockedKey(key)) {
        return;
    }
    if (own_.remove(key) > 0) {
        storeUserFile();
    }
}

void SettingsStore::writeUnlessDefault(const QString& key, const QVariant& value, bool isDefault) {
    if (isDefault) {
        remove(key);
    } else {
        write(key, value);
    }
}

void SettingsStore::storeUserFile() const {
    const QString folder = QFileInfo(userFile_).path();
    if (!QDir().mkpath(folder)) {
        return;
    }
    const std::optional<QByteArray> bytes = IniBytes(folder, own_);
    if (!bytes) {
        return;  // lost quietly; this run goes on with the values
    }
    QSaveFile file(userFile_);
    // Put in place only once every byte has reached the disk.
    if (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.flush() &&
        file.error() == QFileDevice::NoError) {
        file.commit();
    }
}

namespace {
std::unique_ptr<SettingsStore>& StoreSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

SettingsStore& TheSettingsStore() {
    auto& store = StoreSlot();
    if (!store) {
        store = std::make_unique<SettingsStore>();
    }
    return *store;
}

void ResetSettingsStore() {
    StoreSlot().reset();
}

}  // namespace tallimo
