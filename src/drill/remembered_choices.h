// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's three lists (operation, level, multiple choice) as the user last left them, kept in
// the settings store: restored when the set-up is first built, stored whenever a list changes. A
// stored choice the list does not hold gives way to the list's start-up choice.
#pragma once

class QComboBox;

namespace tallimo {

class SettingsStore;

void KeepDrillChoices(QComboBox* operation, QComboBox* level, QComboBox* answerStyle,
                      SettingsStore& store);

}  // namespace tallimo
