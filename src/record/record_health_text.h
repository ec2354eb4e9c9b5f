// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows say when the pupils' record cannot be written, in the language in use.
#pragma once

#include <QString>

#include "practice/pupil_record.h"

namespace tallimo {

// Empty for a writable record.
QString RecordHealthText(RecordHealth health);

}  // namespace tallimo
