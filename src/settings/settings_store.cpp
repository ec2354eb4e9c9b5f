// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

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

// The school's file: the first folder of $XDG_CONFIG_DIRS (/etc/xdg) that holds one.
QString SystemFile() {
    QStringList folders =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (folders.isEmpty()) {
        folders << QStringLiteral("/etc/xdg");
    }
    for (const QString& folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + kRelativeFile;
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return folders.first() + QLatin1Char('/') + kRelativeFile;
}

}  // namespace

QString SchoolSettingsFile() {
    return SystemFile();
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

// Whether a file read back holds every value written: a file cut short loses a key or the end of
// a value. (Values of Qt's own types are only counted; they need not read back the same.)
bool HoldsAll(const QMap<QString, QVariant>& read, const QMap<QString, QVariant>& written) {
    if (read.keys() != written.keys()) {
        return false;
    }
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const bool text = it.value().typeId() == QMetaType::QString ||
                          it.value().typeId() == QMetaType::QStringList;
        if (text && read.value(it.key()) != it.value()) {
            return false;
        }
    }
    return true;
}

// The values as Qt writes a settings file, checked by reading them back: QSettings puts its file
// in place even when the disk filled up before its last byte, so it only ever writes a scratch
// file here, and a short one never reaches the user's file. Empty when they could not be written.
QByteArray IniBytes(const QMap<QString, QVariant>& values) {
    QString scratch;
    {
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tallimo-settings-XXXXXX.conf"));
        file.setAutoRemove(false);
        if (!file.open()) {
            return {};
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
    QByteArray bytes;
    if (QFile::rename(scratch, check)) {
        if (HoldsAll(ReadAll(check), values)) {
            QFile file(check);
            if (file.open(QIODevice::ReadOnly)) {
                bytes = file.readAll();
            }
        }
        QFile::remove(check);
    }
    QFile::remove(scratch);
    return bytes;
}

}  // namespace

SettingsStore::SettingsStore()
    : userFile_(UserFile()),
      own_(ReadAll(userFile_)),
      system_(std::make_unique<QSettings>(SystemFile(), QSettings::IniFormat)) {
    locked_ = system_->value(QStringLiteral("Locked"))
                  .toString()
                  .trimmed()
                  .compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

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
    const QVariant value = read(key);
    // A hand-written value with commas in it ("2, 5, 10" unquoted) reads back as a list.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    if (!value.isValid() || !value.canConvert<QString>()) {
        return fallback;
    }
    return value.toString();
}

bool SettingsStore::readBool(const QString& key, bool fallback) const {
    const QString text = readString(key, QString()).trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return fallback;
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

void SettingsStore::storeUserFile() const {
    const QByteArray bytes = IniBytes(own_);
    if (bytes.isEmpty() && !own_.isEmpty()) {
        return;  // lost quietly; this run goes on with the values
    }
    if (!QDir().mkpath(QFileInfo(userFile_).path())) {
        return;
    }
    QSaveFile file(userFile_);
    // Put in place only once every byte has reached the disk.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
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
