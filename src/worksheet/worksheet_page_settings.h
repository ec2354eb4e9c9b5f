// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet page's settings in the store, under "WorksheetPage/" (a school's alone when its
// settings are locked): the page description read from them, each value that is missing or
// cannot be read falling back to the page as it starts, and written back.
#pragma once

#include "worksheet/worksheet_page.h"

namespace tallimo {

class SettingsStore;

WorksheetPage ReadWorksheetPage(const SettingsStore& store);

// Stores the values of `after` that differ from `before` (the page as read), so what was left as
// it was keeps following the school's default; a value set back to the school's default (or the
// standard) is forgotten and follows it again.
void WriteWorksheetPageChanges(SettingsStore& store, const WorksheetPage& before,
                               const WorksheetPage& after);

}  // namespace tallimo
