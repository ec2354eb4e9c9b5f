// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of a test's own: the user's and the school's files in empty temporary folders, and the
// program's store reading them, for as long as it lives; the folders of before after that.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "settings/settings_store.h"

namespace tallimo::testing {

class ScopedSettings {
  public:
    ScopedSettings()
        : savedHome_(qgetenv("XDG_CONFIG_HOME")), savedDirs_(qgetenv("XDG_CONFIG_DIRS")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user_.path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(school_.path()));
        ResetSettingsStore();
    }
    ~ScopedSettings() {
        qputenv("XDG_CONFIG_HOME", savedHome_);
        qputenv("XDG_CONFIG_DIRS", savedDirs_);
        ResetSettingsStore();
    }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    QString userFile() const { return user_.filePath(QStringLiteral("Tallimo/Tallimo.conf")); }
    // Writes a school's default; the store is read afresh to see it.
    void setSchoolDefault(const QString& key, const QVariant& value) {
        QDir(school_.path()).mkpath(QStringLiteral("Tallimo"));
        QSettings school(school_.filePath(QStringLiteral("Tallimo/Tallimo.conf")),
                         QSettings::IniFormat);
        school.setValue(key, value);
        school.sync();
        ResetSettingsStore();
    }

  private:
    QByteArray savedHome_;
    QByteArray savedDirs_;
    QTemporaryDir user_;
    QTemporaryDir school_;
};

}  // namespace tallimo::testing
