// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save dialog starts: the folder and file type of the last worksheet saved, kept in the
// settings store. A folder that no longer exists gives way to the home folder, a type that is
// neither text nor PDF to a text file.
#pragma once

#include <QString>

namespace tallimo {

class SettingsStore;

QString RememberedSaveFolder(const SettingsStore& store);
bool RememberedPdfType(const SettingsStore& store);
void RememberSave(SettingsStore& store, const QString& folder, bool pdf);

}  // namespace tallimo
