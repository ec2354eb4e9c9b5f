// SPDX-License-Identifier: GPL-3.0-or-later
// The plan as the user last left it, kept in the settings store: the twelve counts and the three
// output boxes. A stored count that the cell would not take as it stands, or a box that reads
// neither true nor false, gives way to its start value, key by key.
#pragma once

#include <QString>

namespace tallimo {

class SettingsStore;

// What a cell shows when a new user first opens the plan.
inline const QString kStartCount = QStringLiteral("2");

QString RememberedCount(const SettingsStore& store, int index);
void RememberCount(SettingsStore& store, int index, const QString& text);

// The output boxes by their control names: "Check1" (save), "Check2" (print), "Check3" (answer
// key).
bool RememberedOption(const SettingsStore& store, const QString& box, bool startValue);
void RememberOption(SettingsStore& store, const QString& box, bool checked);

// "A sheet for each pupil": unchecked as it starts, and kept in the store only while checked.
bool RememberedSheetForEachPupil(const SettingsStore& store);
void RememberSheetForEachPupil(SettingsStore& store, bool checked);

}  // namespace tallimo
