// SPDX-License-Identifier: GPL-3.0-or-later
// `tallimo --progress`: the Progress window alone, without the main window, for a school whose
// settings are locked, so a teacher sees the pupils' record on a pupil's machine.
#pragma once

#include <QStringList>
#include <functional>

#include "app/progress_window.h"

namespace tallimo {

bool AsksForProgressAlone(const QStringList& arguments);

// Makes the Progress window over the record the drill uses (the school's server where the
// school's settings name one, else this machine's file) and hands it to show. A machine with no
// record yet shows an empty class, and no file is made.
void ShowProgressAlone(const std::function<void(ProgressWindow&)>& show);

// Shows that window and returns once it is closed.
int RunProgressAlone();

}  // namespace tallimo
