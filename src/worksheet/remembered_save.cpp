// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/remembered_save.h"

#include <QDir>
#include <QFileInfo>

#include "settings/settings_store.h"

namespace tallimo {

namespace {
const QString kFolderKey = QStringLiteral("SaveDialog/Folder");
const QString kTypeKey = QStringLiteral("SaveDialog/FileType");
const QString kText = QStringLiteral("text");
const QString kPdf = QStringLiteral("pdf");
}  // namespace

QString RememberedSaveFolder(const SettingsStore& store) {
    const QString folder = store.readString(kFolderKey, QString());
    // An empty, relative or no longer existing folder falls back to the home folder; a relative
    // path would depend on the working directory.
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir()) {
        return QDir::homePath();
    }
    return folder;
}

bool RememberedPdfType(const SettingsStore& store) {
    // A stored type other than the two choices reads as text, so only an exact pdf entry gives
    // true.
    return store.readChoice(kTypeKey, kText, {kText, kPdf}) == kPdf;
}

// Folder and type are written together on each call.
void RememberSave(SettingsStore& store, const QString& folder, bool pdf) {
    store.write(kFolderKey, folder);
    store.write(kTypeKey, pdf ? kPdf : kText);
}

}  // namespace tallimo
