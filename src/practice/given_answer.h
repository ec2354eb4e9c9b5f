// SPDX-License-Identifier: GPL-3.0-or-later
// An answer the pupil gave to the drill's question, as the drill hands it on (to the pupils'
// record and schedule) the moment it is given.
#pragma once

#include <string>

#include "generation/asked_question.h"

namespace tallimo {

struct GivenAnswer {
    AskedQuestion question;
    std::string given;  // as typed (blanks trimmed) or as the button clicked reads
    bool right = false;
};

}  // namespace tallimo
