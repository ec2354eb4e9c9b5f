// SPDX-License-Identifier: GPL-3.0-or-later
// `tallimo --progress`: the Progress window alone, without the main window, for a school whose
// settings are locked, so a teacher sees the pupils' record on a pupil's machine.
#pragma once

#include <QStringList>

namespace tallimo {

bool AsksForProgressAlone(const QStringList& arguments);

// Shows the Progress window over the record in its usual place and returns once it is closed. A
// machine with no record yet shows an empty class, and no file is made.
int RunProgressAlone();

}  // namespace tallimo
