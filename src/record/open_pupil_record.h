// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' record this machine uses: the school's server when the school's settings file names
// one, else the SQLite file of this machine. Made when first needed (pupil_record_holder.h).
#pragma once

#include <QString>
#include <memory>

#include "practice/pupil_record.h"
#include "practice/pupil_schedule.h"

namespace tallimo {

std::unique_ptr<PupilRecord> OpenPupilRecord(const QString& schoolFile, QuickEnough quick);

}  // namespace tallimo
