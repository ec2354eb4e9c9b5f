// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil's name may be: 1 to 40 characters once the blanks around it are trimmed, and no
// other pupil's name, whatever its case.
#pragma once

#include <QString>
#include <vector>

#include "practice/pupil_record.h"

namespace tallimo {

constexpr int kLongestPupilName = 40;

// The name as it is kept: the blanks around it trimmed.
QString TrimmedPupilName(const QString& typed);

enum class PupilNameFault { kNone, kEmpty, kTooLong, kTaken };

// Whether the trimmed name can be kept beside the others (the pupil being renamed left out).
PupilNameFault CheckPupilName(const QString& name, const std::vector<Pupil>& others);

// Says why a name was refused, in the language in use; a name taken is named as the class list
// spells it ("Ana" for "aNA"), so the teacher recognises the pupil meant.
QString PupilNameFaultText(PupilNameFault fault, const QString& name,
                           const std::vector<Pupil>& others);

}  // namespace tallimo
