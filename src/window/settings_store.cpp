// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

SettingsStore::SettingsStore()
    : user_(std::make_unique<QSettings>(UserFile(), QSettings::IniFormat)),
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
        const QVariant own = user_->value(key);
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
    user_->setValue(key, value);
    user_->sync();  // a program that is killed later keeps what is done
}

void SettingsStore::remove(const QString& key) {
    if (locked_ && IsLockedKey(key)) {
        return;
    }
    user_->remove(key);
    user_->sync();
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
