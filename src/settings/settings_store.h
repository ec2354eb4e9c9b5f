// SPDX-License-Identifier: GPL-3.0-or-later
// The one place settings are read and written: the user's file
// ($XDG_CONFIG_HOME/Tallimo/Tallimo.conf) over the school's defaults
// ($XDG_CONFIG_DIRS/Tallimo/Tallimo.conf). With Locked=true in the school's [General] group, or a
// school's file that is there but cannot be read, the locked keys (levels, worksheet page) come
// from the school's file alone and are never written.
// Every read falls back to its default, key by key: a missing, damaged or out-of-range value
// never fails anything, and a value that cannot be stored is dropped quietly, alone. The user's
// file is replaced whole or not at all: a disk that fills up while it is written leaves it as it
// was.
#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace tallimo {

class SettingsStore {
  public:
    SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // True when the school's file says Locked=true, or is there but cannot be read (it may hold
    // a lock): the Settings button is then not shown.
    bool isLocked() const { return locked_; }

    // Keys under these groups are the school's alone when locked.
    static bool IsLockedKey(const QString& key);

    // The values in force without the user's file: the school's defaults, each read falling back
    // as usual. What a settings tab compares with on OK.
    const SettingsStore& defaults() const { return defaults_ ? *defaults_ : *this; }

    QString readString(const QString& key, const QString& fallback) const;
    // "true" or "1", "false" or "0", in any case, with a remark after '#' allowed.
    bool readBool(const QString& key, bool fallback) const;
    // A whole number within [low, high]; anything else is the fallback.
    int readInt(const QString& key, int fallback, int low, int high) const;
    // One of the allowed texts; anything else is the fallback.
    QString readChoice(const QString& key, const QString& fallback,
                       const QStringList& allowed) const;

    // Stores the value at once (on disk before this returns, where the file can be written).
    // A locked key is not stored while the store is locked.
    void write(const QString& key, const QVariant& value);
    // Forgets the user's value, so the school's default or the fallback applies again.
    void remove(const QString& key);
    // Stores the value where it differs from what defaults() gives (the caller compares, by what
    // the value means), and forgets the user's own where it is the same: a value the user left
    // at the school's default keeps following it when the school changes it.
    void writeUnlessDefault(const QString& key, const QVariant& value, bool isDefault);

  private:
    // The store beneath a user's file: the school's values alone.
    SettingsStore(std::shared_ptr<const QSettings> system, bool locked);

    QVariant read(const QString& key) const;
    // Writes the user's values into the user's file.
    void storeUserFile() const;

    QString userFile_;
    // The user's values as read at start and changed since: what the user's file holds when it
    // could be written, and what this run goes on with when it could not.
    QMap<QString, QVariant> own_;
    std::shared_ptr<const QSettings> system_;  // the school's file, never written
    bool locked_ = false;
    std::unique_ptr<const SettingsStore> defaults_;  // none in the store beneath: it is its own
};

// The school's file ($XDG_CONFIG_DIRS/Tallimo/Tallimo.conf), where the school's own settings are
// read from (the first of those folders that holds one).
QString SchoolSettingsFile();

// The program's one store, made on first use (after QApplication, so Qt's paths are known).
SettingsStore& TheSettingsStore();

// Tests: drops the store, so the next TheSettingsStore() reads the files afresh (after a test
// pointed XDG_CONFIG_HOME or XDG_CONFIG_DIRS elsewhere).
void ResetSettingsStore();

}  // namespace tallimo
